#include "Process.h"

#include <cstdio>
#include <cstdlib>

namespace gui::system {

void endAtOnce()
{
    std::fflush(nullptr);
    std::_Exit(EXIT_FAILURE);
}

}  // namespace gui::system
