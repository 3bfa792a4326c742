#!/usr/bin/env python3
"""Dezovo used as a person uses it: keys and mouse clicks sent to its window, results read back
through the clipboard, beeps counted as the display's bells.

    dezovo_e2e.py --bellcount PATH [--screenshot-on-failure FILE]
                  [--own-frame LEFT,RIGHT,TOP,BOTTOM] PROGRAM [ARG...]

PROGRAM [ARG...] is the command that starts the program: the built executable, or another
build through its runner (e.g. `wine64 dezovo.exe`). The test runs on a private virtual display
with a window manager; started anywhere else, it starts one for itself first. It prints one TAP
line per check and exits non-zero if any check failed.

--own-frame is for a program whose window system draws the window's frame itself, inside the X
window that it shows, where no X property tells the frame's widths: Wine does so when its X11
driver is set not to let the window manager decorate (Decorated=N). The caller, who set that up,
gives the widths; the window manager's own frame, if any, is still read from the display.
"""

import argparse
import math
import os
import signal
import subprocess
import sys
import threading
import time
from fractions import Fraction
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent.parent / "support"))
from window_driver import (  # noqa: E402  (found through the path above)
    BUTTON, FORM_LEFT, FORM_OUTER_HEIGHT, FORM_OUTER_WIDTH, FORM_TOP, NUMBER_FIELD, REACTION_SECONDS, RESULT_FIELD,
    TEXT_HEIGHT, Clipboard, Failure, Placement, active_window, frame_extents, frame_window, geometry, poll, poll_for,
    press, run, screenshot, type_text, wait_for_window, xdotool)

WITH_DISPLAY = Path(__file__).resolve().parent.parent / "support" / "with-display.sh"

WHOLE_RUN_SECONDS = 240
# After the program has shown that it handled an action, a bell it rang may still be on its way.
BELL_SETTLE_SECONDS = 0.3

# The program scales its client area and every control by the line height that it measures in the
# window's font over the one the layout was drawn for. Its font here, Liberation Sans at 23 pixels
# on a 96 dpi screen, measures 26; the ratio is fixed in the test, not read back from the program.
LAYOUT_SCALE = Fraction(26, TEXT_HEIGHT)


class OutOfTime(BaseException):
    """The whole run took too long; not caught by the checks' own error handling."""


def scaled(value):
    """value * LAYOUT_SCALE rounded half away from zero, as the program rounds."""
    exact = value * LAYOUT_SCALE
    return int(math.copysign(math.floor(abs(exact) + Fraction(1, 2)), exact))


class Bells:
    """Counts the display's bells, as reported by the bellcount helper."""

    def __init__(self, helper):
        self.count = 0
        self.lock = threading.Lock()
        self.ready = threading.Event()
        self.process = subprocess.Popen([helper], stdout=subprocess.PIPE, text=True)
        threading.Thread(target=self.listen, daemon=True).start()
        if not self.ready.wait(REACTION_SECONDS):
            raise Failure("the bell counter did not start")

    def listen(self):
        for line in self.process.stdout:
            if line.strip() == "ready":
                self.ready.set()
            elif line.strip() == "bell":
                with self.lock:
                    self.count += 1

    def rung(self):
        with self.lock:
            return self.count

    def stop(self):
        self.process.kill()
        self.process.wait()


# ---- The program's window -----------------------------------------------------------------

