// What the exports do, seen from outside: one journal takes every call that reaches the stand-in
// and every allocation and free of the library. Tests compare it whole, so a release too many, a
// leak or an allocation where none belongs fails whichever test meets it.

#include "Heap.h"
#include "QxRuGraphics.h"
#include "StandIn.h"

#include <array>
#include <cstring>
#include <gmock/gmock.h>
#include <limits>
#include <numeric>
#include <stdexcept>
#include <utility>
#include <vector>

namespace {

using testing::IsEmpty;
using Journal = std::vector<std::string>;

// Callers have these numbers compiled in.
static_assert(QXRU_OK == 0);
static_assert(QXRU_E_INVALID_ARGUMENT == -89987);
// The constant does not fit an int32_t, so the cast wraps it to -2147024882; the one below becomes
// -2147418113.
static_assert(QXRU_E_OUT_OF_MEMORY == static_cast<int32_t>(0x8007000E));
static_assert(QXRU_E_UNEXPECTED == static_cast<int32_t>(0x8000FFFF));

// The fixture is the heap watcher too, so allocations and sibling calls land in one journal in the
// order they happened. That lets a test check, say, that the bytes are allocated between Lock and
// Unlock.
class Library : public testing::Test, HeapWatcher {
protected:
    void SetUp() override
    {
        ResetStandIn();
        WatchHeap(this);
    }

    // Each test has to take its last entries with Happened(), or it fails here. Watching stops
    // first, so nothing more is added from the heap.
    void TearDown() override
    {
        WatchHeap(nullptr);
        EXPECT_THAT(m_journal, IsEmpty()) << "nothing looked at these";
    }

    // Puts every switch back to its default, then replaces the printing report with the journal.
    // It leaves onCall and refusedSize alone. Tests that loop over failures call it again between
    // cases.
    void ResetStandIn()
    {
        standIn = {};
        standIn.report = [this](const std::string& call) {
            m_journal.push_back(call);
            // Runs after the entry is made, so a call is in the journal even when onCall throws.
            onCall(call);
        };
    }

    // What has happened since the last time this was asked.
    Journal Happened() { return std::exchange(m_journal, {}); }

    // The instance outlives each test, which is why SetUp resets it.
    StandIn& standIn = *TheStandIn();
    std::function<void(const std::string& call)> onCall = [](const std::string&) {};
    // Refuses by exact size: 32 hits the record, and the encoded length hits its bytes. While
    // empty it equals no size, so every allocation is granted.
    std::optional<size_t> refusedSize;
    // The two leading ones are what QxRu_BeginPaint needs to accept the image.
    SQxRuImageData image = {1, 1, {}, 0, 0, {}, 0};

private:
    bool MayAllocate(size_t size) override
    {
        m_journal.push_back(Call(size == refusedSize ? "refuse" : "allocate", size));
        return size != refusedSize;
    }

    void Freed(size_t size) override { m_journal.push_back(Call("free", size)); }

