"""Starts the program ROUNDS times as a client of weston and closes its window each time as a person
does there, with the close button on the window's title bar (weston's desktop leaves the title bar
to the program, and Qt draws it); each start must end within 5 s of the click with exit code 0 and
nothing on stderr. Runs under with-weston.sh, which draws weston's screen into a window of the X
display in DISPLAY; the window is found on that screen by what it changed there.
    close-on-wayland.py PROGRAM ROUNDS
"""

import subprocess
import sys
import tempfile
import time

SECONDS_TO_END = 5
SECONDS_TO_SHOW = 60
# weston's panel along the top of its screen, with a clock that changes by itself.
PANEL_ROWS = 32
# The title bar's close button is its rightmost; the other buttons lie further left than this.
CLOSE_BUTTON_COLUMNS = 30
CLOSE_BUTTON_ROWS = 28


def xdotool(*args):
    return subprocess.run(["xdotool", *args], check=True, capture_output=True, text=True).stdout


def weston_window():
    deadline = time.monotonic() + 20
    while time.monotonic() < deadline:
        found = subprocess.run(["xdotool", "search", "--class", "^Weston Compositor$"],
                               capture_output=True, text=True).stdout.split()
        if found:
            return found[0]
        time.sleep(0.1)
    sys.exit("FAIL: no window of weston's on the X display")


class Screen:
    """weston's screen as its X window shows it, read as rows of RGB bytes."""

    def __init__(self, window):
        data = subprocess.run(["import", "-window", window, "-depth", "8", "ppm:-"], check=True, capture_output=True).stdout
        fields = data.split(maxsplit=4)
        assert fields[0] == b"P6" and fields[3] == b"255", fields[:4]
        self.width, self.height = int(fields[1]), int(fields[2])
        pixels = fields[4]
        self.rows = [pixels[y * self.width * 3:(y + 1) * self.width * 3] for y in range(self.height)]

    def changed_box(self, before):
        """Left, top, right and bottom (inclusive) of what differs from before below the panel."""
        changed_rows = [y for y in range(PANEL_ROWS, self.height) if self.rows[y] != before.rows[y]]
        if not changed_rows:
            return None
        columns = set()
        for y in changed_rows:
            row, old = self.rows[y], before.rows[y]
            columns.update(x for x in range(self.width) if row[3 * x:3 * x + 3] != old[3 * x:3 * x + 3])
        return min(columns), changed_rows[0], max(columns), changed_rows[-1]

    def dark_centre(self, left, top, right, bottom):
        """The middle of the dark pixels in a box: a glyph drawn on a light ground."""
        points = [(x, y) for y in range(top, bottom + 1) for x in range(left, right + 1)
                  if sum(self.rows[y][3 * x:3 * x + 3]) < 3 * 100]
        if not points:
            return None
        return (sum(x for x, _ in points) // len(points), sum(y for _, y in points) // len(points))

    def same_below_panel(self, other):
        return self.rows[PANEL_ROWS:] == other.rows[PANEL_ROWS:]


def settled(window, since, seconds):
    """The screen once two readings in a row agree, or None after the time given."""
    deadline = time.monotonic() + seconds
    previous = Screen(window)
    while time.monotonic() < deadline:
        time.sleep(0.1)
        current = Screen(window)
        if current.same_below_panel(previous) and (since is None or since(current)):
            return current
        previous = current
    return None


def one_round(program, window, desktop, number):
    stderr = tempfile.TemporaryFile()
    process = subprocess.Popen([program], stdout=subprocess.DEVNULL, stderr=stderr)
    try:
        shown = settled(window, lambda screen: screen.changed_box(desktop) is not None, SECONDS_TO_SHOW)
        if shown is None:
            return f"round {number}: no window appeared within {SECONDS_TO_SHOW} s"
        left, top, right, bottom = shown.changed_box(desktop)
        button = shown.dark_centre(max(left, right - CLOSE_BUTTON_COLUMNS), top, right,
                                   min(bottom, top + CLOSE_BUTTON_ROWS))
        if button is None:
            return f"round {number}: no close button at the top right of the window at {left},{top}-{right},{bottom}"
        xdotool("mousemove", "--window", window, str(button[0]), str(button[1]), "click", "1")
        clicked = time.monotonic()
        try:
            status = process.wait(timeout=SECONDS_TO_END)
        except subprocess.TimeoutExpired:
            return f"round {number}: still running {SECONDS_TO_END} s after its close button was clicked"
        took = time.monotonic() - clicked
        stderr.seek(0)
        said = stderr.read().decode(errors="replace")
        if status != 0 or said:
            return f"round {number}: exit code {status} after {took:.1f} s; stderr: {said!r}"
        return None
    finally:
        if process.poll() is None:
            process.kill()
            process.wait()
        # Back over the panel, where it was when the desktop was read; the window gone from the screen.
        xdotool("mousemove", "--window", window, "200", "10")
        if settled(window, lambda screen: screen.same_below_panel(desktop), SECONDS_TO_SHOW) is None:
            sys.exit(f"FAIL: round {number}: weston's screen did not come back to the empty desktop")


def main(program, rounds):
    window = weston_window()
    xdotool("mousemove", "--window", window, "200", "10")
    desktop = settled(window, None, 20)
    if desktop is None:
        sys.exit("FAIL: weston's desktop did not settle")
    failures = [failure for number in range(1, rounds + 1)
                if (failure := one_round(program, window, desktop, number)) is not None]
    for failure in failures:
        print("FAIL:", failure)
    print(f"{rounds - len(failures)} of {rounds} starts ended within {SECONDS_TO_END} s of the click with exit code 0")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1], int(sys.argv[2])))
