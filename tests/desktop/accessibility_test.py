#!/usr/bin/python3
# What a screen reader finds in Dezovo's window, asked through AT-SPI as one asks it:
#   accessibility_test.py PROGRAM [CLASS]
# Runs on a private X display and session bus (with-display.sh, dbus-run-session); the program
# is started here with Qt's accessibility on. WithoutAWindowManager runs on a display without one,
# with OTHER_WINDOW naming a program whose window takes the focus (other_window.c).

import os
import subprocess
import sys
import tempfile
import time
import unittest
import warnings

import pyatspi
from gi.repository import Gio, GLib

# pyatspi calls parts of libatspi that say they are deprecated; the calls still work.
warnings.filterwarnings("ignore", category=DeprecationWarning)

PROGRAM = sys.argv.pop(1)


def take_events():
    """Delivers the events from the program that have arrived, to their listeners."""
    while GLib.MainContext.default().iteration(False):
        pass


def wait_for(find, seconds=10):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        found = find()
        if found is not None:
            return found
        take_events()
        time.sleep(0.05)
    raise AssertionError("not found within %d s" % seconds)


def descendants(accessible):
    for index in range(accessible.childCount):
        child = accessible.getChildAtIndex(index)
        yield child
        yield from descendants(child)


def labelled_by(accessible):
    for relation in accessible.getRelationSet():
        if relation.getRelationType() == pyatspi.RELATION_LABELLED_BY:
            return [relation.getTarget(i) for i in range(relation.getNTargets())]
    return []


def xdotool(*arguments):
    return subprocess.run(["xdotool", *arguments], check=True, capture_output=True, text=True).stdout.strip()


class ProgramUnderTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        # The registry runs before the program starts, so that the program finds it to register with.
        pyatspi.Registry.getDesktop(0)
        environment = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
        # What the program writes on stderr is kept, for a test to see that it wrote nothing.
        cls.stderr = tempfile.TemporaryFile()
        cls.process = subprocess.Popen([PROGRAM], env=environment, stderr=cls.stderr)

        def application():
            if cls.process.poll() is not None:  # no window will come
                raise AssertionError(f"the program ended with exit code {cls.process.returncode}")
            for app in pyatspi.Registry.getDesktop(0):
                if app is not None and app.get_process_id() == cls.process.pid and app.childCount > 0:
                    return app
            return None

        # A slow start (a sanitized build, a loaded machine) is no fault; the wait ends if the program does.
        cls.app = wait_for(application, seconds=60)
        cls.frame = cls.app.getChildAtIndex(0)

    @classmethod
    def tearDownClass(cls):
        cls.process.terminate()
        cls.process.wait(10)
        sys.stderr.write(cls.program_stderr())
        cls.stderr.close()

    @classmethod
    def program_stderr(cls):
        cls.stderr.seek(0)
        return cls.stderr.read().decode(errors="replace")

    def find(self, role, name):
        for accessible in descendants(self.frame):
            if accessible.getRole() == role and accessible.name == name:
                return accessible
        self.fail("no %s named %r among %s" % (role, name, [(a.getRoleName(), a.name) for a in descendants(self.frame)]))

    def text_of(self, accessible):
        text = accessible.queryText()
        return text.getText(0, text.characterCount)

    def type_into_number_field(self, text):
        spin = self.find(pyatspi.ROLE_SPIN_BUTTON, "n")
        spin.queryComponent().grabFocus()
        wait_for(lambda: True if spin.getState().contains(pyatspi.STATE_FOCUSED) else None)
        xdotool("key", "ctrl+a")
        xdotool("type", "--delay", "20", text)
        wait_for(lambda: True if spin.queryValue().currentValue == int(text) else None)

    # The handler runs in the same event as the clamp, so once the field reads clamped, the result
    # is there. (A result field that held the same text before would prove nothing: clear_result.)
    def wait_for_result(self, expected_field, expected_result):
        spin = self.find(pyatspi.ROLE_SPIN_BUTTON, "n")
        result = self.find(pyatspi.ROLE_TEXT, "n!")
        try:
            wait_for(lambda: True if self.text_of(result) != "" else None, seconds=5)
        except AssertionError:
            self.fail("no result shown; the field reads %r" % spin.queryValue().currentValue)
        self.assertEqual((spin.queryValue().currentValue, self.text_of(result)), (expected_field, expected_result))

    def clear_result(self):
        result = self.find(pyatspi.ROLE_TEXT, "n!")
        result.queryEditableText().setTextContents("")
        wait_for(lambda: True if self.text_of(result) == "" else None)