    Journal m_journal;
};

// ---- Painting ----------------------------------------------------------------------------------

using Painting = Library;

// The image and the factory are released as soon as the context exists, the image first; the
// context itself lives until QxRu_EndPaint.
TEST_F(Painting, HandsOverTheContextAndReleasesTheRest)
{
    // Twice, since nothing may be kept; and the result of the two creating functions never counts.
    for (const bool createResult : {true, false}) {
        standIn.createResult = createResult;
        QxRuPaintHandle handle = QxRu_BeginPaint(&image);
        EXPECT_NE(handle, nullptr);
        EXPECT_EQ(Happened(),
                  (Journal{"QxCreateImageFactory()", Call("CreateImage", &image),
                           "QxCreateGraphics(image)", "Release(image)", "Release(factory)"}));
        QxRu_EndPaint(handle);
        EXPECT_EQ(Happened(), Journal{"Release(graphics)"});
    }
}

TEST_F(Painting, IgnoresNull)
{
    EXPECT_EQ(QxRu_BeginPaint(nullptr), nullptr);
    QxRu_EndPaint(nullptr);
    EXPECT_THAT(Happened(), IsEmpty());
}

// 1ULL << 32 has a low half of zero, so a check cut to 32 bits would refuse it. 1U << 31 is
// negative as a signed number, so a signed check for more than zero would refuse it too.
TEST_F(Painting, TestsTheTwoLeadingValuesAtTheirFullWidthAndNoFurther)
{
    const struct {
        uint64_t at00;
        uint32_t at08;
        bool paints;
    } cases[] = {{0, 1, false}, {1, 0, false}, {1ULL << 32, 1, true}, {1, 1U << 31, true}};

    for (const auto& c : cases) {
        SCOPED_TRACE(Call("image", c.at00, c.at08));
        // Fills the other fields with ones, so that only the two values set next differ between
        // the cases.
        std::memset(&image, 0xFF, sizeof image);
        image.nAt00 = c.at00;
        image.nAt08 = c.at08;
        QxRuPaintHandle handle = QxRu_BeginPaint(&image);
        EXPECT_EQ(handle != nullptr, c.paints);
        // In the refused cases the handle is null and this does nothing, so the journal stays
        // empty.
        QxRu_EndPaint(handle);
        EXPECT_EQ(Happened().empty(), !c.paints);
    }
}

// Each row turns off some switches and lists the calls that should follow. When CreateImage
// returns false but has stored an image, that image must still be released; when it stored none,
// only the factory is.
TEST_F(Painting, ReleasesWhatItObtainedWhenAStepFails)
{
    const std::string factory = "QxCreateImageFactory()";
    const std::string create = Call("CreateImage", &image);
    const struct {
        std::vector<bool StandIn::*> turnedOff;
        Journal journal;
    } cases[] = {
        {{&StandIn::storesFactory}, {factory}},
        {{&StandIn::createImageResult, &StandIn::storesImage},
         {factory, create, "Release(factory)"}},
        {{&StandIn::createImageResult}, {factory, create, "Release(image)", "Release(factory)"}},
        {{&StandIn::storesGraphics},
         {factory, create, "QxCreateGraphics(image)", "Release(image)", "Release(factory)"}},
    };

    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.journal));
        // Undoes the switches of the case before.
        ResetStandIn();
        for (const auto flag : c.turnedOff) {
            standIn.*flag = false;
        }
        EXPECT_EQ(QxRu_BeginPaint(&image), nullptr);
        EXPECT_EQ(Happened(), c.journal);
    }
}

// ---- Drawing -----------------------------------------------------------------------------------

struct DrawingCase {
    // For shapes drawn in two passes, this goes with t to the second pass; a line or a text has
    // only the one pass and gets both there.
    int32_t p1;
    // Goes to the first pass, where -1 takes the place of t.
    int32_t p2;
    int32_t t;
    // What each call on the context returns. The exports answer QXRU_OK even when this is -5.
    int32_t contextReports;
};

// Gives each test an open context. The calls that opened it are dropped from the journal, so a
// test sees only its own drawing.
class Drawing : public Library, public testing::WithParamInterface<DrawingCase> {
protected:
    void SetUp() override
    {
        Library::SetUp();
        handle = QxRu_BeginPaint(&image);
        Happened();
        // Has to follow Library::SetUp, which sets the status back to 0.
        standIn.status = GetParam().contextReports;
    }

    void TearDown() override
    {
        // Comes before Library::TearDown, which would find the release in the journal and fail.
        // The check also shows that drawing left nothing else behind.
        QxRu_EndPaint(handle);
        EXPECT_EQ(Happened(), Journal{"Release(graphics)"});
        Library::TearDown();
    }

    QxRuPaintHandle handle = nullptr;
    const int32_t p1 = GetParam().p1;
    const int32_t p2 = GetParam().p2;
    const int32_t t = GetParam().t;
    const SQxPoint points[5] = {};
    // A negative number and one with four different bytes, so a lost sign or a dropped byte
    // changes the text "{-7 305419896}".
    const SQxPoint centre = {-7, 0x12345678};
};

