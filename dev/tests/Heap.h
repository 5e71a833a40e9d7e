// Lets a test see, and refuse, the library's allocations and no one else's.
#pragma once

#include <cstddef>

class HeapWatcher {
public:
    // What a granted block is filled with, so that a byte left unwritten shows.
    static constexpr int kDirt = 0xA5;

    // Asked before each allocation; false makes it fail.
    virtual bool MayAllocate(size_t size) = 0;
    virtual void Freed(size_t size) = 0;

protected:
    ~HeapWatcher() = default;
};

// Null stops the watching.
void WatchHeap(HeapWatcher* watcher);
