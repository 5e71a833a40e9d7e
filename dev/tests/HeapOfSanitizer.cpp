// Watches the native build through the non-throwing forms of new, which only the library uses.
// The blocks still come from AddressSanitizer, which goes on checking how each is used and freed.

#include "Heap.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <new>
#include <sanitizer/allocator_interface.h>

namespace {

struct Block {
    const volatile void* address;
    size_t size;
};

HeapWatcher* theWatcher = nullptr;
std::array<Block, 8> theBlocks; // Of fixed size, since the free hook must not see it reallocate.

size_t IndexOf(const volatile void* address)
{
    const auto* found = std::find_if(theBlocks.begin(), theBlocks.end(),
                                     [&](const Block& block) { return block.address == address; });
    return static_cast<size_t>(found - theBlocks.begin());
}

void* WatchedNew(size_t size, void* (*allocate)(size_t))
{
    if (theWatcher == nullptr) {
        return allocate(size);
    }
    if (!theWatcher->MayAllocate(size)) {
        return nullptr;
    }
    void* address = std::memset(allocate(size), HeapWatcher::kDirt, size);
    theBlocks.at(IndexOf(nullptr)) = {address, size};
    return address;
}

} // namespace

void* operator new(size_t size, const std::nothrow_t& /*tag*/) noexcept
{
    return WatchedNew(size, operator new);
}

void* operator new[](size_t size, const std::nothrow_t& /*tag*/) noexcept
{
    return WatchedNew(size, operator new[]);
}

void __sanitizer_free_hook(const volatile void* ptr)
{
    const size_t index = IndexOf(ptr);
    if (theWatcher != nullptr && index < theBlocks.size()) {
        theBlocks[index].address = nullptr;
        theWatcher->Freed(theBlocks[index].size);
    }
}

void WatchHeap(HeapWatcher* watcher)
{
    theWatcher = watcher;
    theBlocks = {};
}
