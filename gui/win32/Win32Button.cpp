// The push button on the system's BUTTON: the system draws its face and caption, and the library
// its focus rectangle, around the caption's letters.

#include "Win32AccessibleSource.h"
#include "Win32Controls.h"
#include "Win32Focusable.h"

#include <commctrl.h>
#include <oleacc.h>

namespace gui::win32 {
namespace {

// Where a button's one line of caption, in the font in dc, leaves ink: the line centred in the
// button, and in it each letter's black box, which may reach above the line or below it. Where the
// room left around the line is odd, the button may round its centre either way: the letters may lie
// a pixel further right or lower. A font without outlines (a bitmap face) draws within its line.
RECT captionInk(HDC dc, const RECT& button, const std::wstring& caption)
{
    SIZE line{};
    GetTextExtentPoint32W(dc, caption.c_str(), static_cast<int>(caption.size()), &line);
    TEXTMETRICW metrics{};
    GetTextMetricsW(dc, &metrics);
    const SIZE room{button.right - button.left - line.cx, button.bottom - button.top - line.cy};
    const POINT origin{button.left + room.cx / 2, button.top + room.cy / 2};
    const RECT wholeLine{origin.x, origin.y, origin.x + line.cx, origin.y + line.cy};
    const LONG baseline = origin.y + metrics.tmAscent;
    constexpr MAT2 identity{{0, 1}, {0, 0}, {0, 0}, {0, 1}};
    RECT ink{};
    LONG pen = origin.x;
    for (const wchar_t letter : caption) {
        GLYPHMETRICS glyph{};
        if (GetGlyphOutlineW(dc, letter, GGO_METRICS, &glyph, 0, nullptr, &identity) == GDI_ERROR) return wholeLine;
        const RECT box{pen + glyph.gmptGlyphOrigin.x, baseline - glyph.gmptGlyphOrigin.y,
                       pen + glyph.gmptGlyphOrigin.x + static_cast<LONG>(glyph.gmBlackBoxX),
                       baseline - glyph.gmptGlyphOrigin.y + static_cast<LONG>(glyph.gmBlackBoxY)};
        if (letter != L' ') UnionRect(&ink, &ink, &box);
        pen += glyph.gmCellIncX;
    }
    RECT shown = IsRectEmpty(&ink) ? wholeLine : ink;  // a caption of spaces, or none
    shown.right += room.cx % 2;
    shown.bottom += room.cy % 2;
    return shown;
}

class Win32Button : public Win32Focusable<platform::NativeControl, platform::ButtonEvents>, public AccessibleSource {
public:
    Win32Button(const Win32Window& form, platform::ButtonEvents& events, const platform::InitialState& state)
        : Win32Focusable(createChild(form, L"BUTTON", WS_TABSTOP | BS_PUSHBUTTON, state), state, events)
    {
    }
    // However it was pressed: the mouse, the space bar, or assistive technology's default action.
    void commanded(WORD code) override
    {
        if (code == BN_CLICKED) events().nativeClick();
    }
    long accessibleRole() const override { return ROLE_SYSTEM_PUSHBUTTON; }
    // Where the system has no word of its own, in the user's language, for a button's press.
    std::optional<std::wstring> defaultAction() const override { return L"Press"; }
    // Carried out once the call has returned, as the press of a key or the mouse would be.
    void doDefaultAction() override { PostMessageW(hwnd(), pressMessage, 0, 0); }

    // The button draws its face and caption; the focus rectangle is ours, around the caption's
    // letters, where the system's, a fixed distance inside the edge, would run through a caption
    // that fills the button (a letter's tail below the line, in a font as tall as the button).
    LRESULT notified(const NMHDR& header) override
    {
        if (header.code != NM_CUSTOMDRAW) return 0;
        const auto& drawing = reinterpret_cast<const NMCUSTOMDRAW&>(header);
        if (drawing.dwDrawStage == CDDS_PREPAINT) return CDRF_SKIPPOSTPAINT | CDRF_NOTIFYPOSTPAINT;
        if (drawing.dwDrawStage == CDDS_POSTPAINT && (drawing.uItemState & CDIS_FOCUS) != 0 &&
            (SendMessageW(hwnd(), WM_QUERYUISTATE, 0, 0) & UISF_HIDEFOCUS) == 0)
            drawFocusAroundCaption(drawing.hdc, drawing.rc);
        return CDRF_DODEFAULT;
    }

protected:
    LRESULT handle(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == pressMessage) {
            events().nativeClick();
            return 0;
        }
        if (message == WM_GETOBJECT)
            if (const LRESULT answer = answerAccessibleObject(hwnd(), wParam, lParam)) return answer;
        return Win32Focusable::handle(message, wParam, lParam);
    }

private:
    // Just outside the caption's letters, within the button. DrawFocusRect draws inward from the
    // rectangle's edge, as wide and as high as the user set the focus rectangle's lines
    // (SPI_GETFOCUSBORDERWIDTH and SPI_GETFOCUSBORDERHEIGHT; https://learn.microsoft.com/windows/
    // win32/api/winuser/nf-winuser-drawfocusrect): the rectangle lies that far out from the letters.
    void drawFocusAroundCaption(HDC dc, const RECT& button) const
    {
        const HGDIOBJ previous = SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(hwnd(), WM_GETFONT, 0, 0)));
        RECT around = captionInk(dc, button, windowText(hwnd()));
        SelectObject(dc, previous);
        UINT lineWidth = 1, lineHeight = 1;
        SystemParametersInfoW(SPI_GETFOCUSBORDERWIDTH, 0, &lineWidth, 0);
        SystemParametersInfoW(SPI_GETFOCUSBORDERHEIGHT, 0, &lineHeight, 0);
        InflateRect(&around, static_cast<int>(lineWidth), static_cast<int>(lineHeight));
        IntersectRect(&around, &around, &button);
        DrawFocusRect(dc, &around);
    }

    // The press that assistive technology asked for.
    static constexpr UINT pressMessage = WM_APP;
};

}  // namespace

std::unique_ptr<platform::NativeControl> makeButton(const Win32Window& form, platform::ButtonEvents& events,
                                                    const platform::InitialState& state)
{
    return std::make_unique<Win32Button>(form, events, state);
}

}  // namespace gui::win32
