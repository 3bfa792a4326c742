"""Dezovo's window driven from outside on an X display, for the tests that use the built program
as a person does (tests/e2e/dezovo_e2e.py, tests/session/blackbox_session.py): keys and clicks sent
with xdotool, the clipboard read and written with xclip, the window found and measured with
xdotool, xwininfo and xprop. Where the controls are comes from the form description,
ui/Unit1.form, as the program lays them out.
"""

import re
import subprocess
import sys
import time
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
sys.path.insert(0, str(ROOT / "tools"))
import form_layout  # noqa: E402  (found through the path above)

# ---- The layout, as the form description gives it ------------------------------------------

_FORM = form_layout.read(ROOT / "ui" / "Unit1.form")


def _box(name):
    """Left, top, width and height of an object, in the client area as laid out (the form's: on
    the screen, its outer size)."""
    properties = _FORM[name]
    return tuple(properties[key] for key in ("Left", "Top", "Width", "Height"))


TITLE = _FORM["Form1"]["Caption"]
FORM_LEFT, FORM_TOP, FORM_OUTER_WIDTH, FORM_OUTER_HEIGHT = _box("Form1")
# The height of a line of text in the window's font, as laid out: the program scales the layout by
# the line that it measures over this one.
TEXT_HEIGHT = _FORM["Form1"]["TextHeight"]
NUMBER_FIELD = _box("SpinEdit1")
BUTTON = _box("Button1")
RESULT_FIELD = _box("Edit1")
LABELS = (_box("Label1"), _box("Label2"))

# ---- Running the X tools -------------------------------------------------------------------

# How long the program gets to react to one action; a reaction is polled for, not slept on.
REACTION_SECONDS = 5
POLL_SECONDS = 0.02


class Failure(Exception):
    pass


def run(*args, check=True, timeout=REACTION_SECONDS):
    """A tool's output, as text; with check, a failing tool raises CalledProcessError."""
    result = subprocess.run([str(arg) for arg in args], capture_output=True, timeout=timeout, check=check)
    return result.stdout.decode("utf-8", "replace")


def poll(probe, timeout=REACTION_SECONDS):
    """The first value of probe() other than None within the timeout, else None."""
    deadline = time.monotonic() + timeout
    while True:
        value = probe()
        if value is not None or time.monotonic() > deadline:
            return value
        time.sleep(POLL_SECONDS)


def poll_for(expected, probe, timeout=REACTION_SECONDS):
    """Polls probe() until it gives expected, for at most the timeout; its last value."""
    deadline = time.monotonic() + timeout
    while True:
        value = probe()
        if value == expected or time.monotonic() > deadline:
            return value
        time.sleep(POLL_SECONDS)


def xdotool(*args):
    run("xdotool", *args)


def press(*keys):
    xdotool("key", "--delay", "20", *keys)


def type_text(text, delay=20):
    # "--" keeps text that starts with a minus sign from reading as an option.
    xdotool("type", "--delay", str(delay), "--", text)


# ---- Windows on the display ----------------------------------------------------------------

def geometry(window):
    """Left, top, width and height of a window on the screen, its border excluded."""
    info = run("xwininfo", "-id", window)
    fields = {}
    for label in ("Absolute upper-left X", "Absolute upper-left Y", "Width", "Height", "Border width"):
        fields[label] = int(re.search(rf"{label}:\s+(-?\d+)", info).group(1))
    border = fields["Border width"]
    return (fields["Absolute upper-left X"] - border, fields["Absolute upper-left Y"] - border,
            fields["Width"] + 2 * border, fields["Height"] + 2 * border)


def frame_window(window):
    """The window manager's frame around a client: its ancestor just below the root."""
    while True:
        tree = run("xwininfo", "-tree", "-id", window)
        root = int(re.search(r"Root window id: (0x[0-9a-f]+)", tree).group(1), 16)
        parent = int(re.search(r"Parent window id: (0x[0-9a-f]+)", tree).group(1), 16)
        if parent == root:
            return window
        window = parent


def frame_extents(window):
    """The frame's left, right, top and bottom widths, once the window manager has set them."""
    try:
        text = run("xprop", "-id", window, "_NET_FRAME_EXTENTS")
    except subprocess.CalledProcessError:
        return None
    numbers = re.findall(r"\d+", text.partition("=")[2])
    return tuple(int(n) for n in numbers) if len(numbers) == 4 else None


def active_window():
    try:
        return int(run("xdotool", "getactivewindow"))
    except subprocess.CalledProcessError:  # no window is active
        return None


def visible_windows_titled(title):
    try:
        found = run("xdotool", "search", "--onlyvisible", "--name", f"^{re.escape(title)}$")
    except subprocess.CalledProcessError:  # xdotool reports "none found" as an error
        return []
    return [int(line) for line in found.split()]


def wait_for_window(process, seconds):
    """The program's visible window, titled as the form says, once it shows; polled for, and no
    longer than the program runs. Raises Failure, saying what was seen, where none came."""
    def found():
        if process.poll() is not None:
            return []
        return visible_windows_titled(TITLE) or None
    windows = poll(found, timeout=seconds)
    if windows:
        return windows[0]
    code = process.poll()
    state = f"the program ended with exit code {code}" if code is not None else f"none within {seconds} s"
    raise Failure(f"no visible window {TITLE!r}: {state}")


def screenshot(path):
    subprocess.run(["import", "-silent", "-window", "root", str(path)], timeout=30, check=True)


# ---- Where the controls are on the screen --------------------------------------------------

class Placement:
    """The layout's controls on the screen: the client area's top left corner there, and the
    ratio by which the program scaled its layout."""

    def __init__(self, client_left, client_top, scale):
        self.client_left, self.client_top, self.scale = client_left, client_top, scale

    def point(self, control, across=0.5, down=0.5):
        """A screen point in a control: across and down are fractions of its width and height."""
        left, top, width, height = (value * self.scale for value in control)
        return (round(self.client_left + left + across * width),
                round(self.client_top + top + down * height))

    def arrow(self, direction):
        """The middle of the number field's up (+1) or down (-1) arrow, stacked inside its right edge."""
        left, top, width, height = (value * self.scale for value in NUMBER_FIELD)
        return (round(self.client_left + left + width - 7),
                round(self.client_top + top + height * (0.25 if direction > 0 else 0.75)))


# ---- The clipboard ---------------------------------------------------------------------------

class Clipboard:
    def __init__(self):
        self.marks = 0

    @staticmethod
    def read():
        try:
            return run("xclip", "-o", "-selection", "clipboard", "-t", "UTF8_STRING")
        except subprocess.CalledProcessError:  # nobody owns the clipboard yet
            return None

    def put(self, text):
        """Puts text into the clipboard; whether the clipboard then holds it."""
        # xclip stays behind to serve the text; it must not hold our pipes open.
        subprocess.run(["xclip", "-i", "-selection", "clipboard"], input=text.encode("utf-8", "surrogatepass"),
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, timeout=REACTION_SECONDS, check=True)
        # xclip takes the clipboard from a process of its own, a moment after it returns.
        return poll_for(text, self.read) == text

    def copy(self, *keys, timeout=REACTION_SECONDS):
        """What the program copies on the keys: the clipboard once it holds something new.

        A mark goes in first, so that a copy of the same text as before is still seen;
        None when nothing came within the timeout."""
        self.marks += 1
        mark = f"(mark {self.marks})"
        if not self.put(mark):
            raise Failure(f"the clipboard did not take {mark!r}")
        press(*keys)

        def copied():
            text = self.read()
            return None if text in (None, mark) else text
        return poll(copied, timeout)
