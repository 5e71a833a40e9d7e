// Times the release DLL against the same work done directly, and prints the ratios.

#include "QxRuGraphics.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>
#include <windows.h>

namespace {

// Contenders take turns for this many rounds and each keeps its best, since noise only adds time.
constexpr int kRounds = 41;

// Times a whole batch with two clock reads, so their cost is spread over the repeats: 2000 repeats
// in 3,000,000 ns count as 1500 ns each. The result only ever lowers bestNanoseconds, so callers
// start it at HUGE_VAL and the first batch replaces it.
template <typename Work> void KeepBest(double& bestNanoseconds, int repeats, Work work)
{
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < repeats; ++i) {
        work();
    }
    const std::chrono::duration<double, std::nano> time = std::chrono::steady_clock::now() - start;
    bestNanoseconds = std::min(bestNanoseconds, time.count() / repeats);
}

// A ratio above 1 means the library is slower. The limit only picks the word printed: 110 ns
// against 100 ns is 1.10, "within" a limit of 1.15.
void Print(const char* name, double library, double direct, double limit)
{
    const double ratio = library / direct;
    std::printf("%-16s %11.1f ns, direct %11.1f ns, ratio %.2f (%s %.2f)\n", name, library, direct,
                ratio, ratio <= limit ? "within" : "OVER", limit);
}

void Require(bool succeeded)
{
    if (!succeeded) {
        std::fputs("A call failed, so its time would mean nothing.\n", stderr);
        std::exit(EXIT_FAILURE);
    }
}

// Repeats the library's heap traffic of one record, one buffer, a copy and two frees. The record
// is never filled, so it adds only its heap cost.
template <typename Copy> void CompressDirectly(const std::vector<uint8_t>& bytes, Copy copy)
{
    HANDLE heap = GetProcessHeap();
    void* record = HeapAlloc(heap, 0, sizeof(SQxRuCompressImage));
    auto* buffer = static_cast<uint8_t*>(HeapAlloc(heap, 0, bytes.size()));
    copy(buffer, bytes.data(), bytes.size());
    HeapFree(heap, 0, buffer);
    HeapFree(heap, 0, record);
}

void BenchCompress(const char* name, uint32_t size, int repeats)
{
    const std::vector<uint8_t> bytes(size, 1);
    SQxRuImageData image = {};
    image.nAt00 = reinterpret_cast<uint64_t>(bytes.data());
    image.nAt08 = size;

    double library = HUGE_VAL;
    double direct = HUGE_VAL;
    for (int round = 0; round < kRounds; ++round) {
        KeepBest(library, repeats, [&] {
            SQxRuCompressImage* record = nullptr;
            // Comparing the length as well makes sure that the whole block was handed over, not
            // just that the call returned early with success.
            Require(QxRu_CompressImage({}, &image, &record) == QXRU_OK && record->nDataLen == size);
            QxRu_ReleaseCompressImage(&record);
        });
        // Whichever of the machine's two block copies is faster sets the bar.
        KeepBest(direct, repeats, [&] { CompressDirectly(bytes, std::memcpy); });
        KeepBest(direct, repeats, [&] { CompressDirectly(bytes, __movsb); });
    }
    Print(name, library, direct, 1.15);
}

void BenchDrawRect(int repeats)
{
    SQxRuImageData image = {};
    // Both must be non-zero, or QxRu_BeginPaint returns null.
    image.nAt00 = image.nAt08 = 1;
    const SQxPoint corners[4] = {};
    QxRuPaintHandle handle = QxRu_BeginPaint(&image);
    // Checked once, outside the timing, so that the loop below can drop the status.
    Require(QxRu_DrawRect(handle, corners, 1, 2, 3) == QXRU_OK);
    // The handle is the context's own address, so the direct calls reach the same object through
    // the same table.
    auto* pIGraphics = reinterpret_cast<IQxGraphics*>(handle);

    double library = HUGE_VAL;
    double direct = HUGE_VAL;
    for (int round = 0; round < kRounds; ++round) {
        KeepBest(library, repeats, [&] { QxRu_DrawRect(handle, corners, 1, 2, 3); });
        KeepBest(direct, repeats, [&] {
            // The same two passes as QxRu_DrawRect makes for 1, 2, 3: first the second number with
            // -1, then the first number with 3.
            pIGraphics->DrawPolygon(2, corners, 4, -1);
            pIGraphics->DrawPolygon(1, corners, 4, 3);
        });
    }
    QxRu_EndPaint(handle);
    Print("DrawRect", library, direct, 2.0);
}

} // namespace

int main()
{
    BenchCompress("Compress 64 KiB", 64 * 1024, 2000);
    BenchCompress("Compress 8 MiB", 8 * 1024 * 1024, 4);
    BenchDrawRect(2'000'000);
}
