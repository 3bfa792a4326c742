// A control whose messages the library cannot take (its procedure not replaced, as for want of
// memory) ends the program as a window that cannot be made does: it says why and exits with 1,
// rather than leaving a control that would not work as the library's. SetWindowLongPtrW is made to
// fail by pointing this program's import of it at a replacement.

#include "Unit1.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <cstring>

namespace {

LONG_PTR WINAPI refusedReplacement(HWND, int, LONG_PTR)
{
    SetLastError(ERROR_NOT_ENOUGH_MEMORY);
    return 0;
}

// Points this program's import of the function of that library at the replacement.
bool replaceImport(const char* library, const char* function, const void* replacement)
{
    auto* const base = reinterpret_cast<BYTE*>(GetModuleHandleW(nullptr));
    const auto* const dos = reinterpret_cast<const IMAGE_DOS_HEADER*>(base);
    const auto* const headers = reinterpret_cast<const IMAGE_NT_HEADERS*>(base + dos->e_lfanew);
    const IMAGE_DATA_DIRECTORY& imports = headers->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT];
    for (auto* module = reinterpret_cast<const IMAGE_IMPORT_DESCRIPTOR*>(base + imports.VirtualAddress);
         module->Name != 0; ++module) {
        if (lstrcmpiA(reinterpret_cast<const char*>(base + module->Name), library) != 0) continue;
        auto* name = reinterpret_cast<const IMAGE_THUNK_DATA*>(base + module->OriginalFirstThunk);
        auto* address = reinterpret_cast<IMAGE_THUNK_DATA*>(base + module->FirstThunk);
        for (; name->u1.AddressOfData != 0; ++name, ++address) {
            if (IMAGE_SNAP_BY_ORDINAL(name->u1.Ordinal)) continue;
            const auto* named = reinterpret_cast<const IMAGE_IMPORT_BY_NAME*>(base + name->u1.AddressOfData);
            if (std::strcmp(reinterpret_cast<const char*>(named->Name), function) != 0) continue;
            DWORD was = 0;
            VirtualProtect(&address->u1.Function, sizeof address->u1.Function, PAGE_READWRITE, &was);
            address->u1.Function = reinterpret_cast<ULONG_PTR>(replacement);
            VirtualProtect(&address->u1.Function, sizeof address->u1.Function, was, &was);
            return true;
        }
    }
    return false;
}

TEST(SubclassFailure, EndsTheProgramSayingWhyWithExitCode1)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            if (!replaceImport("user32.dll", "SetWindowLongPtrW", reinterpret_cast<const void*>(&refusedReplacement)))
                std::_Exit(2);
            gui::Application->CreateForm(Form1);
            std::_Exit(0);
        },
        testing::ExitedWithCode(1), "cannot make a control take the library's messages: .+");
}

}  // namespace
