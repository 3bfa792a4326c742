#pragma once

#include <windows.h>

#include <oleacc.h>

#include <string>

namespace gui::win32 {

// A field whose new texts assistive tools read out as they come, though it has no focus: a live
// region that tells of a change politely, once the tool has finished what it is saying.
class LiveRegion {
public:
    explicit LiveRegion(HWND window);
    ~LiveRegion();
    LiveRegion(const LiveRegion&) = delete;
    LiveRegion& operator=(const LiveRegion&) = delete;

    void announce(const std::wstring& text) const;

private:
    HWND window_;
    IAccPropServices* annotating_ = nullptr;
};

}  // namespace gui::win32
