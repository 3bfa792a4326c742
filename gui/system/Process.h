#pragma once

// What the library does for its process as a whole, before and outside any window: the operating
// system's side of the program. Each system has a file of its own (LinuxProcess.cpp,
// WindowsProcess.cpp), which the build chooses.

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

namespace gui::system {

// Opens each of the standard descriptors 0 to 2 that is closed on /dev/null, so that no file or
// connection the program opens later takes its number and receives what is meant for it.
void openClosedStandardDescriptors();

// Makes the C library keep one heap for all of the process's threads. It would give each thread
// that allocates a heap of its own, for which it reserves 64 MiB of address space: under a limit
// on the address space (ulimit -v), the reservation for one of the toolkit's threads (the display's,
// the accessibility bus's) that just fits would leave too little room to draw the window in, and
// the toolkit crashes painting into the buffer that it could not get. One heap is enough: the
// program's own work runs on one thread, and the toolkit's threads allocate little, each from a
// cache of its own first, so that they hardly ever wait for the heap's lock. Made before the
// first thread starts, as a heap once given stays.
void keepOneHeap();

// Makes the C library merge each small block of memory that is freed with its free neighbours at
// once, as it does larger ones. By default it keeps small freed blocks apart, in lists by size, for
// a block of the same size asked for soon after, and merges all of them in one pass whenever a large
// block is asked for or freed, which the toolkit's start and end do some fifty times: a whole run
// then takes about 0.35 M instructions more. Each thread's own cache of small blocks, which serves
// one asked for again at once, stays.
void mergeFreedMemoryAtOnce();

// The executable's file name as the file system has it, in its raw bytes on Linux and in UTF-8 on
// Windows: whatever name a command started the program under, or none (exec -a).
std::string executableFileName();

// The program's name, with which its messages on stderr begin, made fit for one line: on Linux its
// executable's file name, on Windows the application's title made from it.
std::string programName();

// Ends the process at once with exit code 1, its buffered output written first: no destructor and
// no exit handler runs, for where the window system's state leaves nothing that could be torn down.
[[noreturn]] void endAtOnce();

// A step of the process's end that runs code not the program's own, which may never return: while
// one lives, a thread of its own ends the process with the status given, stdio flushed, once the
// time given has passed.
class BoundedEnd {
public:
    BoundedEnd(int status, std::chrono::milliseconds within);
    ~BoundedEnd();
    BoundedEnd(const BoundedEnd&) = delete;
    BoundedEnd& operator=(const BoundedEnd&) = delete;

private:
    std::mutex mutex_;
    std::condition_variable finished_;
    bool done_ = false;
    std::thread watchdog_;
};

}  // namespace gui::system
