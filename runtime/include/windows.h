// The few Windows declarations that the library and its runtime use.
#pragma once

#include <stddef.h>

#define WINAPI __stdcall
#define TRUE 1

using BOOL = int;
using DWORD = unsigned long;
using LPVOID = void*;
using HANDLE = void*;
using HINSTANCE = void*;

// noexcept spares the allocation operators a terminate handler, which this runtime lacks.
extern "C" {
__declspec(dllimport) HANDLE WINAPI GetProcessHeap() noexcept;
__declspec(dllimport) LPVOID WINAPI HeapAlloc(HANDLE heap, DWORD flags, size_t size) noexcept;
__declspec(dllimport) BOOL WINAPI HeapFree(HANDLE heap, DWORD flags, LPVOID memory) noexcept;
}
