/*
 * QxRuGraphics: paint on, compress, save and show an image, from C99 or C++11 on 64-bit Windows.
 *
 * All the imaging is done by the sibling library RoZoduri, which must be there when this one loads.
 * What an image holds and what a paint value or a compression kind means is RoZoduri's business:
 * such values are passed on unchanged.
 *
 * Ownership   Whatever you pass in stays yours. You receive two things and give each back once,
 *             before the library is unloaded: a paint handle to QxRu_EndPaint, and a compressed
 *             image to QxRu_ReleaseCompressImage. Never free either yourself.
 *
 * Statuses    0 is success. The QXRU_E_ values below are this library's own; any other value comes
 *             unchanged from RoZoduri and may be positive, so compare with QXRU_OK.
 *
 * Threads     The library has no state and takes no locks. Use one handle or one compressed image
 *             from one thread at a time. Whether RoZoduri may run on several is its own matter.
 *
 * Exceptions  The library throws none and catches none. One from RoZoduri passes through to you,
 *             and what the interrupted call held at that moment is not given up.
 */
#ifndef QXRU_GRAPHICS_H
#define QXRU_GRAPHICS_H

#include "RoZoduriImports.h"

/* The library itself exports through a definition file, which also fixes the ordinals. */
#if defined(_WIN32) && !defined(QXRU_BUILDING_LIBRARY)
#define QXRU_API __declspec(dllimport)
#else
#define QXRU_API
#endif

