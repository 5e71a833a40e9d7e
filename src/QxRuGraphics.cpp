// The 13 exports. QxRuGraphics.h holds their contracts.
//
// Nothing here is noexcept, so that an exception from RoZoduri reaches the caller. Holders are
// plain pointers given up by hand: a destructor would need the compiler's exception runtime, and
// the library has to build without one.

#include "QxRuGraphics.h"

#include <cstring>
#include <new>

namespace {

// ---- Ownership ---------------------------------------------------------------------------------
// Each helper gives up what a holder holds and then clears it, so a second call does nothing.

template <typename Interface> void SafeRelease(Interface** holder)
{
    if (holder != nullptr && *holder != nullptr) {
        (*holder)->Release();
        *holder = nullptr;
    }
}

template <typename T> void SafeDelete(T** holder)
{
    if (holder != nullptr && *holder != nullptr) {
        delete *holder;
        *holder = nullptr;
    }
}

template <typename T> void SafeDeleteArray(T** holder)
{
    if (holder != nullptr && *holder != nullptr) {
        delete[] *holder;
        *holder = nullptr;
    }
}

// ---- Handles and shapes ------------------------------------------------------------------------

// A handle is the drawing context itself, under a type that callers cannot call through.
QxRuPaintHandle ToHandle(IQxGraphics* pIGraphics)
{
    return reinterpret_cast<QxRuPaintHandle>(pIGraphics);
}

IQxGraphics* ToGraphics(QxRuPaintHandle handle)
{
    return reinterpret_cast<IQxGraphics*>(handle);
}

// The trailing value of a shape's first pass; the second pass has the caller's.
constexpr int32_t kFirstPassTrailing = -1;

constexpr int32_t kRectCorners = 4;

// ---- Compressed images -------------------------------------------------------------------------

// Gives the record a copy of the locked bytes.
int32_t CopyBytes(const SQxMemLock& sLock, SQxRuCompressImage& sRecord)
{
    if (sLock.pData == nullptr && sLock.nDataLen != 0) {
        return QXRU_E_UNEXPECTED;
    }
    sRecord.pData = new (std::nothrow) uint8_t[sLock.nDataLen];
    if (sRecord.pData == nullptr) {
        return QXRU_E_OUT_OF_MEMORY;
    }
    if (sLock.pData != nullptr) { // An empty block may have no address, which memcpy forbids.
        std::memcpy(sRecord.pData, sLock.pData, sLock.nDataLen);
    }
    sRecord.nDataLen = sLock.nDataLen;
    return QXRU_OK;
}

// Builds *record from what a successful encoder delivered. The block stays the caller's to release.
int32_t BuildRecord(EQxRuImageCompress kind, const SQxRuImageData* image, IQxMemBlock* pIMemBlock,
                    SQxRuCompressImage** record)
{
    if (pIMemBlock == nullptr) {
        return QXRU_E_UNEXPECTED;
    }
    auto* pRecord = new (std::nothrow) SQxRuCompressImage;
    if (pRecord == nullptr) {
        return QXRU_E_OUT_OF_MEMORY;
    }
    *record = pRecord;
    std::memset(pRecord, 0, sizeof *pRecord); // Padding too: no old heap content leaves with it.
    pRecord->eImageCompress = kind;
    pRecord->byImageAt21 = image->byAt21;
    pRecord->nImageAt14 = image->nAt14;
    pRecord->nImageAt18 = image->nAt18;

    // Lock reports nothing, so start from a descriptor that CopyBytes refuses: a count without an
    // address. Left unfilled, all zeros would pass for an empty block.
    SQxMemLock sLock = {nullptr, 1};
    pIMemBlock->Lock(&sLock);
    const int32_t status = CopyBytes(sLock, *pRecord);
    pIMemBlock->Unlock();

    if (status != QXRU_OK) {
        SafeDelete(record);
    }
    return status;
}

} // namespace

// ---- Painting ----------------------------------------------------------------------------------

QxRuPaintHandle QxRu_BeginPaint(SQxRuImageData* image)
{
    if (image == nullptr || image->nAt00 == 0 || image->nAt08 == 0) {
        return nullptr;
    }
    IQxGraphics* pIGraphics = nullptr;
    IQxImage* pIImage = nullptr;
    IQxImageFactory* pIImageFactory = nullptr;

    // For the two free functions it is the holder that tells success, not the result.
    QxCreateImageFactory(&pIImageFactory);
    if (pIImageFactory == nullptr) {
        return nullptr;
    }
    if (pIImageFactory->CreateImage(image, &pIImage)) {
        QxCreateGraphics(pIImage, &pIGraphics);
    }
    SafeRelease(&pIImage);
    SafeRelease(&pIImageFactory);
    return ToHandle(pIGraphics);
}

