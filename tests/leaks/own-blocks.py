"""Reads a valgrind memcheck XML report: prints every error, every lost block, and every block still
allocated at exit whose allocation came straight from the program's own code (the first caller of
the allocator lies in the program's binary); exits 1 where there is any."""

import sys
import xml.etree.ElementTree as ElementTree

LOST = ("Leak_DefinitelyLost", "Leak_IndirectlyLost")
ALLOCATORS = ("malloc", "calloc", "realloc", "memalign", "posix_memalign", "aligned_alloc", "operator new")


def describe(error, frames):
    calls = " <- ".join(frame.findtext("fn") or frame.findtext("obj") or "?" for frame in frames[:8])
    text = error.findtext("what") or error.find("xwhat").findtext("text")
    return f"{error.findtext('kind')}: {text}\n    {calls}"


def main(report_path, program):
    found = []
    for error in ElementTree.parse(report_path).getroot().iter("error"):
        frames = error.find("stack").findall("frame")
        if not error.findtext("kind").startswith("Leak_"):
            found.append(describe(error, frames))
            continue
        # A lost block is an error wherever it was allocated (valgrind then exits with 99 too);
        # one still reachable counts only where the program's own code allocated it.
        if error.findtext("kind") in LOST:
            found.append(describe(error, frames))
            continue
        callers = [f for f in frames if not (f.findtext("fn") or "").startswith(ALLOCATORS)]
        if callers and callers[0].findtext("obj") == program:
            found.append(describe(error, frames))
    for line in found:
        print(line)
    if found:
        print(f"{len(found)} reports: memory errors, lost blocks, or the program's own memory left")
        return 1
    print("no memory error, and nothing of the program's own left at exit")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1], sys.argv[2]))