#ifdef __cplusplus
extern "C" {
#endif

enum {
    QXRU_OK = 0,
    /* A null handle, point array or record address, or a count below one. Nothing was called. */
    QXRU_E_INVALID_ARGUMENT = -89987,
    /* 0x8007000E: an allocation failed. */
    QXRU_E_OUT_OF_MEMORY = -2147024882,
    /* 0x8000FFFF: the encoder reported success but delivered no readable bytes. */
    QXRU_E_UNEXPECTED = -2147418113
};

/* ---- Painting ------------------------------------------------------------------------------- */

/* An open drawing context. */
typedef struct SQxRuPaint* QxRuPaintHandle;

/*
 * Opens a drawing context on the image. Returns null when image is null, when its nAt00 or nAt08 is
 * zero, or when RoZoduri makes no context.
 */
QXRU_API QxRuPaintHandle QxRu_BeginPaint(SQxRuImageData* image);

/* Gives the context up; your copy of the handle must not be used again. Null is ignored. */
QXRU_API void QxRu_EndPaint(QxRuPaintHandle handle);

/* ---- Drawing --------------------------------------------------------------------------------
 *
 * These return QXRU_E_INVALID_ARGUMENT or QXRU_OK and nothing else. QXRU_OK says that the request
 * reached the drawing context, not that anything was drawn: it is returned whatever the context
 * reports, because those results have no known type and callers may rely on the 0.
 *
 * p, p1 and p2 are paint values and t is a trailing value. A polygon, rectangle, circle or ellipse
 * is drawn in two passes: first with p2 and -1, then with p1 and t. Lines and text take one pass.
 */

/* Draws the polygon of count points; count is at least one. */
QXRU_API int32_t QxRu_DrawPolygon(QxRuPaintHandle handle, const SQxPoint* points, int32_t count,
                                  int32_t p1, int32_t p2, int32_t t);

/* Draws the polygon of the corners: all four of them, not two opposite ones. */
QXRU_API int32_t QxRu_DrawRect(QxRuPaintHandle handle, const SQxPoint* corners, int32_t p1,
                               int32_t p2, int32_t t);

/* Draws the circle with the shape value r. */
QXRU_API int32_t QxRu_DrawCircle(QxRuPaintHandle handle, SQxPoint centre, int32_t r, int32_t p1,
                                 int32_t p2, int32_t t);

/*
 * Draws the ellipse with the shape values a, b and d, which unlike the circle's follow the paint
 * values. Programs import this name as it is spelt, without the s: do not correct it.
 */
QXRU_API int32_t QxRu_DrawEllipe(QxRuPaintHandle handle, SQxPoint centre, int32_t p1, int32_t p2,
                                 int32_t a, int32_t b, double d, int32_t t);

/* Draws the line between points[0] and points[1]. */
QXRU_API int32_t QxRu_DrawLine(QxRuPaintHandle handle, int32_t p, const SQxPoint* points,
                               int32_t t);

/* Draws text. The four values reach RoZoduri's DrawString bit for bit, in this order. */
QXRU_API int32_t QxRu_DrawText(QxRuPaintHandle handle, uint64_t value1, uint64_t value2,
                               int32_t value3, int32_t value4);

/* ---- Compressing ---------------------------------------------------------------------------- */

/* A compressed image. It stands alone: it refers neither to the image nor to RoZoduri. */
typedef struct SQxRuCompressImage {
    uint8_t* pData;                    /* the encoded bytes; not null, even when there are none */
    uint32_t nDataLen;                 /* their count */
    uint32_t nImageAt14;               /* the image's nAt14 after encoding */
    uint32_t nImageAt18;               /* the image's nAt18 after encoding */
    uint8_t byImageAt21;               /* the image's byAt21 after encoding */
    EQxRuImageCompress eImageCompress; /* the kind that was asked for */
} SQxRuCompressImage;

/*
 * Encodes the image and stores a new compressed image in *record. What *record held is neither read
 * nor freed, so release an earlier one first. A failure leaves nothing new to release:
 *
 *   failure                            status                    *record
 *   record is null                     QXRU_E_INVALID_ARGUMENT
 *   the encoder fails                  the encoder's             untouched
 *   the encoder delivers no block      QXRU_E_UNEXPECTED         untouched
 *   no memory for the record           QXRU_E_OUT_OF_MEMORY      untouched
 *   the block's bytes cannot be read   QXRU_E_UNEXPECTED         null
 *   no memory for the bytes            QXRU_E_OUT_OF_MEMORY      null
 */
QXRU_API int32_t QxRu_CompressImage(EQxRuImageCompress kind, SQxRuImageData* image,
                                    SQxRuCompressImage** record);

/* Frees *record with its bytes and sets *record to null. A null record or *record is ignored. */
QXRU_API void QxRu_ReleaseCompressImage(SQxRuCompressImage** record);

/* ---- Saving and showing ---------------------------------------------------------------------
 *
 * These need no handle and check nothing: every argument, null included, goes to RoZoduri, and the
 * status is RoZoduri's.
 */

/* Saves the image to the file at path. */
QXRU_API int32_t QxRu_SaveImage(const char* path, const SQxRuImageData* image);

/* Saves the image, scaled to the resolution, to the file at path. */
QXRU_API int32_t QxRu_SaveScaleImage(const char* path, SQxRuImageData* image,
                                     SQxVideoResolution* resolution);

/* Shows the image, passing the text along. */
QXRU_API void QxRu_ShowImage(const char* text, const SQxRuImageData* image);

#ifdef __cplusplus
} /* extern "C" */

static_assert(sizeof(SQxRuCompressImage) == 32, "binary interface");
static_assert(alignof(SQxRuCompressImage) == 8, "binary interface");
static_assert(offsetof(SQxRuCompressImage, nDataLen) == 0x08, "binary interface");
static_assert(offsetof(SQxRuCompressImage, nImageAt14) == 0x0C, "binary interface");
static_assert(offsetof(SQxRuCompressImage, nImageAt18) == 0x10, "binary interface");
static_assert(offsetof(SQxRuCompressImage, byImageAt21) == 0x14, "binary interface");
static_assert(offsetof(SQxRuCompressImage, eImageCompress) == 0x18, "binary interface");
#endif

#endif /* QXRU_GRAPHICS_H */
