// A RoZoduri that does nothing, so that the benchmark times the library alone. The reporting
// stand-in would drown the difference. "Encoding" an image yields the nAt08 bytes at address nAt00.

#include "RoZoduriImports.h"

namespace {

template <typename Interface> class Idle : public Interface {
    void UnusedSlot0() override {}
    void UnusedSlot1() override {}
    void Release() override {}
};

Idle<IQxImage> theImage;

class Factory : public Idle<IQxImageFactory> {
    bool CreateImage(SQxRuImageData*, IQxImage** ppIImage) override
    {
        *ppIImage = &theImage;
        return true;
    }
} theFactory;

class Graphics : public Idle<IQxGraphics> {
    void DrawLine(int32_t, const SQxPoint*, const SQxPoint*, int32_t) override {}
    void UnusedSlot4() override {}
    void DrawCircle(int32_t, const SQxPoint*, int32_t, int32_t) override {}
    void DrawEllipse(int32_t, const SQxPoint*, int32_t, int32_t, double, int32_t) override {}
    void DrawPolygon(int32_t, const SQxPoint*, int32_t, int32_t) override {}
    void DrawString(uint64_t, uint64_t, int32_t, int32_t) override {}
} theGraphics;

SQxMemLock theBytes;

class Block : public Idle<IQxMemBlock> {
    void Lock(SQxMemLock* lock) override { *lock = theBytes; }
    void Unlock() override {}
} theBlock;

} // namespace

bool QxCreateImageFactory(IQxImageFactory** ppIImageFactory)
{
    *ppIImageFactory = &theFactory;
    return true;
}

bool QxCreateGraphics(IQxImage*, IQxGraphics** ppIGraphics)
{
    *ppIGraphics = &theGraphics;
    return true;
}

int QxImageUtils::EncodeImage(EQxRuImageCompress, SQxRuImageData* image, IQxMemBlock** ppIMemBlock)
{
    // NOLINTNEXTLINE(performance-no-int-to-ptr): the benchmark put an address there.
    theBytes = {reinterpret_cast<const void*>(image->nAt00), image->nAt08};
    *ppIMemBlock = &theBlock;
    return 0;
}

int QxImageUtils::SaveImage(const char*, const SQxRuImageData*)
{
    return 0;
}

int QxImageUtils::SaveScaleImage(const char*, SQxRuImageData*, SQxVideoResolution*)
{
    return 0;
}

void QxImageUtils::ShowImage(const char*, const SQxRuImageData*) {}
