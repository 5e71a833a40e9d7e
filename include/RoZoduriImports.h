/*
 * What QxRuGraphics uses of RoZoduri, the closed sibling library that does all its imaging.
 *
 * These are our declarations, not RoZoduri's own, and they give no meaning to anything that we only
 * pass along: a field whose meaning is RoZoduri's business is named after its byte offset.
 * Callers need only the records; QxRuGraphics.h includes this file for them.
 */
#ifndef QXRU_ROZODURI_IMPORTS_H
#define QXRU_ROZODURI_IMPORTS_H

#include <stddef.h>
#include <stdint.h>

/*
 * An image. This shows only the leading bytes that QxRuGraphics reads, and the real record may be
 * longer: pass the address of a real one, and never size or copy one by this declaration.
 */
typedef struct SQxRuImageData {
    uint64_t nAt00; /* nonzero to paint */
    uint32_t nAt08; /* nonzero to paint */
    uint8_t unreadAt0C[8];
    uint32_t nAt14; /* copied into SQxRuCompressImage */
    uint32_t nAt18; /* copied into SQxRuCompressImage */
    uint8_t unreadAt1C[5];
    uint8_t byAt21; /* copied into SQxRuCompressImage */
} SQxRuImageData;

/* A point. QxRuGraphics never looks inside one. */
typedef struct SQxPoint {
    int32_t nAt00;
    int32_t nAt04;
} SQxPoint;

/* The resolution of a scaled save. Only its address passes through, so it stays incomplete. */
typedef struct SQxVideoResolution SQxVideoResolution;

/* A kind of compression. The values are RoZoduri's; any 32-bit value passes through. */
#ifdef __cplusplus
enum EQxRuImageCompress : int32_t {};
#else
typedef int32_t EQxRuImageCompress;
#endif

#ifdef __cplusplus

/* Where a locked memory block's bytes are. */
struct SQxMemLock {
    const void* pData;
    uint32_t nDataLen;
};

static_assert(offsetof(SQxRuImageData, nAt08) == 0x08, "RoZoduri's layout");
static_assert(offsetof(SQxRuImageData, nAt14) == 0x14, "RoZoduri's layout");
static_assert(offsetof(SQxRuImageData, nAt18) == 0x18, "RoZoduri's layout");
static_assert(offsetof(SQxRuImageData, byAt21) == 0x21, "RoZoduri's layout");
static_assert(sizeof(SQxPoint) == 8, "RoZoduri's layout");
static_assert(sizeof(EQxRuImageCompress) == 4, "RoZoduri's layout");
static_assert(sizeof(SQxMemLock) == 16, "RoZoduri's layout");
static_assert(offsetof(SQxMemLock, nDataLen) == 0x08, "RoZoduri's layout");

/*
 * The interfaces. A call finds its operation by table slot, so the order of the declarations is the
 * binary interface. The Unused operations hold the slots of ones that we never call: keep them. Add
 * no virtual destructor and overload no virtual name, since either moves slots. A result that we
 * never read is declared void, as its real type is unknown.
 */

/* Our name for the three slots that every interface begins with. */
class IQxObject {
public:
    virtual void UnusedSlot0() = 0;
    virtual void UnusedSlot1() = 0;
    /* Gives up the holder's reference. */
    virtual void Release() = 0;

protected:
    ~IQxObject() = default;
};

class IQxImage : public IQxObject {
protected:
    ~IQxImage() = default;
};

class IQxImageFactory : public IQxObject {
public:
    /* True when it stored an image. */
    virtual bool CreateImage(SQxRuImageData* image, IQxImage** ppIImage) = 0;

protected:
    ~IQxImageFactory() = default;
};

class IQxGraphics : public IQxObject {
public:
    virtual void DrawLine(int32_t p, const SQxPoint* first, const SQxPoint* second, int32_t t) = 0;
    virtual void UnusedSlot4() = 0;
    virtual void DrawCircle(int32_t p, const SQxPoint* centre, int32_t r, int32_t t) = 0;
    virtual void DrawEllipse(int32_t p, const SQxPoint* centre, int32_t a, int32_t b, double d,
                             int32_t t) = 0;
    virtual void DrawPolygon(int32_t p, const SQxPoint* points, int32_t count, int32_t t) = 0;
    virtual void DrawString(uint64_t value1, uint64_t value2, int32_t value3, int32_t value4) = 0;

protected:
    ~IQxGraphics() = default;
};

class IQxMemBlock : public IQxObject {
public:
    /* Fills the descriptor, which holds until Unlock. */
    virtual void Lock(SQxMemLock* lock) = 0;
    virtual void Unlock() = 0;

protected:
    ~IQxMemBlock() = default;
};

/*
 * The six imports. Their decorated names spell out the namespace, the result, every const, and
 * whether each type is a class, a struct or an enum. Change any of those and the name is no longer
 * one that RoZoduri exports.
 *
 * A pointer to a pointer addresses a null holder; whatever is stored there is ours to Release.
 */

bool QxCreateImageFactory(IQxImageFactory** ppIImageFactory);
/* The drawing context stays usable after its image and the factory are released. */
bool QxCreateGraphics(IQxImage* pIImage, IQxGraphics** ppIGraphics);

namespace QxImageUtils {
int EncodeImage(EQxRuImageCompress kind, SQxRuImageData* image, IQxMemBlock** ppIMemBlock);
int SaveImage(const char* path, const SQxRuImageData* image);
int SaveScaleImage(const char* path, SQxRuImageData* image, SQxVideoResolution* resolution);
void ShowImage(const char* text, const SQxRuImageData* image);
} // namespace QxImageUtils

#endif /* __cplusplus */

#endif /* QXRU_ROZODURI_IMPORTS_H */
