#!/usr/bin/python3
"""A window that the user moved stays where it is as the window manager's frame around it changes:
here another program asks the window manager to draw it without decorations, then with them again
(DECORATIONS is the program that asks, decorations.c). The program learns of the new frame as the
window next moves, and lays its client area out inside that frame; the window stays where it was
moved to, and does not go back to where it opened.

    frame_change_test.py PROGRAM DECORATIONS      (on a private display with openbox)
"""

import subprocess
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[1] / "support"))
from window_driver import (  # noqa: E402  (found through the path above)
    FORM_LEFT, FORM_TOP, Failure, frame_extents, frame_window, geometry, poll, poll_for, run, wait_for_window,
    xdotool)


def moved_and_laid_out_again(window, client_corner, size_before):
    """Moves the client area's top left corner to a point, as the user drags the window there, and
    waits for the program to lay the window out again in its new frame; the client area's place
    and size then."""
    xdotool("windowmove", window, *client_corner)
    laid_out = poll(lambda: geometry(window) if geometry(window)[2:] != size_before else None)
    if laid_out is None:
        raise Failure(f"the client area kept its size {size_before} in the new frame")
    return laid_out


def main():
    program, decorations = sys.argv[1:3]
    process = subprocess.Popen([program])
    try:
        window = wait_for_window(process, 20)
        extents = poll(lambda: frame_extents(window) if frame_extents(window) not in (None, (0, 0, 0, 0)) else None)
        corner = poll_for((FORM_LEFT, FORM_TOP), lambda: geometry(frame_window(window))[:2])
        if extents is None or corner != (FORM_LEFT, FORM_TOP):
            raise Failure(f"the window opened with its frame ({extents}) at {corner}")
        framed = geometry(window)[2:]

        xdotool("windowmove", window, 600, 400)
        if poll_for((600, 400), lambda: geometry(window)[:2]) != (600, 400):
            raise Failure(f"the window did not move: it is at {geometry(window)}")
        run(decorations, window, "off")
        if poll_for((0, 0, 0, 0), lambda: frame_extents(window)) != (0, 0, 0, 0):
            raise Failure(f"the window manager kept the frame {frame_extents(window)}")
        bare = moved_and_laid_out_again(window, (700, 500), framed)
        if bare[:2] != (700, 500):
            raise Failure(f"without its frame, the window moved to 700, 500 went to {bare[:2]}")

        run(decorations, window, "on")
        if poll_for(extents, lambda: frame_extents(window)) != extents:
            raise Failure(f"the window manager drew the frame {frame_extents(window)}, not {extents} again")
        again = moved_and_laid_out_again(window, (650, 450), bare[2:])
        if again[:2] != (650, 450) or again[2:] != framed:
            raise Failure(f"in its frame again, the window moved to 650, 450 is at {again}, not of size {framed}")
        print(f"ok: the window stayed where it was moved, {bare} without its frame and {again} in it")
        return 0
    except Failure as failure:
        print(f"FAILED: {failure}")
        return 1
    finally:
        process.terminate()
        process.wait(10)


if __name__ == "__main__":
    sys.exit(main())