void QxRu_EndPaint(QxRuPaintHandle handle)
{
    IQxGraphics* pIGraphics = ToGraphics(handle);
    SafeRelease(&pIGraphics);
}

// ---- Drawing -----------------------------------------------------------------------------------

int32_t QxRu_DrawPolygon(QxRuPaintHandle handle, const SQxPoint* points, int32_t count, int32_t p1,
                         int32_t p2, int32_t t)
{
    if (handle == nullptr || points == nullptr || count < 1) {
        return QXRU_E_INVALID_ARGUMENT;
    }
    IQxGraphics* pIGraphics = ToGraphics(handle);
    pIGraphics->DrawPolygon(p2, points, count, kFirstPassTrailing);
    pIGraphics->DrawPolygon(p1, points, count, t);
    return QXRU_OK;
}

int32_t QxRu_DrawRect(QxRuPaintHandle handle, const SQxPoint* corners, int32_t p1, int32_t p2,
                      int32_t t)
{
    return QxRu_DrawPolygon(handle, corners, kRectCorners, p1, p2, t);
}

int32_t QxRu_DrawCircle(QxRuPaintHandle handle, SQxPoint centre, int32_t r, int32_t p1, int32_t p2,
                        int32_t t)
{
    if (handle == nullptr) {
        return QXRU_E_INVALID_ARGUMENT;
    }
    IQxGraphics* pIGraphics = ToGraphics(handle);
    pIGraphics->DrawCircle(p2, &centre, r, kFirstPassTrailing);
    pIGraphics->DrawCircle(p1, &centre, r, t);
    return QXRU_OK;
}

int32_t QxRu_DrawEllipe(QxRuPaintHandle handle, SQxPoint centre, int32_t p1, int32_t p2, int32_t a,
                        int32_t b, double d, int32_t t)
{
    if (handle == nullptr) {
        return QXRU_E_INVALID_ARGUMENT;
    }
    IQxGraphics* pIGraphics = ToGraphics(handle);
    pIGraphics->DrawEllipse(p2, &centre, a, b, d, kFirstPassTrailing);
    pIGraphics->DrawEllipse(p1, &centre, a, b, d, t);
    return QXRU_OK;
}

int32_t QxRu_DrawLine(QxRuPaintHandle handle, int32_t p, const SQxPoint* points, int32_t t)
{
    if (handle == nullptr || points == nullptr) {
        return QXRU_E_INVALID_ARGUMENT;
    }
    IQxGraphics* pIGraphics = ToGraphics(handle);
    pIGraphics->DrawLine(p, &points[0], &points[1], t);
    return QXRU_OK;
}

int32_t QxRu_DrawText(QxRuPaintHandle handle, uint64_t value1, uint64_t value2, int32_t value3,
                      int32_t value4)
{
    if (handle == nullptr) {
        return QXRU_E_INVALID_ARGUMENT;
    }
    IQxGraphics* pIGraphics = ToGraphics(handle);
    pIGraphics->DrawString(value1, value2, value3, value4);
    return QXRU_OK;
}

// ---- Compressing -------------------------------------------------------------------------------

int32_t QxRu_CompressImage(EQxRuImageCompress kind, SQxRuImageData* image,
                           SQxRuCompressImage** record)
{
    if (record == nullptr) {
        return QXRU_E_INVALID_ARGUMENT;
    }
    IQxMemBlock* pIMemBlock = nullptr;
    int32_t status = QxImageUtils::EncodeImage(kind, image, &pIMemBlock);
    if (status == QXRU_OK) {
        status = BuildRecord(kind, image, pIMemBlock, record);
    }
    SafeRelease(&pIMemBlock); // A failing encoder may have stored a block too.
    return status;
}

void QxRu_ReleaseCompressImage(SQxRuCompressImage** record)
{
    if (record == nullptr || *record == nullptr) {
        return;
    }
    SafeDeleteArray(&(*record)->pData);
    SafeDelete(record);
}

// ---- Saving and showing ------------------------------------------------------------------------

int32_t QxRu_SaveImage(const char* path, const SQxRuImageData* image)
{
    return QxImageUtils::SaveImage(path, image);
}

int32_t QxRu_SaveScaleImage(const char* path, SQxRuImageData* image, SQxVideoResolution* resolution)
{
    return QxImageUtils::SaveScaleImage(path, image, resolution);
}

void QxRu_ShowImage(const char* text, const SQxRuImageData* image)
{
    QxImageUtils::ShowImage(text, image);
}