FACTORIAL_16 = "20922789888000"


class WindowAsAScreenReaderFindsIt(ProgramUnderTest):
    def test_01_window_is_a_frame_named_dezovo(self):
        self.assertEqual(self.frame.getRole(), pyatspi.ROLE_FRAME)
        self.assertEqual(self.frame.name, "Dezovo")

    def test_02_each_field_is_named_by_the_label_above_it(self):
        for role, name in ((pyatspi.ROLE_SPIN_BUTTON, "n"), (pyatspi.ROLE_TEXT, "n!")):
            field = self.find(role, name)
            labels = labelled_by(field)
            self.assertEqual([(label.getRole(), label.name) for label in labels], [(pyatspi.ROLE_LABEL, name)])

    def test_03_the_number_field_gives_its_value_and_range(self):
        spin = self.find(pyatspi.ROLE_SPIN_BUTTON, "n")
        value = spin.queryValue()
        self.assertEqual((value.currentValue, value.minimumValue, value.maximumValue, value.minimumIncrement),
                         (1, 1, 16, 1))

    def test_04_the_value_follows_typing_and_an_assistive_tool_can_set_it(self):
        spin = self.find(pyatspi.ROLE_SPIN_BUTTON, "n")
        value = spin.queryValue()
        # The field has the focus with its text selected, so typing replaces it.
        subprocess.run(["xdotool", "type", "--delay", "20", "12"], check=True)
        wait_for(lambda: True if value.currentValue == 12 else None)
        # Set from outside, the value is clamped to the nearer bound before it becomes a whole
        # number: beyond 32 bits nothing wraps around, and NaN reads as the minimum.
        for given, expected in ((20, 16), (5, 5), (2147483648, 16), (4294967297, 16), (-1e300, 1),
                                (7.6, 8), (1e300, 16), (float("nan"), 1), (float("-inf"), 1), (12, 12)):
            value.currentValue = given
            try:
                wait_for(lambda: True if value.currentValue == expected else None, seconds=3)
            except AssertionError:
                self.fail("set to %r, the value reads %r, not %r" % (given, value.currentValue, expected))

    def test_05_pressing_the_button_shows_the_result_in_the_field_named_n_factorial(self):
        spin = self.find(pyatspi.ROLE_SPIN_BUTTON, "n")
        spin.queryValue().currentValue = 5
        button = self.find(pyatspi.ROLE_PUSH_BUTTON, "Licz silnię")
        action = button.queryAction()
        self.assertEqual(action.getName(0), "Press")
        action.doAction(0)
        result = self.find(pyatspi.ROLE_TEXT, "n!")
        wait_for(lambda: True if self.text_of(result) == "120" else None)

    def test_06_each_new_result_is_told_to_a_screen_reader(self):
        # A screen reader reads out what changes in the control that has the focus; the result
        # field does not have it, so each new result comes as the focused button's description.
        heard = []

        def listen(event):
            # A description taken back tells nothing.
            if event.source.description:
                heard.append((event.source.name, event.source.description))

        pyatspi.Registry.registerEventListener(listen, "object:property-change:accessible-description")
        try:
            spin = self.find(pyatspi.ROLE_SPIN_BUTTON, "n")
            button = self.find(pyatspi.ROLE_PUSH_BUTTON, "Licz silnię")
            result = self.find(pyatspi.ROLE_TEXT, "n!")
            # The same result twice is told twice: the user pressed again.
            for n, expected in ((16, "20922789888000"), (16, "20922789888000"), (5, "120")):
                spin.queryValue().currentValue = n
                button.queryComponent().grabFocus()
                wait_for(lambda: True if button.getState().contains(pyatspi.STATE_FOCUSED) else None)
                del heard[:]
                subprocess.run(["xdotool", "key", "space"], check=True)
                wait_for(lambda: True if self.text_of(result) == expected else None)
                try:
                    wait_for(lambda: True if heard else None, seconds=3)
                except AssertionError:
                    self.fail("nothing was told after %d! was shown" % n)
                time.sleep(0.3)  # for a second event, where one would come
                take_events()
                self.assertEqual(heard, [("Licz silnię", expected)])
            # Once n changes, the result told is no longer current: the button is the button again.
            spin.queryValue().currentValue = 7
            wait_for(lambda: True if button.description == "" else None)
        finally:
            pyatspi.Registry.deregisterEventListener(listen, "object:property-change:accessible-description")

    def test_07_a_press_with_the_focus_in_the_number_field_computes_from_it_clamped(self):
        button = self.find(pyatspi.ROLE_PUSH_BUTTON, "Licz silnię")
        for typed in ("20", "21", "2147483647"):
            with self.subTest(typed=typed):
                self.clear_result()
                self.type_into_number_field(typed)
                button.queryAction().doAction(0)
                self.wait_for_result(16, FACTORIAL_16)