class Program:
    def __init__(self, command, own_frame=(0, 0, 0, 0)):
        """own_frame: left, right, top and bottom of a frame drawn inside the program's X window."""
        self.own_frame = own_frame
        self.process = subprocess.Popen(command)
        try:
            self.window = wait_for_window(self.process, 30)
        except Failure as failure:
            where = self.where_it_waits() if self.running() else ""
            self.stop()
            raise Failure(f"{failure}{where}; the screen's windows:\n" + run("xwininfo", "-root", "-tree"))
        self.placement = Placement(0, 0, LAYOUT_SCALE)

    def where_it_waits(self):
        """What each thread of the still running program waits in, where the system tells."""
        lines = []
        for task in sorted(Path(f"/proc/{self.process.pid}/task").glob("*")):
            try:
                name = (task / "comm").read_text().strip()
                state = (task / "stat").read_text().rsplit(")", 1)[1].split()[0]
                wchan = (task / "wchan").read_text().strip()
                syscall = (task / "syscall").read_text().split()[0]
            except OSError:
                continue
            lines.append(f"  thread {task.name} {name}: state {state}, waits in {wchan or '-'}, system call {syscall}")
        return "; its threads:\n" + "\n".join(lines) if lines else ""

    def running(self):
        return self.process.poll() is None

    def stop(self):
        if self.running():
            self.process.kill()
        self.process.wait()

    def point(self, control, across=0.5, down=0.5):
        return self.placement.point(control, across, down)

    def arrow(self, direction):
        return self.placement.arrow(direction)

    def click(self, point):
        # The server takes the move before the click, in order, so no waiting is needed between;
        # (xdotool's --sync would wait for ever when the pointer is there already).
        xdotool("mousemove", str(point[0]), str(point[1]), "click", "1")

    def click_field(self, field):
        # Left of the middle: clear of the number field's arrows.
        self.click(self.point(field, across=0.25))

    def enter(self, field, text):
        """Replaces a field's text by typing."""
        self.click_field(field)
        press("ctrl+a")
        if text:
            type_text(text)
        else:
            press("BackSpace")

    def paste(self, clipboard, field, text):
        clipboard.put(text)
        self.click_field(field)
        press("ctrl+a", "ctrl+v")

    def read(self, clipboard, field):
        """A field's text, copied out through the clipboard.

        A digit typed at the end first (and taken away after) makes even an empty field copy
        something; the number field takes digits too."""
        self.click_field(field)
        press("End", "0")
        copied = clipboard.copy("ctrl+a", "ctrl+c")
        if copied is None:
            # The copy is only how the test reads the field: on a loaded machine the program can
            # be slow to answer it, so the keys go once more, with more time.
            copied = clipboard.copy("ctrl+a", "ctrl+c", timeout=3 * REACTION_SECONDS)
        press("End", "BackSpace")
        if copied is None or not copied.endswith("0"):
            held = repr(copied) if copied is None or len(copied) <= 40 else f"{len(copied)} characters ending {copied[-20:]!r}"
            raise Failure(f"could not copy the field's text (clipboard: {held})")
        return copied[:-1]


# ---- Checks -------------------------------------------------------------------------------

class Report:
    def __init__(self, screenshot_path):
        self.number = 0
        self.failed = 0
        self.screenshot_path = screenshot_path

    def check(self, name, actual, expected):
        self.number += 1
        if actual == expected:
            print(f"ok {self.number} - {name}", flush=True)
        else:
            self.fail(f"{name}: got {actual!r}, expected {expected!r}")

    def fail(self, text):
        if self.failed == 0 and self.screenshot_path:
            try:
                screenshot(self.screenshot_path)
                print(f"# screen at the first failure: {self.screenshot_path}", flush=True)
            except (OSError, subprocess.SubprocessError) as error:
                print(f"# no screenshot: {error}", flush=True)
        self.failed += 1
        print(f"not ok {self.number} - {text}", flush=True)

    def error(self, group, text):
        self.number += 1
        self.fail(f"{group}: {text}")


def factorial_text(n):
    return str(math.factorial(n))


def check_start_state(program, clipboard, bells, report):
    extents = poll(lambda: frame_extents(program.window))
    if extents is None:
        raise Failure("the window manager set no frame extents")
    # The frame is the window manager's, around the program's X window, and the one the program's
    # window system draws inside that X window, if it draws one (given by the caller).
    own = program.own_frame
    left, right, top, bottom = (outer + inner for outer, inner in zip(extents, own))
    client_size = (scaled(FORM_OUTER_WIDTH - (left + right)), scaled(FORM_OUTER_HEIGHT - (top + bottom)))
    # The program's X window: its client area, and around it the frame it draws itself.
    expected_window = (FORM_LEFT + extents[0], FORM_TOP + extents[2],
                       client_size[0] + own[0] + own[1], client_size[1] + own[2] + own[3])
    # The program sizes its client again once the frame is known; wait for it to settle there.
    window = poll_for(expected_window, lambda: geometry(program.window))
    report.check(f"client area at {FORM_LEFT}+{left},{FORM_TOP}+{top}, sized "
                 f"{client_size[0]}x{client_size[1]} (window manager's frame {extents}, "
                 f"program's own frame {own})", window, expected_window)
    report.check("frame's outer geometry", geometry(frame_window(program.window)),
                 (FORM_LEFT, FORM_TOP, client_size[0] + left + right, client_size[1] + top + bottom))
    program.placement = Placement(window[0] + own[0], window[1] + own[2], LAYOUT_SCALE)

    report.check("the window is active at start", poll_for(program.window, active_window), program.window)
    # Copying without selecting anything first copies only what the program itself selected.
    report.check("the number field has the focus, showing 1 all selected", clipboard.copy("ctrl+c"), "1")
    type_text("7")
    report.check("typing at start replaces the 1", program.read(clipboard, NUMBER_FIELD), "7")
    report.check("the result field is empty at start", program.read(clipboard, RESULT_FIELD), "")
    report.check("no beep so far", bells.rung(), 0)