// In the second case the two passes are alike and the context fails each; neither changes anything.
INSTANTIATE_TEST_SUITE_P(, Drawing,
                         testing::Values(DrawingCase{11, 22, 33, 0}, DrawingCase{0, 0, -1, -5}));

// One is the smallest count accepted. The journal holds the address of the points, so it also
// proves that the caller's array is passed on without a copy.
TEST_P(Drawing, PolygonTakesTwoPassesOverTheCallersPoints)
{
    for (const int32_t count : {1, 5}) {
        EXPECT_EQ(QxRu_DrawPolygon(handle, points, count, p1, p2, t), QXRU_OK);
        EXPECT_EQ(Happened(), (Journal{Call("DrawPolygon", p2, points, count, -1),
                                       Call("DrawPolygon", p1, points, count, t)}));
    }
}

TEST_P(Drawing, RectIsAPolygonOfFour)
{
    EXPECT_EQ(QxRu_DrawRect(handle, points, p1, p2, t), QXRU_OK);
    EXPECT_EQ(Happened(), (Journal{Call("DrawPolygon", p2, points, 4, -1),
                                   Call("DrawPolygon", p1, points, 4, t)}));
}

TEST_P(Drawing, CircleTakesTwoPassesOverOneCopyOfTheCentre)
{
    EXPECT_EQ(QxRu_DrawCircle(handle, centre, -44, p1, p2, t), QXRU_OK);
    // Holds the address from the second pass. Both expected lines use it, so a fresh copy at
    // another address in either pass would fail.
    const SQxPoint* copy = standIn.lastCentre;
    EXPECT_EQ(Happened(), (Journal{Call("DrawCircle", p2, copy, centre, -44, -1),
                                   Call("DrawCircle", p1, copy, centre, -44, t)}));
}

TEST_P(Drawing, EllipseTakesTwoPassesOverOneCopyOfTheCentre)
{
    using Limits = std::numeric_limits<double>;
    // One third needs all 17 digits, and minus zero keeps its sign in the text. Comparing text
    // also lets NaN match, which it would not do as a number.
    for (const double d : {1.0 / 3, -0.0, Limits::infinity(), Limits::quiet_NaN()}) {
        EXPECT_EQ(QxRu_DrawEllipe(handle, centre, p1, p2, -44, 55, d, t), QXRU_OK);
        const SQxPoint* copy = standIn.lastCentre;
        // The export takes p1 and p2 ahead of the two sizes, while the context gets its one number
        // before the centre.
        EXPECT_EQ(Happened(), (Journal{Call("DrawEllipse", p2, copy, centre, -44, 55, d, -1),
                                       Call("DrawEllipse", p1, copy, centre, -44, 55, d, t)}));
    }
}

// The caller gives one address for two adjacent points, and the context gets the address of each.
TEST_P(Drawing, LineTakesOnePass)
{
    EXPECT_EQ(QxRu_DrawLine(handle, p1, points, t), QXRU_OK);
    EXPECT_EQ(Happened(), Journal{Call("DrawLine", p1, &points[0], &points[1], t)});
}

TEST_P(Drawing, TextTakesOnePass)
{
    // The two values differ in every byte and one has its top bit set, so a swap, a cut to 32 bits
    // or a change of sign would show.
    const uint64_t value1 = 0xFEDCBA9876543210;
    const uint64_t value2 = 0x0123456789ABCDEF;
    EXPECT_EQ(QxRu_DrawText(handle, value1, value2, p1, t), QXRU_OK);
    EXPECT_EQ(Happened(), Journal{Call("DrawString", value1, value2, p1, t)});
}

