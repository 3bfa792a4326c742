#include "Process.h"

#include "rules/ApplicationTitle.h"
#include "rules/ProgramName.h"

#include <windows.h>

namespace gui::system {

// The window system's connections on Windows are handles, not descriptors, and the program opens
// no file through the C library: nothing takes a standard descriptor's number.
void openClosedStandardDescriptors() {}

// The C run-time library on Windows keeps one heap for every thread.
void keepOneHeap() {}

// The C run-time library's heap on Windows is the system's, which has no lists to turn off.
void mergeFreedMemoryAtOnce() {}

std::string executableFileName()
{
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
        if (length < path.size()) {
            const std::wstring_view name = std::wstring_view(path).substr(0, length);
            const std::wstring_view file = name.substr(name.find_last_of(L"\\/") + 1);
            const int wide = static_cast<int>(file.size());
            std::string utf8(static_cast<std::size_t>(
                                 WideCharToMultiByte(CP_UTF8, 0, file.data(), wide, nullptr, 0, nullptr, nullptr)),
                             '\0');
            WideCharToMultiByte(CP_UTF8, 0, file.data(), wide, utf8.data(), static_cast<int>(utf8.size()), nullptr,
                                nullptr);
            return utf8;
        }
        path.resize(path.size() * 2);
    }
}

// A program's name on Windows is its title, without the executable's extension.
std::string programName()
{
    return rules::textForOneLine(rules::applicationTitle(executableFileName()));
}

}  // namespace gui::system
