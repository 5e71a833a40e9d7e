/* Paints on an image, then compresses, saves and shows it. */

#include <QxRuGraphics.h>

#include <stdbool.h>
#include <stdio.h>
#include <stdlib.h>

/* Any status but QXRU_OK counts as failure, positive ones included, since RoZoduri's codes come
   through unchanged. */
static bool Succeeded(const char* step, int32_t status)
{
    if (status != QXRU_OK) {
        fprintf(stderr, "%s failed with status %d\n", step, status);
    }
    return status == QXRU_OK;
}

static bool Paint(SQxRuImageData* image)
{
    /* The corners run round the outline because DrawRect draws them as a polygon; in another order
       its sides could cross. */
    const SQxPoint corners[4] = {{10, 10}, {90, 10}, {90, 60}, {10, 60}};
    const SQxPoint centre = {50, 35};

    QxRuPaintHandle handle = QxRu_BeginPaint(image);
    if (handle == NULL) {
        fprintf(stderr, "BeginPaint failed\n");
        return false;
    }
    /* A failed DrawRect skips the circle. The result is stored, not returned at once, so that
       EndPaint runs either way. */
    const bool drawn = Succeeded("DrawRect", QxRu_DrawRect(handle, corners, 1, 2, 3)) &&
                       Succeeded("DrawCircle", QxRu_DrawCircle(handle, centre, 20, 1, 2, 3));
    QxRu_EndPaint(handle);
    return drawn;
}

static bool Compress(EQxRuImageCompress kind, SQxRuImageData* image)
{
    SQxRuCompressImage* compressed = NULL;
    /* A failure leaves compressed null, so the early return has nothing to release. */
    if (!Succeeded("CompressImage", QxRu_CompressImage(kind, image, &compressed))) {
        return false;
    }
    /* Read the length before the release, which frees the record. */
    printf("Compressed to %u bytes.\n", compressed->nDataLen);
    QxRu_ReleaseCompressImage(&compressed);
    return true;
}

int main(void)
{
    /* Made up, like the paint values and the kind. The real RoZoduri needs a real image here. */
    SQxRuImageData image = {.nAt00 = 1, .nAt08 = 1};
    puts("This example is for the stand-in RoZoduri, which prints its calls and does no imaging.");

    /* The first step to fail prints its message and skips the rest. */
    if (!Paint(&image) || !Compress(1, &image) ||
        !Succeeded("SaveImage", QxRu_SaveImage("example.img", &image))) {
        return EXIT_FAILURE;
    }
    QxRu_ShowImage("Example", &image);
    return EXIT_SUCCESS;
}
