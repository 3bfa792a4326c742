#include "Process.h"

#include <cstdio>
#include <cstdlib>

namespace gui::system {

void endAtOnce()
{
    std::fflush(nullptr);
    std::_Exit(EXIT_FAILURE);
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

}  // namespace gui::system
