#include "Process.h"

#include "rules/ProgramName.h"

#include <cerrno>
#include <climits>
#include <fcntl.h>
#include <unistd.h>
#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace gui::system {

void openClosedStandardDescriptors()
{
    for (int descriptor = 0; descriptor <= 2; ++descriptor) {
        if (fcntl(descriptor, F_GETFD) != -1 || errno != EBADF) continue;
        // The lowest free number is this one, as those below it are open by now.
        const int opened = open("/dev/null", O_RDWR);
        if (opened >= 0 && opened != descriptor) {
            dup2(opened, descriptor);
            close(opened);
        }
    }
}

// Other C libraries on Linux (musl) keep one heap already.
void keepOneHeap()
{
#ifdef __GLIBC__
    mallopt(M_ARENA_MAX, 1);
#endif
}

// Other C libraries on Linux (musl) keep no such lists.
void mergeFreedMemoryAtOnce()
{
#ifdef __GLIBC__
    mallopt(M_MXFAST, 0);
#endif
}

// The last component of the file that /proc/self/exe links to; argv[0] names it only where /proc
// is not mounted.
std::string executableFileName()
{
    char target[PATH_MAX];
    const ssize_t length = readlink("/proc/self/exe", target, sizeof target);
    if (length > 0) return rules::fileNameOfExecutableLink(std::string_view(target, static_cast<std::size_t>(length)));
    const std::string_view invoked = program_invocation_name;
    return std::string(invoked.substr(invoked.rfind('/') + 1));
}

std::string programName()
{
    return rules::textForOneLine(executableFileName());
}

}  // namespace gui::system
