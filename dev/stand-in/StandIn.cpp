// The objects here do not derive from the interfaces in RoZoduriImports.h. They lay out their
// tables by themselves, so a slot that moves in that header shows as a wrong call.

#include "StandIn.h"

// Being local to the function, the instance is built on the first call, whichever source file that
// comes from.
StandIn* TheStandIn()
{
    static StandIn standIn;
    return &standIn;
}

namespace {

// The status is read after the report has run, so a callback can still change the outcome of the
// very call it is told about. If the callback throws, the exception passes on to whoever made the
// call.
template <typename... Arguments> int32_t Report(const char* name, const Arguments&... arguments)
{
    TheStandIn()->report(Call(name, arguments...));
    return TheStandIn()->status;
}

// Hands an object out through a holder, if told to. The holder has to arrive null.
template <typename Interface> void Store(bool stores, void* object, Interface** holder)
{
    // A holder that arrives non-null adds a line of its own to the journal, and the call then goes
    // on as usual.
    if (*holder != nullptr) {
        Report("holder was not null");
    }
    if (stores) {
        *holder = static_cast<Interface*>(object);
    }
}

// The virtual functions fill the table in the order they are declared: slots 0 to 2 here, then 3
// onwards in the derived classes. Moving one, or adding a virtual destructor, would shift the
// slots after it and send the library's calls to the wrong function.
class Object {
public:
    explicit Object(const char* name) noexcept : m_name(name) {}

    virtual void Slot0() { Report("unused slot", 0); }
    virtual void Slot1() { Report("unused slot", 1); }
    // Nothing is freed, since the objects are static; only the name tells which one was released,
    // as in "Release(factory)".
    virtual void Slot2() { Report("Release", m_name); }

private:
    const char* m_name;
};

Object theImage("image");

class Factory : public Object {
public:
    using Object::Object;

    // Storing and the result are set apart from each other, so a test can have this report failure
    // and still hand out an image.
    virtual bool Slot3(SQxRuImageData* image, IQxImage** holder)
    {
        Report("CreateImage", image);
        Store(TheStandIn()->storesImage, &theImage, holder);
        return TheStandIn()->createImageResult;
    }
};

class Graphics : public Object {
public:
    using Object::Object;

    virtual int32_t Slot3(int32_t p, const SQxPoint* first, const SQxPoint* second, int32_t t)
    {
        return Report("DrawLine", p, first, second, t);
    }
    virtual void Slot4() { Report("unused slot", 4); }
    virtual int32_t Slot5(int32_t p, const SQxPoint* centre, int32_t r, int32_t t)
    {
        // Kept as an address, with which the tests build the text they expect after the call.
        TheStandIn()->lastCentre = centre;
        // The address shows whether two passes shared one copy, and the value shows whether that
        // copy was right.
        return Report("DrawCircle", p, centre, *centre, r, t);
    }
    virtual int32_t Slot6(int32_t p, const SQxPoint* centre, int32_t a, int32_t b, double d,
                          int32_t t)
    {
        TheStandIn()->lastCentre = centre;
        return Report("DrawEllipse", p, centre, *centre, a, b, d, t);
    }
    virtual int32_t Slot7(int32_t p, const SQxPoint* points, int32_t count, int32_t t)
    {
        // Only the address of the points is reported, so a copy made on the way would show as a
        // different address.
        return Report("DrawPolygon", p, points, count, t);
    }
    virtual int32_t Slot8(uint64_t value1, uint64_t value2, int32_t value3, int32_t value4)
    {
        return Report("DrawString", value1, value2, value3, value4);
    }
};

class Block : public Object {
public:
    using Object::Object;

    virtual void Slot3(SQxMemLock* descriptor)
    {
        // Reported before the descriptor is written, so a callback may still change what Lock
        // yields.
        Report("Lock");
        *descriptor = TheStandIn()->lock.value_or(*descriptor);
    }
    virtual void Slot4() { Report("Unlock"); }
};

Factory theFactory("factory");
Graphics theGraphics("graphics");
Block theBlock("block");

} // namespace

bool QxCreateImageFactory(IQxImageFactory** ppIImageFactory)
{
    Report("QxCreateImageFactory");
    Store(TheStandIn()->storesFactory, &theFactory, ppIImageFactory);
    return TheStandIn()->createResult;
}

bool QxCreateGraphics(IQxImage* pIImage, IQxGraphics** ppIGraphics)
{
    // Compares plain addresses, because Object and IQxImage are unrelated types. The journal then
    // reads "QxCreateGraphics(image)" only if the image from CreateImage came back.
    const bool isTheImage = static_cast<void*>(pIImage) == &theImage;
    Report("QxCreateGraphics", isTheImage ? "image" : "something else");
    Store(TheStandIn()->storesGraphics, &theGraphics, ppIGraphics);
    return TheStandIn()->createResult;
}

int QxImageUtils::EncodeImage(EQxRuImageCompress kind, SQxRuImageData* image,
                              IQxMemBlock** ppIMemBlock)
{
    const int32_t status = Report("EncodeImage", kind, image);
    // The block is handed out whatever the status is, so a failing encoder can still leave one to
    // release.
    Store(TheStandIn()->storesBlock, &theBlock, ppIMemBlock);
    return status;
}

int QxImageUtils::SaveImage(const char* path, const SQxRuImageData* image)
{
    return Report("SaveImage", Text(path), image);
}

int QxImageUtils::SaveScaleImage(const char* path, SQxRuImageData* image,
                                 SQxVideoResolution* resolution)
{
    return Report("SaveScaleImage", Text(path), image, resolution);
}

void QxImageUtils::ShowImage(const char* text, const SQxRuImageData* image)
{
    Report("ShowImage", Text(text), image);
}
