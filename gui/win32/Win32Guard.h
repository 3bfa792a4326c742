#pragma once

// No C++ exception may unwind through the system's code that calls a window procedure: whatever
// escapes the program's handling of a message goes to the library, which shows it, and the
// message loop goes on.

#include "platform/Platform.h"

#include <exception>

namespace gui::win32 {

// What the library does for the backend, given as the platform is made.
inline platform::Host* host = nullptr;

// What work gives, or fallback where an exception escaped it.
template <class Result, class Work>
Result guarded(Result fallback, Work&& work) noexcept
{
    try {
        return work();
    } catch (...) {
        host->reportException(std::current_exception());
        return fallback;
    }
}

}  // namespace gui::win32
