#pragma once

// Whether the process has the room that a window system needs to start: where it has too few
// descriptors, too little address space or cannot start a thread, a toolkit may not say so. It
// may abort deep inside, wait for ever for a thread that it could not start, or blame the display.
// Linux only.

#include <cstddef>
#include <optional>
#include <string>

namespace gui::system {

// What a window system takes as it starts, beyond the standard descriptors and what is mapped.
struct RoomToStart {
    int descriptors;
    int threads;
    // The threads' stacks besides, of the C library's default size each, which follows ulimit -s.
    std::size_t addressSpaceBesidesStacks;
};

// The first of these that the process lacks, in plain words, or nothing: free descriptors below
// the limit (ulimit -n), address space (ulimit -v, ulimit -d, a strict overcommit), and threads
// started together (ulimit -u, the stacks' room).
std::optional<std::string> roomLacking(const RoomToStart& needed);

}  // namespace gui::system
