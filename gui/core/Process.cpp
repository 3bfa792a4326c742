#include "Process.h"

#include "Application.h"
#include "rules/ProgramName.h"

#include <cstdio>
#include <cstdlib>

#ifndef _WIN32
#include <cerrno>
#include <fcntl.h>
#include <unistd.h>
#endif
#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace gui {

void openClosedStandardDescriptors()
{
#ifndef _WIN32
    for (int descriptor = 0; descriptor <= 2; ++descriptor) {
        if (fcntl(descriptor, F_GETFD) != -1 || errno != EBADF) continue;
        // The lowest free number is this one, as those below it are open by now.
        const int opened = open("/dev/null", O_RDWR);
        if (opened >= 0 && opened != descriptor) {
            dup2(opened, descriptor);
            close(opened);
        }
    }
#endif
}

void keepOneHeap()
{
#ifdef __GLIBC__
    mallopt(M_ARENA_MAX, 1);
#endif
}

std::string programName()
{
#ifdef __linux__
    return rules::textForOneLine(rules::executableFileName());
#else
    return Application->Title();
#endif
}

BoundedEnd::BoundedEnd(int status, std::chrono::milliseconds within)
    : watchdog_([this, status, within] {
          std::unique_lock lock(mutex_);
          if (finished_.wait_for(lock, within, [this] { return done_; })) return;
          std::fflush(nullptr);
          std::_Exit(status);
      })
{
}

BoundedEnd::~BoundedEnd()
{
    {
        const std::lock_guard lock(mutex_);
        done_ = true;
    }
    finished_.notify_one();
    watchdog_.join();
}

}  // namespace gui