def check_computing(program, clipboard, bells, report):
    """Each case first types text into the result field, which the click must replace."""
    def compute(number_text):
        program.enter(RESULT_FIELD, "typed")
        program.enter(NUMBER_FIELD, number_text)
        program.click(program.point(BUTTON))
        return program.read(clipboard, RESULT_FIELD), program.read(clipboard, NUMBER_FIELD)

    bells_before = bells.rung()
    for n in (1, 5, 12, 13, 16):
        report.check(f"{n} gives {n}!", compute(str(n)), (factorial_text(n), str(n)))
    # The field is put back into 1 to 16 when the click takes the focus from it.
    report.check("20 turns into 16 and gives 16!", compute("20"), (factorial_text(16), "16"))
    # Text that is no number reads as 1, and the field keeps it.
    for text in ("", "-"):
        report.check(f"{text!r} gives 1 and stays", compute(text), ("1", text))
    for text in ("0", "-3"):
        program.enter(NUMBER_FIELD, text)
        press("Tab")
        report.check(f"{text} turns into 1 on leaving with Tab", program.read(clipboard, NUMBER_FIELD), "1")
    time.sleep(BELL_SETTLE_SECONDS)
    report.check("digits and signs typed without a beep", bells.rung(), bells_before)


def check_keys_and_pasting(program, clipboard, bells, report):
    def bells_rung_by(action):
        """The bells that an action rings: the first is waited for, then a second has time to come."""
        before = bells.rung()
        action()
        poll(lambda: bells.rung() > before or None)
        time.sleep(BELL_SETTLE_SECONDS)
        return bells.rung() - before

    program.enter(NUMBER_FIELD, "5")
    report.check("a typed letter beeps once", bells_rung_by(lambda: type_text("a")), 1)
    report.check("a typed letter is dropped", program.read(clipboard, NUMBER_FIELD), "5")

    program.enter(RESULT_FIELD, "typed")
    program.enter(NUMBER_FIELD, "8")
    report.check("Enter in the number field beeps once", bells_rung_by(lambda: press("Return")), 1)
    report.check("Enter in the number field computes nothing",
                 (program.read(clipboard, RESULT_FIELD), program.read(clipboard, NUMBER_FIELD)), ("typed", "8"))

    before = bells.rung()
    for n, key in ((6, "Return"), (7, "space")):
        program.enter(NUMBER_FIELD, str(n))
        press("Tab", key)  # Tab takes the focus to the button
        report.check(f"{key} on the focused button computes {n}!",
                     program.read(clipboard, RESULT_FIELD), factorial_text(n))
    time.sleep(BELL_SETTLE_SECONDS)
    report.check("keys on the button do not beep", bells.rung() - before, 0)

    # Pasted text is not filtered; what reads as no number gives 1, hexadecimal reads as such.
    for pasted, result in (("x", "1"), ("$10", factorial_text(16)), ("0x0A", factorial_text(10))):
        program.paste(clipboard, NUMBER_FIELD, pasted)
        program.click(program.point(BUTTON))
        report.check(f"pasted {pasted!r} stays and gives {result}",
                     (program.read(clipboard, NUMBER_FIELD), program.read(clipboard, RESULT_FIELD)),
                     (pasted, result))
    # The number field takes 256 characters: of a longer text it keeps the beginning, so a 5 after
    # 256 spaces is cut off, and a long run of digits is still a large number.
    program.paste(clipboard, NUMBER_FIELD, " " * 256 + "5")
    program.click(program.point(BUTTON))
    report.check("pasted 256 spaces and 5 lose the 5 and give 1", program.read(clipboard, RESULT_FIELD), "1")
    program.paste(clipboard, NUMBER_FIELD, "9" * 100000)
    program.click(program.point(BUTTON))
    report.check("pasted 100,000 nines give 16 and 16!",
                 (program.read(clipboard, NUMBER_FIELD), program.read(clipboard, RESULT_FIELD)),
                 ("16", "20922789888000"))


