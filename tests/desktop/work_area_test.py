#!/usr/bin/python3
"""The window opens within the work area, the screen less what a desktop's panel reserves: under a
panel along the top, the window laid out at 192, 81 is moved down so that its frame's top edge is
the work area's, and stays where it was laid out across.

    work_area_test.py PROGRAM PANEL      (on a private display with a window manager)

PANEL is the program that puts up the panel (panel.c).
"""

import re
import subprocess
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[1] / "support"))
from window_driver import (  # noqa: E402  (found through the path above)
    FORM_LEFT, Failure, frame_window, geometry, poll, poll_for, run, wait_for_window)

PANEL_HEIGHT = 120


def work_area():
    """Left, top, width and height of the work area, as the window manager tells it."""
    numbers = [int(n) for n in re.findall(r"-?\d+", run("xprop", "-root", "_NET_WORKAREA").partition("=")[2])]
    return tuple(numbers[:4])


def main():
    program, panel_program = sys.argv[1:3]
    panel = subprocess.Popen([panel_program, str(PANEL_HEIGHT)], stdout=subprocess.DEVNULL)
    process = None
    try:
        area = poll(lambda: work_area() if work_area()[1] == PANEL_HEIGHT else None)
        if area is None:
            raise Failure(f"the window manager left the panel in the work area: {work_area()}")
        process = subprocess.Popen([program])
        window = wait_for_window(process, 20)
        # The program places its frame again once the window manager's frame is known.
        corner = poll_for((FORM_LEFT, area[1]), lambda: geometry(frame_window(window))[:2])
        if corner != (FORM_LEFT, area[1]):
            raise Failure(f"the frame's top left corner is at {corner} on the work area {area}")
        print(f"ok: the frame's top left corner is at {corner}, below the panel")
        return 0
    except Failure as failure:
        print(f"FAILED: {failure}")
        return 1
    finally:
        for started in (process, panel):
            if started is not None:
                started.terminate()
                started.wait(10)


if __name__ == "__main__":
    sys.exit(main())
