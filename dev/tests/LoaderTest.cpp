// The delivered DLL as the system's loader sees it. This program links neither it nor the stand-in.

#include <gtest/gtest.h>
#include <memory>
#include <type_traits>
#include <windows.h>

#include <psapi.h>

namespace {

using Module = std::unique_ptr<std::remove_pointer_t<HMODULE>, decltype(&FreeLibrary)>;

// Imports are looked for beside the DLL and in the system folder only, so the stand-in beside this
// program counts only if it is loaded already.
Module LoadDll()
{
    char path[4096] = {};
    SearchPathA(nullptr, QXRU_DLL_NAME, nullptr, sizeof path, path, nullptr);
    EXPECT_STRNE(path, "") << "the DLL itself is missing";
    const DWORD search = LOAD_LIBRARY_SEARCH_DLL_LOAD_DIR | LOAD_LIBRARY_SEARCH_SYSTEM32;
    return {LoadLibraryExA(path, nullptr, search), FreeLibrary};
}

Module LoadStandIn()
{
    return {LoadLibraryA(STAND_IN_NAME), FreeLibrary};
}

TEST(Loader, LoadsTheDllOnlyWithItsSibling)
{
    const Module alone = LoadDll();
    const DWORD error = GetLastError();
    EXPECT_EQ(alone, nullptr);
    EXPECT_EQ(error, DWORD{ERROR_MOD_NOT_FOUND});

    const Module standIn = LoadStandIn();
    EXPECT_NE(LoadDll(), nullptr);
    EXPECT_EQ(GetModuleHandleA(QXRU_DLL_NAME), nullptr) << "it did not unload";
}

TEST(Loader, TheEntryPointAcceptsEveryReason)
{
    const Module standIn = LoadStandIn();
    const Module dll = LoadDll();
    ASSERT_NE(dll, nullptr);
    MODULEINFO info = {};
    ASSERT_TRUE(GetModuleInformation(GetCurrentProcess(), dll.get(), &info, sizeof info));

    const auto entry = reinterpret_cast<BOOL(WINAPI*)(HINSTANCE, DWORD, LPVOID)>(info.EntryPoint);
    for (const DWORD reason : {0U, 1U, 2U, 3U, 4U, 0xFFFFFFFFU}) {
        EXPECT_EQ(entry(dll.get(), reason, nullptr), TRUE) << reason;
        EXPECT_EQ(entry(nullptr, reason, &info), TRUE) << reason;
    }
}

} // namespace
