// Watches the delivered DLL by redirecting its imports of HeapAlloc and HeapFree.

#include "Heap.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>
#include <string>
#include <windows.h>

#include <dbghelp.h>

namespace {

HeapWatcher* theWatcher = nullptr;

// Needs a watcher, which holds because the import leads here only while there is one.
void* WINAPI WatchedAlloc(HANDLE heap, DWORD flags, SIZE_T size)
{
    if (!theWatcher->MayAllocate(size)) {
        return nullptr;
    }
    // Returns the new block, since memset gives back the address it was passed.
    return std::memset(HeapAlloc(heap, flags, size), HeapWatcher::kDirt, size);
}

BOOL WINAPI WatchedFree(HANDLE heap, DWORD flags, void* block)
{
    // The size has to be read first, as the block is gone after HeapFree.
    theWatcher->Freed(HeapSize(heap, 0, block));
    return HeapFree(heap, flags, block);
}

// Points one of the DLL's imports at the hook while there is a watcher, and back afterwards.
template <typename Function> void RouteImport(const char* name, Function* hook)
{
    auto* real = reinterpret_cast<void*>(GetProcAddress(GetModuleHandleA("KERNEL32.dll"), name));
    auto* watched = reinterpret_cast<void*>(hook);

    ULONG bytes = 0;
    // TRUE says that the DLL is mapped as the loader lays it out, not as a flat file.
    auto** first = static_cast<void**>(ImageDirectoryEntryToData(
        GetModuleHandleA(QXRU_DLL_NAME), TRUE, IMAGE_DIRECTORY_ENTRY_IAT, &bytes));
    void** last = first + (bytes / sizeof(void*));
    // Looks for either address, because an earlier call may have left the hook in the entry.
    void** entry = std::find_if(first, last, [&](void* f) { return f == real || f == watched; });

    DWORD protection = 0;
    if (entry == last || VirtualProtect(static_cast<void*>(entry), sizeof(void*), PAGE_READWRITE,
                                        &protection) == 0) {
        throw std::runtime_error(std::string("cannot redirect ") + name);
    }
    *entry = theWatcher != nullptr ? watched : real;
}

} // namespace

void WatchHeap(HeapWatcher* watcher)
{
    // Set before the routing, which reads it to choose between the hook and the real function.
    theWatcher = watcher;
    RouteImport("HeapAlloc", WatchedAlloc);
    RouteImport("HeapFree", WatchedFree);
}