// Covers a null handle, null points and a count below one. Circle and ellipse take the centre
// itself rather than an address, so for them only the handle can be null.
TEST_P(Drawing, RefusesBadArgumentsAndCallsNothing)
{
    const std::array statuses = {
        QxRu_DrawPolygon(nullptr, points, 3, p1, p2, t),
        QxRu_DrawRect(nullptr, points, p1, p2, t),
        QxRu_DrawCircle(nullptr, centre, 1, p1, p2, t),
        QxRu_DrawEllipe(nullptr, centre, p1, p2, 1, 2, 3.0, t),
        QxRu_DrawLine(nullptr, p1, points, t),
        QxRu_DrawText(nullptr, 1, 2, 3, 4),
        QxRu_DrawPolygon(handle, nullptr, 3, p1, p2, t),
        QxRu_DrawRect(handle, nullptr, p1, p2, t),
        QxRu_DrawLine(handle, p1, nullptr, t),
        QxRu_DrawPolygon(handle, points, 0, p1, p2, t),
        QxRu_DrawPolygon(handle, points, -1, p1, p2, t),
    };
    EXPECT_THAT(statuses, testing::Each(QXRU_E_INVALID_ARGUMENT));
    EXPECT_THAT(Happened(), IsEmpty());
}

// ---- Compressing -------------------------------------------------------------------------------

class Compressing : public Library {
protected:
    // Four different bytes, which lie in memory as 0x41, 0x42, 0x43, 0x44, so the layout test can
    // see where the kind is stored and in what order.
    static constexpr auto kKind = static_cast<EQxRuImageCompress>(0x44434241);

    // Contains the address of the image and not its content, so it still matches after an encoder
    // has changed the image.
    const std::string encode = Call("EncodeImage", kKind, &image);
    // What the caller's variable held before. Freeing it, or anything in it, would show.
    SQxRuCompressImage earlier = {};
    SQxRuCompressImage* record = &earlier;
};

// The bytes count up and wrap after 255, so a shifted or shortened copy differs from the original.
TEST_F(Compressing, CopiesTheLockedBytesAndFreesThemOnce)
{
    for (const uint32_t count : {1U, 70001U}) {
        std::vector<uint8_t> encoded(count);
        std::iota(encoded.begin(), encoded.end(), uint8_t{1});
        std::vector<uint8_t> block = encoded;
        standIn.lock = {block.data(), count};
        onCall = [&](const std::string& call) {
            if (call == "Unlock()") {
                // Wipes the block at the moment it is unlocked, so a copy made any later would
                // hold zeros. The size stays the same, so the vector keeps its storage and the
                // address in the lock stays good.
                block.assign(count, 0);
            }
        };

        ASSERT_EQ(QxRu_CompressImage(kKind, &image, &record), QXRU_OK);
        EXPECT_EQ(Happened(), (Journal{encode, "allocate(32)", "Lock()", Call("allocate", count),
                                       "Unlock()", "Release(block)"}));
        EXPECT_EQ(std::vector(record->pData, record->pData + record->nDataLen), encoded);

        QxRu_ReleaseCompressImage(&record);
        EXPECT_EQ(record, nullptr);
        // The first release set the variable to null, so this one must do nothing; the journal
        // below has a single pair of frees, the bytes before the record.
        QxRu_ReleaseCompressImage(&record);
        EXPECT_EQ(Happened(), (Journal{Call("free", count), "free(32)"}));
    }
}

