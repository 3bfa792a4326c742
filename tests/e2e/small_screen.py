#!/usr/bin/env python3
"""Dezovo's window on screens of three sizes, each a private virtual display with a window manager:
where the window's frame fits, it opens where it was laid out, at 192, 81; where it would leave
the screen's work area, it is moved, and not resized, so that all of it shows.

    small_screen.py [--own-frame LEFT,RIGHT,TOP,BOTTOM] [--screens KIND,...] [--after COMMAND] PROGRAM [ARG...]

PROGRAM [ARG...] and --own-frame are as for dezovo_e2e.py; --screens chooses among the kinds of
screen below (fits, overhangs, larger), all of them unless given; --after gives a command that runs
on each screen once the program has ended, before the screen goes, to end what the program left
running there (Wine's processes, which would complain of the lost display). Prints one TAP line
per check and exits non-zero if any failed.
"""

import argparse
import os
import re
import shlex
import subprocess
import sys

import dezovo_e2e as e2e

# The screen's size, and where the frame goes on it: laid out (192, 81) where the frame fits; its
# right and bottom edges on the work area's where it would overhang them; the work area's top left
# corner where the frame is larger than the work area.
SCREENS = (("1280x1024", "fits"), ("400x300", "overhangs"), ("200x150", "larger"))


def work_area():
    """Left, top, width and height of the work area, as the window manager tells it."""
    text = e2e.run("xprop", "-root", "_NET_WORKAREA")
    numbers = [int(n) for n in re.findall(r"-?\d+", text.partition("=")[2])]
    return tuple(numbers[:4])


def expected_frame_size(extents, own):
    """The frame's outer size, the same on every screen: the layout's, scaled as the program scales it."""
    left, right, top, bottom = (outer + inner for outer, inner in zip(extents, own))
    return (e2e.scaled(e2e.FORM_OUTER_WIDTH - (left + right)) + left + right,
            e2e.scaled(e2e.FORM_OUTER_HEIGHT - (top + bottom)) + top + bottom)


def check_on_this_screen(kind, command, own_frame, after, report):
    program = e2e.Program(command, own_frame)
    try:
        extents = e2e.poll(lambda: e2e.frame_extents(program.window))
        if extents is None:
            raise e2e.Failure("the window manager set no frame extents")
        width, height = expected_frame_size(extents, own_frame)
        area_left, area_top, area_width, area_height = work_area()
        left, top = {
            "fits": (e2e.FORM_LEFT, e2e.FORM_TOP),
            "overhangs": (area_left + area_width - width, area_top + area_height - height),
            "larger": (area_left, area_top),
        }[kind]
        # The program places its frame again once the window manager's frame is known.
        frame = e2e.poll_for((left, top, width, height), lambda: e2e.geometry(e2e.frame_window(program.window)))
        report.check(f"{kind}: the frame on a work area of {area_width}x{area_height} at {area_left},{area_top}",
                     frame, (left, top, width, height))
    finally:
        program.stop()
        if after:
            subprocess.run(shlex.split(after), timeout=60)


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--own-frame", type=e2e.frame_widths, default=(0, 0, 0, 0), metavar="LEFT,RIGHT,TOP,BOTTOM")
    kinds = [kind for _, kind in SCREENS]
    parser.add_argument("--screens", type=lambda text: text.split(","), default=kinds, metavar="KIND,...")
    parser.add_argument("--after", default="", metavar="COMMAND")
    parser.add_argument("--on-this-screen", choices=kinds, help=argparse.SUPPRESS)
    parser.add_argument("command", nargs=argparse.REMAINDER)
    options = parser.parse_args()
    if not options.command:
        parser.error("give the command that starts the program")

    if options.on_this_screen:
        report = e2e.Report(None)
        try:
            check_on_this_screen(options.on_this_screen, options.command, options.own_frame, options.after, report)
        except (e2e.Failure, subprocess.SubprocessError, OSError) as error:
            report.error(options.on_this_screen, f"error: {error}")
        return 1 if report.failed else 0

    failed = 0
    screens = [(size, kind) for size, kind in SCREENS if kind in options.screens]
    for size, kind in screens:
        print(f"# a screen of {size}", flush=True)
        environment = dict(os.environ, WITH_DISPLAY_SCREEN=size)
        own = ",".join(str(width) for width in options.own_frame)
        code = subprocess.run([str(e2e.WITH_DISPLAY), sys.executable, __file__, "--on-this-screen", kind,
                               "--own-frame", own, "--after", options.after, *options.command],
                              env=environment, timeout=120).returncode
        failed += code != 0
    print(f"# {len(screens)} screens, {failed} failing", flush=True)
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