class AssistiveCallsAsTheyCome(ProgramUnderTest):
    """Calls to the text fields over D-Bus as a hostile or careless tool makes them, with offsets at
    the ends of the 32-bit range: each is answered within a few seconds, held within the text, with
    nothing written on stderr and the program's memory kept small."""

    SECONDS = 3
    GROWTH_KB = 100 * 1024

    @classmethod
    def setUpClass(cls):
        super().setUpClass()
        session = Gio.bus_get_sync(Gio.BusType.SESSION)
        address = session.call_sync("org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus", "GetAddress", None, None,
                                    Gio.DBusCallFlags.NONE, 5000, None).unpack()[0]
        cls.bus = Gio.DBusConnection.new_for_address_sync(
            address, Gio.DBusConnectionFlags.AUTHENTICATION_CLIENT | Gio.DBusConnectionFlags.MESSAGE_BUS_CONNECTION, None, None)

        def process_of(name):
            return cls.bus.call_sync("org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus",
                                     "GetConnectionUnixProcessID", GLib.Variant("(s)", (name,)), None,
                                     Gio.DBusCallFlags.NONE, 5000, None).unpack()[0]

        names = cls.bus.call_sync("org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus", "ListNames",
                                  None, None, Gio.DBusCallFlags.NONE, 5000, None).unpack()[0]
        cls.bus_name = next(n for n in names if n.startswith(":") and process_of(n) == cls.process.pid)

    def resident_kb(self):
        with open("/proc/%d/status" % self.process.pid) as status:
            return int(status.read().split("VmRSS:")[1].split()[0])

    def call(self, accessible, interface, method, signature, arguments):
        """The reply, once it is checked that it came in time and cost nothing to see."""
        memory, written = self.resident_kb(), self.program_stderr()
        try:
            reply = self.bus.call_sync(self.bus_name, accessible.path, "org.a11y.atspi." + interface, method,
                                       GLib.Variant(signature, arguments) if signature else None, None,
                                       Gio.DBusCallFlags.NONE,
                                       self.SECONDS * 1000, None).unpack()
        except GLib.Error as error:
            self.fail("%s%r: %s" % (method, arguments, error.message))
        self.assertEqual(self.program_stderr()[len(written):], "", "written on stderr by %s%r" % (method, arguments))
        self.assertLess(self.resident_kb() - memory, self.GROWTH_KB, "memory taken by %s%r" % (method, arguments))
        return reply

    def test_01_offsets_beyond_the_text_are_held_within_it(self):
        lowest, highest = -2147483648, 2147483647
        result = self.find(pyatspi.ROLE_TEXT, "n!")
        self.call(result, "EditableText", "SetTextContents", "(s)", ("12",))
        # Each call, its reply, and the text afterwards.
        for call, reply, text in (
                (("EditableText", "InsertText", "(isi)", (highest, "x", 1)), (True,), "12x"),
                (("EditableText", "InsertText", "(isi)", (lowest, "y", 1)), (True,), "y12x"),
                (("Text", "GetText", "(ii)", (lowest, highest)), ("y12x",), "y12x"),
                (("Text", "GetText", "(ii)", (highest, lowest)), ("",), "y12x"),
                (("Text", "GetCharacterAtOffset", "(i)", (highest,)), (0,), "y12x"),
                (("Text", "GetCharacterExtents", "(iu)", (highest, 0)), (0, 0, 0, 0), "y12x"),
                (("Text", "GetAttributeRun", "(ib)", (highest, False)), ({}, 0, 4), "y12x"),
                (("Text", "SetCaretOffset", "(i)", (highest,)), (True,), "y12x"),
                (("Text", "GetCaretOffset", None, None), (4,), "y12x"),
                (("Text", "SetSelection", "(iii)", (0, lowest, highest)), (True,), "y12x"),
                (("Text", "GetSelection", "(i)", (0,)), (0, 4), "y12x"),
                (("Text", "GetSelection", "(i)", (highest,)), (0, 0), "y12x"),
                (("EditableText", "CopyText", "(ii)", (lowest, highest)), (True,), "y12x"),
                # An end before the start is no range: nothing is cut.
                (("EditableText", "CutText", "(ii)", (highest, lowest)), (True,), "y12x"),
                (("EditableText", "DeleteText", "(ii)", (3, highest)), (True,), "y12"),
                (("EditableText", "DeleteText", "(ii)", (highest, highest)), (True,), "y12"),
                (("EditableText", "DeleteText", "(ii)", (lowest, 1)), (True,), "12")):
            with self.subTest(call=call):
                self.assertEqual(self.call(result, *call), reply)
                self.assertEqual(self.text_of(result), text)
        # The number field's text is a text field's too.
        spin = self.find(pyatspi.ROLE_SPIN_BUTTON, "n")
        self.assertEqual(self.call(spin, "EditableText", "InsertText", "(isi)", (highest, "5", 1)), (True,))
        self.assertEqual(self.text_of(spin), "15")

    # Every method of the interfaces that the program's objects may offer, by its arguments' types.
    METHODS = (
        ("Text", "GetText", "ii"), ("Text", "GetCharacterAtOffset", "i"), ("Text", "GetCharacterExtents", "iu"),
        ("Text", "GetRangeExtents", "iiu"), ("Text", "GetBoundedRanges", "iiiiuii"), ("Text", "GetOffsetAtPoint", "iiu"),
        ("Text", "GetTextAtOffset", "iu"), ("Text", "GetTextBeforeOffset", "iu"), ("Text", "GetTextAfterOffset", "iu"),
        ("Text", "GetAttributeRun", "ib"), ("Text", "GetAttributeValue", "is"), ("Text", "GetAttributes", "i"),
        ("Text", "GetDefaultAttributeSet", ""), ("Text", "GetNSelections", ""), ("Text", "GetSelection", "i"),
        ("Text", "AddSelection", "ii"), ("Text", "SetSelection", "iii"), ("Text", "RemoveSelection", "i"),
        ("Text", "SetCaretOffset", "i"), ("Text", "GetCaretOffset", ""), ("Text", "GetCharacterCount", ""),
        ("EditableText", "SetTextContents", "s"), ("EditableText", "InsertText", "isi"),
        ("EditableText", "CopyText", "ii"), ("EditableText", "CutText", "ii"), ("EditableText", "DeleteText", "ii"),
        ("EditableText", "PasteText", "i"),
        ("Action", "GetNActions", ""), ("Action", "GetName", "i"), ("Action", "GetDescription", "i"),
        ("Action", "GetKeyBinding", "i"), ("Action", "GetActions", ""), ("Action", "DoAction", "i"),
        ("Component", "Contains", "iiu"), ("Component", "GetAccessibleAtPoint", "iiu"), ("Component", "GetExtents", "u"),
        ("Component", "GetPosition", "u"), ("Component", "GetSize", ""), ("Component", "GetLayer", ""),
        ("Component", "GetMDIZOrder", ""), ("Component", "GrabFocus", ""), ("Component", "GetAlpha", ""),
        ("Component", "SetExtents", "iiiiu"), ("Component", "SetPosition", "iiu"), ("Component", "SetSize", "ii"),
        ("Value", "GetCurrentValue", ""), ("Value", "SetCurrentValue", "d"),
    )
    # The ends of each type's range, and a value between them.
    ENDS = {"i": (-2147483648, -1, 2147483647), "u": (3, 4294967295), "s": ("", "x" * 1000), "b": (True,),
            "d": (float("-inf"), float("nan"), 1e308)}
    MIDDLE = {"i": 0, "u": 0, "s": "abc", "b": False, "d": 0.0}

    def answer(self, accessible, interface, method, signature, arguments):
        """The reply, or the name of the error that answered the call, once it is checked that it came
        within a second, wrote nothing on stderr and took no memory to speak of."""
        memory, written = self.resident_kb(), self.program_stderr()
        try:
            answer = self.bus.call_sync(self.bus_name, accessible.path, interface, method,
                                        GLib.Variant("(%s)" % signature, arguments) if signature else None, None,
                                        Gio.DBusCallFlags.NONE, 1000, None).unpack()
        except GLib.Error as error:
            answer = Gio.DBusError.get_remote_error(error)
            if answer is None:  # no answer from the program: the call timed out, or the program ended
                self.fail("%s.%s%r: %s" % (interface, method, arguments, error.message))
        self.assertEqual(self.program_stderr()[len(written):], "", "written on stderr by %s%r" % (method, arguments))
        self.assertLess(self.resident_kb() - memory, self.GROWTH_KB, "memory taken by %s%r" % (method, arguments))
        return answer

    def objects(self):
        return [self.frame, *descendants(self.frame)]

    def test_02_every_method_at_the_ends_of_its_arguments_is_answered_at_once(self):
        # Each argument at each end of its range with the others between, then all at one end, and
        # without any arguments at all; on every object; the program answering after each.
        for accessible in self.objects():
            for interface, method, signature in self.METHODS:
                calls = [tuple(self.MIDDLE[t] for t in signature), ()]
                for index, kind in enumerate(signature):
                    calls += [tuple(end if i == index else self.MIDDLE[t] for i, t in enumerate(signature))
                              for end in self.ENDS[kind]]
                for end in (0, -1):
                    calls.append(tuple(self.ENDS[t][end] for t in signature))
                for arguments in calls:
                    if interface == "Value":  # read and set as properties
                        name = "CurrentValue"
                        call = (("org.freedesktop.DBus.Properties", "Set", "ssv",
                                 ("org.a11y.atspi.Value", name, GLib.Variant("d", arguments[0])))
                                if arguments else ("org.freedesktop.DBus.Properties", "Get", "ss",
                                                   ("org.a11y.atspi.Value", name)))
                    else:
                        call = ("org.a11y.atspi." + interface, method, signature if arguments else "", arguments)
                    with self.subTest(object=(accessible.getRoleName(), accessible.name), call=call):
                        self.answer(accessible, *call)
                        self.assertEqual(self.answer(self.frame, "org.a11y.atspi.Accessible", "GetRole", "", ()), (23,))

    def test_03_what_the_toolkit_cannot_bound_is_refused_and_changes_nothing(self):
        result = self.find(pyatspi.ROLE_TEXT, "n!")
        spin = self.find(pyatspi.ROLE_SPIN_BUTTON, "n")
        invalid, unsupported = "org.freedesktop.DBus.Error.InvalidArgs", "org.freedesktop.DBus.Error.NotSupported"
        for accessible, call, expected in (
                # Text padded to the length given, before the field would be asked.
                (result, ("EditableText", "InsertText", "isi", (0, "abc", 2147483647)), invalid),
                (result, ("EditableText", "InsertText", "isi", (0, "abc", 4)), invalid),
                (result, ("EditableText", "InsertText", "isi", (0, "abc", -1)), invalid),
                # A loop over each offset of the range, however long.
                (spin, ("Text", "GetRangeExtents", "iiu", (0, 2147483647, 0)), invalid),
                (spin, ("Text", "GetRangeExtents", "iiu", (-2147483648, 1, 0)), invalid),
                # An answer that the toolkit cannot send.
                (result, ("Text", "GetBoundedRanges", "iiiiuii",
                          (-2147483648, -2147483648, 2147483647, 2147483647, 0, 0, 0)), unsupported),
                (result, ("Text", "GetBoundedRanges", "iiiiuii", (0, 0, 100, 100, 0, 0, 0)), unsupported),
                # Arguments read without a look at their number.
                (result, ("EditableText", "InsertText", "", ()), invalid),
                (spin, ("Text", "GetRangeExtents", "", ()), invalid)):
            with self.subTest(call=call):
                self.answer(result, "org.a11y.atspi.EditableText", "SetTextContents", "s", ("12",))
                self.assertEqual(self.answer(accessible, "org.a11y.atspi." + call[0], *call[1:]), expected)
                self.assertEqual(self.text_of(result), "12")
        # Within range, the same calls are the toolkit's to answer.
        self.assertEqual(self.answer(result, "org.a11y.atspi.EditableText", "InsertText", "isi", (0, "abc", 2)), (True,))
        self.assertEqual(self.text_of(result), "ab12")
        x, y, width, height = self.answer(spin, "org.a11y.atspi.Text", "GetRangeExtents", "iiu", (0, -1, 0))
        self.assertGreater(width, 0)