TEST_F(Compressing, FillsTheRecordFromTheImageAsTheEncoderLeftIt)
{
    // The encoder sets each byte of the image to its own offset.
    onCall = [&](const std::string& call) {
        if (call == encode) {
            auto* bytes = reinterpret_cast<uint8_t*>(&image);
            std::iota(bytes, bytes + sizeof image, uint8_t{0});
        }
    };
    standIn.lock = {"abc", 3};
    ASSERT_EQ(QxRu_CompressImage(kKind, &image, &record), QXRU_OK);

    const auto* bytes = reinterpret_cast<const uint8_t*>(record);
    // Each value taken from the image equals the offset it came from, so 0x14 to 0x17 are the four
    // bytes at offset 0x14. The padding must be zero, although the watched heap fills new blocks
    // with 0xA5.
    const std::vector<uint8_t> afterThePointer = {
        3,    0,    0,    0,    // nDataLen
        0x14, 0x15, 0x16, 0x17, // nImageAt14
        0x18, 0x19, 0x1A, 0x1B, // nImageAt18
        0x21, 0,    0,    0,    // byImageAt21, padding
        0x41, 0x42, 0x43, 0x44, // eImageCompress
        0,    0,    0,    0,    // padding
    };
    // Skips the first eight bytes, which hold pData and differ from run to run.
    EXPECT_EQ(std::vector(bytes + 8, bytes + 32), afterThePointer);
    QxRu_ReleaseCompressImage(&record);
    // Empties the journal for TearDown; the test above checks these calls.
    Happened();
}

TEST_F(Compressing, AnEmptyBlockGivesAnEmptyBuffer)
{
    // With a length of zero even a null address counts as success. The record still gets a buffer
    // of its own, from an allocation of zero bytes, and that is freed like any other.
    for (const char* address : {"", static_cast<const char*>(nullptr)}) {
        standIn.lock = {address, 0};
        ASSERT_EQ(QxRu_CompressImage(kKind, &image, &record), QXRU_OK);
        EXPECT_NE(record->pData, nullptr);
        EXPECT_EQ(record->nDataLen, 0U);
        QxRu_ReleaseCompressImage(&record);
        EXPECT_EQ(Happened(), (Journal{encode, "allocate(32)", "Lock()", "allocate(0)", "Unlock()",
                                       "Release(block)", "free(0)", "free(32)"}));
    }
}

// Any status but 0 comes back as it is, positive or negative, and a block that came with it is
// still released. A status of 0 without a block becomes QXRU_E_UNEXPECTED.
TEST_F(Compressing, WithoutAnEncodingTouchesNeitherImageNorRecord)
{
    SQxRuImageData* const noImage = nullptr; // Reading it would crash.
    const std::string encodeNothing = Call("EncodeImage", kKind, noImage);
    const struct {
        int32_t encoderStatus;
        bool storesBlock;
        int32_t status;
        Journal journal;
    } cases[] = {
        {-3, false, -3, {encodeNothing}},
        {7, true, 7, {encodeNothing, "Release(block)"}},
        {0, false, QXRU_E_UNEXPECTED, {encodeNothing}},
    };

    for (const auto& c : cases) {
        SCOPED_TRACE(c.encoderStatus);
        standIn.status = c.encoderStatus;
        standIn.storesBlock = c.storesBlock;
        EXPECT_EQ(QxRu_CompressImage(kKind, noImage, &record), c.status);
        EXPECT_EQ(record, &earlier);
        EXPECT_EQ(Happened(), c.journal);
    }
}

// The record is asked for before the block is locked, so the journal has no Lock, and the caller's
// variable keeps its old value.
TEST_F(Compressing, NoRoomForTheRecordLeavesNothingBehind)
{
    refusedSize = 32;
    EXPECT_EQ(QxRu_CompressImage(kKind, &image, &record), QXRU_E_OUT_OF_MEMORY);
    EXPECT_EQ(record, &earlier);
    EXPECT_EQ(Happened(), (Journal{encode, "refuse(32)", "Release(block)"}));
}

// By now the record exists, so the caller's variable ends as null instead of keeping its old
// value. Widened as a negative number, 0x80000001 would be asked for as 0xFFFFFFFF80000001.
TEST_F(Compressing, NoRoomForTheBytesLeavesNothingBehind)
{
    // A count with its top bit set is asked for as it is, not widened as a negative one.
    for (const uint32_t count : {5U, 0x80000001U}) {
        // The round before left this null, which would hide whether the library sets it.
        record = &earlier;
        refusedSize = count;
        // The larger count goes far beyond the literal, but the refusal comes before any byte is
        // copied.
        standIn.lock = {"bytes", count};
        EXPECT_EQ(QxRu_CompressImage(kKind, &image, &record), QXRU_E_OUT_OF_MEMORY);
        EXPECT_EQ(record, nullptr);
        EXPECT_EQ(Happened(), (Journal{encode, "allocate(32)", "Lock()", Call("refuse", count),
                                       "Unlock()", "free(32)", "Release(block)"}));
    }
}

