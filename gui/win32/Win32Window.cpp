#include "Win32Window.h"

#include "Win32Guard.h"

#include <string>
#include <unordered_map>

namespace gui::win32 {
namespace {

// The library's windows by their handles. Kept in the program's own memory, where no other
// program can read an object's address or name a window of its own as one of the library's.
std::unordered_map<HWND, Win32Window*>& libraryWindows()
{
    static std::unordered_map<HWND, Win32Window*> windows;
    return windows;
}

// The procedure that each subclassed control had before the library's, by its handle, until the
// control is destroyed: its last messages may come after its library control has gone.
std::unordered_map<HWND, WNDPROC>& originalProcedures()
{
    static std::unordered_map<HWND, WNDPROC> procedures;
    return procedures;
}

// To the procedure that the window had before the library's; a form's is the system's default. A
// control's last message takes its entry along.
LRESULT passOn(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    auto& originals = originalProcedures();
    const auto found = originals.find(hwnd);
    if (found == originals.end()) return DefWindowProcW(hwnd, message, wParam, lParam);
    const WNDPROC original = found->second;
    if (message == WM_NCDESTROY) originals.erase(found);
    return CallWindowProcW(original, hwnd, message, wParam, lParam);
}

// Why the system refused what it was asked, in its own words.
std::string systemReason(DWORD error)
{
    wchar_t* text = nullptr;
    const DWORD length = FormatMessageW(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, error, 0,
        reinterpret_cast<wchar_t*>(&text), 0, nullptr);
    std::wstring reason = length != 0 ? std::wstring(text, length) : L"error " + std::to_wstring(error);
    LocalFree(text);
    reason.erase(reason.find_last_not_of(L"\r\n. ") + 1);
    return toUtf8(reason);
}

}  // namespace

// Without a window system to show it on (under Wine with no X display, for one) no window can be
// made: the program says why and ends, rather than waiting for the messages of a window that is not
// there. The system's error box cannot show there either; cannotStart writes to stderr.
void cannotMakeWindow(const char* what)
{
    const DWORD error = GetLastError();
    host->cannotStart(std::string("cannot make ") + what + ": " +
                          (error != 0 ? systemReason(error) : "the window system gave no reason; is a display there?"));
}

std::wstring windowText(HWND window)
{
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
    text.resize(static_cast<std::size_t>(GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
    return text;
}

HWND createWindow(const wchar_t* windowClass, DWORD style, DWORD extendedStyle, const platform::InitialState& state,
                  HWND parent, const char* what)
{
    const platform::Rect& bounds = state.bounds;
    HWND window = CreateWindowExW(extendedStyle, windowClass, toWide(state.text).c_str(), style, bounds.left,
                                  bounds.top, bounds.width, bounds.height, parent, nullptr, GetModuleHandleW(nullptr),
                                  nullptr);
    if (window == nullptr) cannotMakeWindow(what);
    return window;
}

Win32Window::Win32Window(HWND hwnd, const platform::InitialState& state) : hwnd_(hwnd)
{
    libraryWindows()[hwnd_] = this;
    useFont(state.font, FALSE);
    useBackground(state.color.value_or(background_));
}

Win32Window::Win32Window(HWND hwnd) : hwnd_(hwnd)
{
    libraryWindows()[hwnd_] = this;
}

Win32Window::~Win32Window()
{
    // The messages of its destruction go to the system alone: the library's control is going.
    libraryWindows().erase(hwnd_);
    DestroyWindow(hwnd_);
    if (font_ != nullptr) DeleteObject(font_);
    if (brush_ != nullptr) DeleteObject(brush_);
}

Win32Window* Win32Window::from(HWND hwnd)
{
    const auto found = libraryWindows().find(hwnd);
    return found != libraryWindows().end() ? found->second : nullptr;
}

LRESULT CALLBACK Win32Window::procedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    return guarded(LRESULT{0}, [&] {
        if (Win32Window* window = from(hwnd)) return window->handle(message, wParam, lParam);
        return passOn(hwnd, message, wParam, lParam);
    });
}

LRESULT Win32Window::handle(UINT message, WPARAM wParam, LPARAM lParam)
{
    return callOriginal(message, wParam, lParam);
}

// A window made right after the label is there already.
void Win32Window::placeAfter(HWND label)
{
    if (GetWindow(label, GW_HWNDNEXT) == hwnd_) return;
    SetWindowPos(hwnd_, label, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

// The control's procedure is replaced, and the one it had is called for what the library passes
// on. The library stays in the chain until the control is destroyed, passing on even the messages
// that come after its library control has gone; so whoever subclassed the control after it, by
// replacing the procedure or through the common controls' chain, keeps its place, as the library
// never restores a procedure over theirs. (SetWindowSubclass would look its chain up in a window
// property for every message, a round trip to the server under Wine.) A control that the library
// cannot take the messages of would not work as the library's: that ends the program as a window
// that cannot be made does.
void Win32Window::subclass()
{
    const auto original = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrW(hwnd_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&Win32Window::procedure)));
    if (original == nullptr) cannotMakeWindow("a control take the library's messages");
    originalProcedures()[hwnd_] = original;
}

LRESULT Win32Window::callOriginal(UINT message, WPARAM wParam, LPARAM lParam)
{
    return passOn(hwnd_, message, wParam, lParam);
}

void Win32Window::showFont(const platform::FontSpec& wanted)
{
    useFont(wanted, TRUE);
    InvalidateRect(hwnd_, nullptr, TRUE);
}

void Win32Window::useFont(const platform::FontSpec& wanted, BOOL redraw)
{
    HFONT font = createFont(wanted);
    SendMessageW(hwnd_, WM_SETFONT, reinterpret_cast<WPARAM>(font), redraw);
    if (font_ != nullptr) DeleteObject(font_);
    font_ = font;
    textColor_ = wanted.color;
}

HBRUSH Win32Window::backgroundBrush() const
{
    // Asked for each time: the system may make its brush of a colour anew when the colour changes.
    if (const auto index = systemColorIndex(background_)) return GetSysColorBrush(*index);
    return brush_;
}

void Win32Window::showBackground(platform::Color color)
{
    useBackground(color);
    InvalidateRect(hwnd_, nullptr, TRUE);
}

void Win32Window::useBackground(platform::Color color)
{
    if (brush_ != nullptr) DeleteObject(brush_);
    brush_ = systemColorIndex(color) ? nullptr : CreateSolidBrush(toColorRef(color));
    background_ = color;
}

}  // namespace gui::win32