class WithoutAWindowManager(ProgramUnderTest):
    def test_01_the_window_takes_the_focus_at_start_with_the_number_field_selected(self):
        window = xdotool("search", "--sync", "--onlyvisible", "--pid", str(self.process.pid))
        wait_for(lambda: True if xdotool("getwindowfocus") == window else None)
        xdotool("type", "7")
        spin = self.find(pyatspi.ROLE_SPIN_BUTTON, "n")
        wait_for(lambda: True if spin.queryValue().currentValue == 7 else None)

    # The user types into the field, turns to another window, then clicks the button: no window
    # manager activates the clicked window first, so the click comes while another window has
    # the focus, and the window system reports no focus moving to the button before it.
    def test_02_a_click_while_another_window_has_the_focus_computes_from_the_field_clamped(self):
        window = xdotool("search", "--onlyvisible", "--pid", str(self.process.pid))
        button = self.find(pyatspi.ROLE_PUSH_BUTTON, "Licz silnię")
        x, y, width, height = button.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        for typed in ("20", "21", "2147483647"):
            with self.subTest(typed=typed):
                xdotool("windowfocus", "--sync", window)
                self.clear_result()
                self.type_into_number_field(typed)
                other = subprocess.Popen([os.environ["OTHER_WINDOW"]], stdout=subprocess.PIPE, text=True)
                try:
                    other_window = other.stdout.readline().strip()
                    self.assertEqual(xdotool("getwindowfocus"), other_window)
                    # The click must come after the program has seen its window lose the focus;
                    # before that, its toolkit still moves the focus to the button itself.
                    wait_for(lambda: None if self.frame.getState().contains(pyatspi.STATE_ACTIVE) else True)
                    # No --sync: the server takes the move before the click that follows it, and
                    # xdotool waits 15 s for a move to the place where the pointer already is.
                    xdotool("mousemove", str(x + width // 2), str(y + height // 2), "click", "1")
                    self.wait_for_result(16, FACTORIAL_16)
                finally:
                    other.terminate()
                    other.wait(10)


if __name__ == "__main__":
    unittest.main(verbosity=2)
