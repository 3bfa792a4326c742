#!/usr/bin/env python3
"""A random session against the built program, from outside, as a person uses it: keys, typed
and pasted text, clicks and held arrows sent with xdotool, texts read back through the clipboard
with xclip. Between bursts of random events it reads the number field, steps it, presses the
button and reads both fields back, checking each against the rules, written here afresh:

- the number field holds only what typing lets in, or what was pasted;
- stepping gives the value read plus or minus one, within 1 to 16;
- leaving the field puts a number outside 1 to 16 back into that range;
- the result is n! for the n the field read at the press.

Runs on a display of its own (with-display.sh):
    blackbox_session.py [--seconds N] [--seed S] COMMAND [ARG...]
"""

import argparse
import math
import os
import random
import subprocess
import sys
import tempfile
import time
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent.parent / "support"))
from window_driver import (  # noqa: E402  (found through the path above)
    BUTTON, FORM_OUTER_WIDTH, LABELS, NUMBER_FIELD, RESULT_FIELD, TITLE, Clipboard, Failure, Placement, run,
    visible_windows_titled, wait_for_window)

SENTINEL = "\u2063nothing copied\u2063"
DECIMAL_SEPARATOR = "."  # the program runs in the C locale here
CLICK_SETTLE_SECONDS = 0.1


def xdotool(*args):
    return run("xdotool", *args, check=False, timeout=10)


# ---- The rules ---------------------------------------------------------------------------


def read_number(text):
    """The number the field reads from its text, or None where it is not one."""
    text = text.lstrip(" ")
    negative = text[:1] == "-"
    if text[:1] in ("+", "-"):
        text = text[1:]
    hexadecimal = False
    if text[:2] in ("0x", "0X"):
        hexadecimal, text = True, text[2:]
    elif text[:1] in ("$", "x", "X"):
        hexadecimal, text = True, text[1:]
    digits = "0123456789abcdefABCDEF" if hexadecimal else "0123456789"
    if not text or any(c not in digits for c in text):
        return None
    if hexadecimal:
        if len(text.lstrip("0")) > 8:
            return None
        bits = (-int(text, 16) if negative else int(text, 16)) % 2**32
        return bits - 2**32 if bits >= 2**31 else bits
    value = -int(text) if negative else int(text)
    return value if -(2**31) <= value < 2**31 else None


def clamp(value):
    return min(max(value, 1), 16)


def value_read(text):
    value = read_number(text)
    return 1 if value is None else value


def after_leaving(text):
    value = read_number(text)
    return text if value is None or clamp(value) == value else str(clamp(value))


def stepped(text, direction):
    total = (value_read(text) + direction) % 2**32
    return str(clamp(total - 2**32 if total >= 2**31 else total))


def typable(character):
    return character in "0123456789+-" or character == DECIMAL_SEPARATOR or (ord(character) < 32 and character != "\r")


# ---- The window, from outside ------------------------------------------------------------


# Letters beyond ASCII that the session types, each given a key of its own once, as a keyboard
# layout has them: left to xdotool, each would remap a key for every keystroke, and the window
# manager, busy following those changes, would pass clicks on late, after the keys sent next.
EXTRA_LETTERS = "ęąłżśß€日本"
FIRST_SPARE_KEYCODE = 240


def give_keys_to_extra_letters():
    expressions = []
    for index, letter in enumerate(EXTRA_LETTERS):
        expressions += ["-e", f"keycode {FIRST_SPARE_KEYCODE + index} = U{ord(letter):04X}"]
    run("xmodmap", *expressions)


