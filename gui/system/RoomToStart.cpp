#include "RoomToStart.h"

#include <cerrno>
#include <cstring>
#include <shared_mutex>
#include <vector>
#include <fcntl.h>
#include <pthread.h>
#include <sys/mman.h>
#include <sys/resource.h>

namespace gui::system {
namespace {

constexpr std::size_t mebibyte = std::size_t{1} << 20;

// Each thread takes a stack of the C library's default size, which follows ulimit -s.
std::size_t threadStackSize()
{
    pthread_attr_t attributes;
    std::size_t size = 8 * mebibyte;
    if (pthread_getattr_default_np(&attributes) == 0) {
        pthread_attr_getstacksize(&attributes, &size);
        pthread_attr_destroy(&attributes);
    }
    return size;
}

// A trial thread waits for the gate that the check holds shut until all of them have started, so
// that they all run at once, as a window system's do.
void* waitAtTheGate(void* gate)
{
    const std::shared_lock open(*static_cast<std::shared_mutex*>(gate));
    return nullptr;
}

// The descriptor numbers that a new descriptor can take are the free ones below the limit;
// counted from 0 until enough are found, so that a high limit costs nothing.
std::optional<std::string> tooFewDescriptors(int needed)
{
    rlimit limit{};
    if (getrlimit(RLIMIT_NOFILE, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY) return std::nullopt;
    int free = 0;
    for (rlim_t number = 0; number < limit.rlim_cur && free < needed; ++number)
        if (fcntl(static_cast<int>(number), F_GETFD) == -1 && errno == EBADF) ++free;
    if (free >= needed) return std::nullopt;
    return "too few file descriptors: the window system needs " + std::to_string(needed) + " free, and the limit of " +
           std::to_string(limit.rlim_cur) + " leaves " + std::to_string(free) + " (ulimit -n)";
}

// A trial reservation, released at once. Writable and private, as the heap and the stacks are, it
// meets every limit that they meet (ulimit -v, ulimit -d, a strict overcommit); untouched, it
// takes no memory.
std::optional<std::string> tooLittleAddressSpace(const RoomToStart& needed)
{
    const std::size_t bytes =
        needed.addressSpaceBesidesStacks + static_cast<std::size_t>(needed.threads) * threadStackSize();
    void* trial = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
    if (trial == MAP_FAILED)
        return "not enough memory: the window system needs " + std::to_string(bytes / mebibyte) +
               " MiB of address space to start, more than the process's limits leave";
    munmap(trial, bytes);
    return std::nullopt;
}

// Trial threads, started together and joined: they meet what the window system's threads meet
// (ulimit -u, the stacks' room).
std::optional<std::string> noThreadCanStart(int needed)
{
    std::shared_mutex gate;
    gate.lock();
    std::vector<pthread_t> started;
    int error = 0;
    while (error == 0 && started.size() < static_cast<std::size_t>(needed)) {
        pthread_t thread{};
        error = pthread_create(&thread, nullptr, waitAtTheGate, &gate);
        if (error == 0) started.push_back(thread);
    }
    gate.unlock();
    for (const pthread_t thread : started) pthread_join(thread, nullptr);
    if (error == 0) return std::nullopt;
    return "cannot start a thread: " + std::string(std::strerror(error)) +
           " (too little memory, or too many processes for the user)";
}

}  // namespace

std::optional<std::string> roomLacking(const RoomToStart& needed)
{
    if (auto reason = tooFewDescriptors(needed.descriptors)) return reason;
    if (auto reason = tooLittleAddressSpace(needed)) return reason;
    return noThreadCanStart(needed.threads);
}

}  // namespace gui::system