// Without a value, Lock writes nothing, so the library must see its own starting descriptor as
// unreadable. The other case is a null address with a length of 5. Neither gets as far as
// allocating the bytes.
TEST_F(Compressing, AnUnreadableBlockLeavesNothingBehind)
{
    const std::optional<SQxMemLock> locks[] = {std::nullopt, SQxMemLock{nullptr, 5}};
    for (const auto& lock : locks) {
        record = &earlier;
        standIn.lock = lock;
        EXPECT_EQ(QxRu_CompressImage(kKind, &image, &record), QXRU_E_UNEXPECTED);
        EXPECT_EQ(record, nullptr);
        EXPECT_EQ(Happened(), (Journal{encode, "allocate(32)", "Lock()", "Unlock()", "free(32)",
                                       "Release(block)"}));
    }
}

// The address is checked before the encoder is called, so there is no block to release.
TEST_F(Compressing, ANullRecordAddressCallsNothing)
{
    EXPECT_EQ(QxRu_CompressImage(kKind, &image, nullptr), QXRU_E_INVALID_ARGUMENT);
    QxRu_ReleaseCompressImage(nullptr);
    EXPECT_THAT(Happened(), IsEmpty());
}

// ---- Saving and showing ------------------------------------------------------------------------

TEST_F(Library, SavingAndShowingForwardEverythingUnchanged)
{
    uint64_t anyResolution = 0;
    auto* const resolution = reinterpret_cast<SQxVideoResolution*>(&anyResolution);
    // The cases mix null and real arguments with a zero, a negative and a positive status, each of
    // which must come back as it is.
    const struct {
        const char* text;
        SQxRuImageData* image;
        SQxVideoResolution* resolution;
        int32_t status;
    } cases[] = {
        {"a", &image, resolution, 0},
        {nullptr, &image, nullptr, -9},
        {"b", nullptr, resolution, 9},
    };

    for (const auto& c : cases) {
        standIn.status = c.status;
        EXPECT_EQ(QxRu_SaveImage(c.text, c.image), c.status);
        EXPECT_EQ(QxRu_SaveScaleImage(c.text, c.image, c.resolution), c.status);
        QxRu_ShowImage(c.text, c.image);
        EXPECT_EQ(Happened(), (Journal{Call("SaveImage", Text(c.text), c.image),
                                       Call("SaveScaleImage", Text(c.text), c.image, c.resolution),
                                       Call("ShowImage", Text(c.text), c.image)}));
    }
}

// ---- Exceptions --------------------------------------------------------------------------------

TEST_F(Library, AnExceptionFromTheSiblingReachesTheCaller)
{
    // Opened before onCall starts to throw, so that there is a handle for the calls below.
    QxRuPaintHandle handle = QxRu_BeginPaint(&image);
    const SQxPoint corners[4] = {};
    SQxRuCompressImage* record = nullptr;
    Happened();

    onCall = [](const std::string& call) { throw std::runtime_error(call); };
    EXPECT_THROW(QxRu_BeginPaint(&image), std::runtime_error);
    EXPECT_THROW(QxRu_DrawRect(handle, corners, 1, 2, 3), std::runtime_error);
    EXPECT_THROW(QxRu_CompressImage({}, &image, &record), std::runtime_error);
    EXPECT_THROW(QxRu_SaveImage("a", &image), std::runtime_error);
    EXPECT_THROW(QxRu_EndPaint(handle), std::runtime_error);
    // One entry for each of the five exports: every one stops at its first call to the sibling,
    // and QxRu_CompressImage has allocated nothing by then.
    EXPECT_EQ(Happened().size(), 5U);
}

} // namespace
