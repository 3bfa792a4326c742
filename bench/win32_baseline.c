/* What a Win32 window itself costs: Dezovo's window built in plain C on the system's controls, with
 * the same five controls, fonts and geometry, the same manifest and icon, and none of the class
 * library. The layout is the form description's (Unit1Layout.h, made from ui/Unit1.form at build
 * time), scaled as the program scales it: by the line of text that the window's font measures
 * against the layout's. Laid out for 96 pixels per inch, the benchmark's screen. */

#include "Unit1Layout.h"

#include <windows.h>

#include <commctrl.h>

enum { buttonId = 1 };

static int measuredLine = Form1_TextHeight;
static HWND arrows;
static HWND resultField;
static HWND firstLabel;
static HWND secondLabel;

static int scaled(int value)
{
    return MulDiv(value, measuredLine, Form1_TextHeight);
}

/* The form description's texts are UTF-8; the system's wide functions take UTF-16. */
static const wchar_t* wide(const char* utf8)
{
    static wchar_t text[64];
    MultiByteToWideChar(CP_UTF8, 0, utf8, -1, text, 64);
    return text;
}

static HFONT createFont(int height, int weight)
{
    return CreateFontW(height, 0, 0, 0, weight, FALSE, FALSE, FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                       CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE, wide(Form1_Font_Name));
}

static int lineHeightOf(HFONT font)
{
    HDC screen = GetDC(NULL);
    HGDIOBJ previous = SelectObject(screen, font);
    TEXTMETRICW metrics;
    GetTextMetricsW(screen, &metrics);
    SelectObject(screen, previous);
    ReleaseDC(NULL, screen);
    return metrics.tmHeight;
}

static HWND createControl(HWND window, DWORD extendedStyle, const wchar_t* windowClass, const char* text,
                          DWORD style, int left, int top, int width, int height, HFONT font)
{
    HWND control = CreateWindowExW(extendedStyle, windowClass, wide(text), WS_CHILD | WS_VISIBLE | style,
                                   scaled(left), scaled(top), scaled(width), scaled(height), window, NULL,
                                   GetModuleHandleW(NULL), NULL);
    SendMessageW(control, WM_SETFONT, (WPARAM)font, FALSE);
    return control;
}

static void computeFactorial(void)
{
    const int n = (int)SendMessageW(arrows, UDM_GETPOS32, 0, 0);
    long long product = 1;
    for (int factor = 2; factor <= n; ++factor) product *= factor;
    wchar_t text[32];
    wsprintfW(text, L"%I64d", product);
    SetWindowTextW(resultField, text);
}

static LRESULT CALLBACK procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_COMMAND:
        if (LOWORD(wParam) == buttonId && HIWORD(wParam) == BN_CLICKED) computeFactorial();
        return 0;
    case WM_CTLCOLORSTATIC:
        if ((HWND)lParam == firstLabel || (HWND)lParam == secondLabel) {
            SetTextColor((HDC)wParam, RGB(0, 128, 0));
            SetBkColor((HDC)wParam, GetSysColor(COLOR_BTNFACE));
            return (LRESULT)GetSysColorBrush(COLOR_BTNFACE);
        }
        break;
    case WM_DESTROY: PostQuitMessage(0); return 0;
    default: break;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

int main(void)
{
    const INITCOMMONCONTROLSEX controls = {sizeof controls, ICC_STANDARD_CLASSES | ICC_UPDOWN_CLASS};
    InitCommonControlsEx(&controls);
    const HINSTANCE program = GetModuleHandleW(NULL);
    WNDCLASSEXW windowClass = {0};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = procedure;
    windowClass.hInstance = program;
    windowClass.hIcon = LoadIconW(program, L"MAINICON");
    windowClass.hCursor = LoadCursorW(NULL, IDC_ARROW);
    windowClass.hbrBackground = (HBRUSH)(COLOR_BTNFACE + 1);
    windowClass.lpszClassName = L"TForm1";
    RegisterClassExW(&windowClass);

    HFONT windowFont = createFont(Form1_Font_Height, FW_NORMAL);
    measuredLine = lineHeightOf(windowFont);
    HFONT captionFont = createFont(scaled(Label1_Font_Height), FW_BOLD);

    /* The client area is the designed outer size less the frame, scaled; the frame goes around it. */
    const DWORD style = WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN;
    RECT frame = {0, 0, 0, 0};
    AdjustWindowRectEx(&frame, style, FALSE, 0);
    const int frameWidth = frame.right - frame.left, frameHeight = frame.bottom - frame.top;
    HWND window = CreateWindowExW(0, L"TForm1", wide(Form1_Caption), style, Form1_Left, Form1_Top,
                                  scaled(Form1_Width - frameWidth) + frameWidth,
                                  scaled(Form1_Height - frameHeight) + frameHeight, NULL, NULL, program, NULL);

    firstLabel = createControl(window, 0, L"Static", Label1_Caption, SS_LEFT, Label1_Left, Label1_Top, Label1_Width,
                               Label1_Height, captionFont);
    secondLabel = createControl(window, 0, L"Static", Label2_Caption, SS_LEFT, Label2_Left, Label2_Top,
                                Label2_Width, Label2_Height, captionFont);
    HWND numberField = createControl(window, WS_EX_CLIENTEDGE, L"Edit", "", WS_TABSTOP | ES_AUTOHSCROLL, SpinEdit1_Left,
                                SpinEdit1_Top, SpinEdit1_Width, SpinEdit1_Height, windowFont);
    /* The arrows, the field's buddy, take its right edge. */
    arrows = CreateWindowExW(0, UPDOWN_CLASSW, L"", WS_CHILD | WS_VISIBLE | UDS_ALIGNRIGHT | UDS_SETBUDDYINT |
                             UDS_ARROWKEYS, 0, 0, 0, 0, window, NULL, program, NULL);
    SendMessageW(arrows, UDM_SETBUDDY, (WPARAM)numberField, 0);
    SendMessageW(arrows, UDM_SETRANGE32, SpinEdit1_MinValue, SpinEdit1_MaxValue);
    SendMessageW(arrows, UDM_SETPOS32, 0, SpinEdit1_Value);
    HWND button = createControl(window, 0, L"Button", Button1_Caption, WS_TABSTOP | BS_PUSHBUTTON, Button1_Left,
                                Button1_Top, Button1_Width, Button1_Height, windowFont);
    SetWindowLongPtrW(button, GWLP_ID, buttonId);
    resultField = createControl(window, WS_EX_CLIENTEDGE, L"Edit", "", WS_TABSTOP | ES_AUTOHSCROLL, Edit1_Left,
                                Edit1_Top, Edit1_Width, Edit1_Height, windowFont);

    ShowWindow(window, SW_SHOWNORMAL);
    UpdateWindow(window);
    SetFocus(numberField);
    MSG message;
    while (GetMessageW(&message, NULL, 0, 0) > 0) {
        if (IsDialogMessageW(window, &message)) continue;
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    DeleteObject(captionFont);
    DeleteObject(windowFont);
    return (int)message.wParam;
}