class Window:
    def __init__(self, command, seed):
        give_keys_to_extra_letters()
        self.stderr = tempfile.TemporaryFile()
        self.process = subprocess.Popen(command, stderr=self.stderr, env=dict(os.environ, LC_ALL="C.UTF-8"))
        self.random = random.Random(seed)
        self.pasted = set()
        self.history = []
        self.events = 0
        self.keystrokes = 0
        self.presses = 0
        self.clipboard_tool = Clipboard()
        self.id = str(wait_for_window(self.process, 60))
        xdotool("windowactivate", "--sync", self.id)
        self.locate()

    def locate(self):
        # xwininfo gives the client area's place on the screen, inside the window manager's frame.
        info = dict(line.strip().split(": ", 1) for line in run("xwininfo", "-id", self.id).splitlines() if ": " in line)
        left, top = int(info["Absolute upper-left X"]), int(info["Absolute upper-left Y"])
        width, height = int(info["Width"]), int(info["Height"])
        extents = run("xprop", "-id", self.id, "_NET_FRAME_EXTENTS", check=False).split("=")[-1]
        frame_left, frame_right = (int(x) for x in extents.split(",")[:2]) if "," in extents else (0, 0)
        # The client area is the layout's, less the frame, scaled by the font's measured line.
        self.placement = Placement(left, top, width / (FORM_OUTER_WIDTH - frame_left - frame_right))
        self.client_height = height

    def point(self, control, x_fraction=0.5, y_fraction=0.5):
        return self.placement.point(control, x_fraction, y_fraction)

    def click_at(self, x, y):
        xdotool("mousemove", x, y, "click", 1)
        self.settle()

    @staticmethod
    def settle():
        # The window manager holds each click a moment before it passes it on (it may focus or
        # raise the window first), so keys sent right after a click could overtake it; nothing on
        # the display tells when it has passed it on.
        time.sleep(CLICK_SETTLE_SECONDS)

    def arrow_point(self, up):
        return self.placement.arrow(+1 if up else -1)

    def alive(self):
        if self.process.poll() is not None:
            raise Failure(f"the program ended with exit code {self.process.returncode}")
        if int(self.id) not in visible_windows_titled(TITLE):
            raise Failure("the window is gone")

    def set_clipboard(self, text):
        self.clipboard_tool.put(text)

    def clipboard(self):
        return self.clipboard_tool.read() or ""

    def key(self, *keys):
        if any(k.lower() == "ctrl+v" for k in keys):
            self.pasted.update(self.clipboard())
        xdotool("key", "--clearmodifiers", *keys)
        self.keystrokes += len(keys)

    def read_field(self, control):
        """Clicks into a field and copies its whole text out."""
        self.click_at(*self.point(control, 0.3))
        self.set_clipboard(SENTINEL)
        self.key("ctrl+a", "ctrl+c")
        # The program copies once it has taken the keys; an empty field copies nothing.
        deadline = time.monotonic() + 0.5
        while (text := self.clipboard()) == SENTINEL and time.monotonic() < deadline:
            time.sleep(0.02)
        return "" if text == SENTINEL else text

    # ---- Random events ----

    def random_text(self, longest):
        pools = ["0123456789", "+-", ".,", "$xX", " ", "abcdefABCDEFzZ", "!?:;()[]/*=_'\"#%&@~^", EXTRA_LETTERS]
        length = self.random.randint(0, longest if self.random.random() < 0.05 else 8)
        return "".join(self.random.choice(self.random.choice(pools)) for _ in range(length))

    def log(self, event):
        self.history = self.history[-24:] + [event]

    def random_event(self):
        self.events += 1
        kind = self.random.random()
        if kind < 0.25:
            text = self.random_text(40)
            self.log(f"type {text!r}")
            xdotool("type", "--delay", 2, "--", text)
            self.keystrokes += len(text)
        elif kind < 0.40:
            text = self.random_text(2000) + self.random.choice(["", "\n", "\t", "\n7"])
            self.log(f"paste {text[:60]!r} ({len(text)} characters)")
            self.set_clipboard(text)
            self.key("ctrl+v")
        elif kind < 0.70:
            key = self.random.choice(["Up", "Down", "Return", "KP_Enter", "Tab", "shift+Tab", "BackSpace", "Delete",
                                      "Home", "End", "space", "ctrl+a", "ctrl+c", "ctrl+v", "ctrl+x"])
            self.log(f"key {key}")
            self.key(key)
        elif kind < 0.95:
            target = self.random.choice(["number", "up", "down", "button", "result", "label", "window"])
            self.log(f"click {target}")
            if target in ("up", "down"):
                self.click_at(*self.arrow_point(target == "up"))
            elif target == "label":
                self.click_at(*self.point(self.random.choice(LABELS)))
            elif target == "window":
                self.click_at(self.placement.client_left + 4, self.placement.client_top + self.client_height - 4)
            else:
                control = {"number": NUMBER_FIELD, "button": BUTTON, "result": RESULT_FIELD}[target]
                self.click_at(*self.point(control, self.random.uniform(0.05, 0.7), self.random.uniform(0.2, 0.8)))
        else:
            up = self.random.random() < 0.5
            seconds = self.random.uniform(0.1, 0.8)
            self.log(f"hold the {'up' if up else 'down'} arrow for {seconds:.2f} s")
            xdotool("mousemove", *self.arrow_point(up), "mousedown", 1)
            time.sleep(seconds)
            xdotool("mouseup", 1)
            self.settle()

    # ---- Checks ----

    def check_characters(self, text):
        for character in text:
            if not typable(character) and character not in self.pasted:
                raise Failure(f"the number field holds {character!r}, neither typable nor pasted: {text!r}")

    def checked_round(self):
        """Reads the field, steps it, presses the button, and checks what the window shows."""
        text = self.read_field(NUMBER_FIELD)
        self.check_characters(text)
        if self.random.random() < 0.5:
            up = self.random.random() < 0.5
            by_key = self.random.random() < 0.5
            if by_key:
                self.key("Up" if up else "Down")
            else:
                self.click_at(*self.arrow_point(up))
            how = f"the {'Up' if up else 'Down'} {'key' if by_key else 'arrow'}"
            before, text = text, self.read_field(NUMBER_FIELD)
            if text != stepped(before, +1 if up else -1):
                raise Failure(f"stepping {before!r} with {how} gave {text!r}, not {stepped(before, +1 if up else -1)!r}")
        # The field is left for the button, by the mouse or by Tab, then the button is pressed.
        how = self.random.choice(["click", "Return", "space"])
        if how == "click":
            self.click_at(*self.point(BUTTON))
        else:
            self.key("Tab", how)
        self.presses += 1
        result = self.read_field(RESULT_FIELD)
        expected = str(math.factorial(clamp(value_read(text))))
        if result != expected:
            raise Failure(f"pressing the button ({how}) with {text!r} showed {result!r}, not {expected}")
        left = self.read_field(NUMBER_FIELD)
        if left != after_leaving(text):
            raise Failure(f"leaving the number field with {text!r} left {left!r}, not {after_leaving(text)!r}")

    def close(self):
        xdotool("windowactivate", "--sync", self.id, "key", "alt+F4")
        try:
            code = self.process.wait(timeout=30)
        except subprocess.TimeoutExpired:
            self.process.kill()
            raise Failure("the program did not end after its window was closed")
        if code != 0:
            raise Failure(f"exit code {code} after closing the window")


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--seconds", type=float, default=120)
    parser.add_argument("--seed", type=int, default=20240611)
    parser.add_argument("command", nargs=argparse.REMAINDER)
    args = parser.parse_args()
    print(f"black-box session: seed {args.seed}, {args.seconds:g} s (--seed {args.seed} to repeat)", flush=True)

    window = Window(args.command, args.seed)
    rounds = 0
    try:
        deadline = time.monotonic() + args.seconds
        while time.monotonic() < deadline:
            for _ in range(window.random.randint(2, 10)):
                window.random_event()
                window.alive()
            window.checked_round()
            window.alive()
            rounds += 1
        window.close()
    except (Failure, subprocess.TimeoutExpired) as failure:
        print(f"FAIL after {window.events} random events, in round {rounds + 1}: {failure}", file=sys.stderr)
        print("the last random events:\n  " + "\n  ".join(window.history), file=sys.stderr)
        if window.process.poll() is None:
            window.process.kill()
        window.stderr.seek(0)
        print(window.stderr.read().decode("utf-8", "replace"), file=sys.stderr)
        return 1
    print(f"PASS: {window.events} random events, {window.keystrokes} keystrokes, {rounds} checked rounds "
          f"with {window.presses} presses of the button")
    return 0


if __name__ == "__main__":
    sys.exit(main())