def check_stepping(program, clipboard, bells, report):
    up_key, down_key = (lambda: press("Up")), (lambda: press("Down"))
    up_arrow, down_arrow = (lambda: program.click(program.arrow(+1))), (lambda: program.click(program.arrow(-1)))
    cases = (
        ("15", "Up key", up_key, "16"),
        ("16", "Up key", up_key, "16"),
        ("2", "Down key", down_key, "1"),
        ("1", "Down key", down_key, "1"),
        ("5", "up arrow", up_arrow, "6"),
        ("16", "up arrow", up_arrow, "16"),
        ("5", "down arrow", down_arrow, "4"),
        ("1", "down arrow", down_arrow, "1"),
    )
    for start, name, step, expected in cases:
        program.enter(NUMBER_FIELD, start)
        step()
        report.check(f"{name} from {start} gives {expected}", program.read(clipboard, NUMBER_FIELD), expected)
    # Two steps in a row: the second starts from what the first wrote.
    program.enter(NUMBER_FIELD, "3")
    up_arrow()
    up_arrow()
    report.check("two clicks on the up arrow from 3 give 5", program.read(clipboard, NUMBER_FIELD), "5")
    program.paste(clipboard, NUMBER_FIELD, "x")
    up_key()
    report.check("stepping up from text that is no number starts from 1",
                 program.read(clipboard, NUMBER_FIELD), "2")


def check_closing(program, clipboard, bells, report):
    xdotool("windowactivate", "--sync", str(program.window))
    press("alt+F4")  # the window manager's close
    try:
        code = program.process.wait(timeout=REACTION_SECONDS)
    except subprocess.TimeoutExpired:
        code = "still running"
    report.check("closing the window ends the program with exit code 0", code, 0)


GROUPS = (check_start_state, check_computing, check_keys_and_pasting, check_stepping, check_closing)


def on_private_display():
    return bool(os.environ.get("DISPLAY")) and os.environ.get("PRIVATE_DISPLAY") == os.environ["DISPLAY"]


def frame_widths(text):
    widths = tuple(int(part) for part in text.split(","))
    if len(widths) != 4 or min(widths) < 0:
        raise argparse.ArgumentTypeError(f"four widths, LEFT,RIGHT,TOP,BOTTOM, not {text!r}")
    return widths


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--bellcount", required=True, help="the bell counting helper")
    parser.add_argument("--screenshot-on-failure", help="where to save the screen at the first failure")
    parser.add_argument("--own-frame", type=frame_widths, default=(0, 0, 0, 0), metavar="LEFT,RIGHT,TOP,BOTTOM",
                        help="the frame that the program draws inside its X window (see above)")
    parser.add_argument("command", nargs=argparse.REMAINDER, help="the command that starts the program")
    options = parser.parse_args()
    if not options.command:
        parser.error("give the command that starts the program")
    if not on_private_display():
        os.execv(str(WITH_DISPLAY), [str(WITH_DISPLAY), sys.executable, *sys.argv])

    def out_of_time(signum, frame):
        raise OutOfTime()
    signal.signal(signal.SIGALRM, out_of_time)
    signal.alarm(WHOLE_RUN_SECONDS)

    report = Report(options.screenshot_on_failure)
    clipboard = Clipboard()
    bells = program = None
    started = time.monotonic()
    try:
        bells = Bells(options.bellcount)
        program = Program(options.command, options.own_frame)
        for group in GROUPS:
            name = group.__name__.removeprefix("check_").replace("_", " ")
            print(f"# {name}", flush=True)
            try:
                group(program, clipboard, bells, report)
            except (Failure, subprocess.SubprocessError, OSError) as error:
                report.error(name, f"error: {error}")
            if not program.running():
                break
        if program.running():
            report.error("closing", "the program is still running at the end")
    except (Failure, subprocess.SubprocessError, OSError) as error:
        report.error("start", f"error: {error}")
    except OutOfTime:
        report.error("whole run", f"ran out of its {WHOLE_RUN_SECONDS} s")
    finally:
        signal.alarm(0)
        for helper in (program, bells):
            if helper is not None:
                helper.stop()
    print(f"1..{report.number}")
    print(f"# {report.number} checks, {report.failed} failing, {time.monotonic() - started:.1f} s", flush=True)
    return 1 if report.failed else 0


if __name__ == "__main__":
    sys.exit(main())
