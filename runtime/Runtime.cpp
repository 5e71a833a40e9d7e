// The least of a C++ runtime that the library needs, for a toolchain that brings none.
// Whatever else the sources come to need shows as an undefined symbol at link time.

#include <cstring>
#include <new>
#include <windows.h>

// ---- Start-up ----------------------------------------------------------------------------------

extern "C" BOOL WINAPI DllMain(HINSTANCE module, DWORD reason, LPVOID reserved);

// NOLINTBEGIN(bugprone-reserved-identifier): the toolchain asks for these two by name.

// The module's entry point. This runtime has no attach or detach work of its own.
extern "C" BOOL WINAPI _DllMainCRTStartup(HINSTANCE module, DWORD reason, LPVOID reserved)
{
    return DllMain(module, reason, reserved);
}

// Every object file that uses floating point refers to this; nothing reads it.
extern "C" const int _fltused = 0;

// NOLINTEND(bugprone-reserved-identifier)

// ---- Allocation --------------------------------------------------------------------------------

// HeapAlloc behaves as this form must: null on failure, and a block of its own for a size of zero.
void* operator new(size_t size, const std::nothrow_t& /*tag*/) noexcept
{
    return HeapAlloc(GetProcessHeap(), 0, size);
}

void* operator new[](size_t size, const std::nothrow_t& tag) noexcept
{
    return operator new(size, tag);
}

void operator delete(void* memory) noexcept
{
    HeapFree(GetProcessHeap(), 0, memory);
}

void operator delete(void* memory, size_t /*size*/) noexcept
{
    operator delete(memory);
}

void operator delete[](void* memory) noexcept
{
    operator delete(memory);
}

// ---- Bytes -------------------------------------------------------------------------------------
// The processor's string instructions move whole cache lines, many times faster than a byte loop.
// Nor can the optimiser turn them, as it can a loop, into a call of the function itself.

extern "C" void* memcpy(void* destination, const void* source, size_t count)
{
    void* next = destination;
    asm volatile("rep movsb" : "+D"(next), "+S"(source), "+c"(count) : : "memory");
    return destination;
}

extern "C" void* memset(void* destination, int value, size_t count)
{
    void* next = destination;
    asm volatile("rep stosb" : "+D"(next), "+c"(count) : "a"(value) : "memory");
    return destination;
}
