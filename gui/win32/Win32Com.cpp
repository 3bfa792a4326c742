#include "Win32Com.h"

#include <objbase.h>

namespace gui::win32 {
namespace {

bool asked = false;
bool started = false;

}  // namespace

void startCom()
{
    if (asked) return;
    asked = true;
    started = SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED));
}

void endCom()
{
    if (started) CoUninitialize();
    asked = started = false;
}

}  // namespace gui::win32
