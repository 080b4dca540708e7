"""A run told to a screen reader over the accessibility bus, as Orca hears it: the program
opens the worked example, the test presses "Выполнить" through the button's own action, and
waits for the alert "Расчёт выполнен" to appear (object:state-changed:showing).

Runs on a display of its own (tests/ui/window_manager/with_openbox.sh) inside a session bus
of its own (dbus-run-session), where it starts the accessibility bus itself.
Usage: dbus-run-session -- python3 announcement_test.py STRELA
"""

import os
import subprocess
import sys
import tempfile

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402

# How long the whole exchange may take on a loaded machine before the test fails.
LIMIT_SECONDS = 60

WORKED_EXAMPLE = ("strela-inputs 1\nmark=.\nA=0.00012\nL=200\nP=500\ndL=0.01\nD=0.0152\n"
                  "Q1=4.9\nsigma=120000000\nE=82500000000\nalfa=0.0000192\n")


def find(accessible, role, name):
    """The first accessible of that role and name in the subtree, or None."""
    if accessible is None:
        return None
    if accessible.get_role() == role and accessible.get_name() == name:
        return accessible
    for index in range(accessible.get_child_count()):
        found = find(accessible.get_child_at_index(index), role, name)
        if found is not None:
            return found
    return None


def main(strela):
    failures = []
    heard = []
    loop = GLib.MainLoop()
    pressed = False

    def on_activate(event):
        # The main window is on the screen with its file open: press the button.
        nonlocal pressed
        if pressed:
            return
        button = find(event.source, Atspi.Role.PUSH_BUTTON, "Выполнить")
        if button is not None:
            pressed = True
            Atspi.Action.do_action(button, 0)

    def on_showing(event):
        if event.detail1 == 1 and event.source.get_role() == Atspi.Role.ALERT:
            heard.append(event.source.get_name())
            loop.quit()

    def give_up():
        failures.append(f"nothing heard within {LIMIT_SECONDS} s (button pressed: {pressed})")
        loop.quit()
        return False

    with tempfile.TemporaryDirectory() as folder:
        # The buses' sockets and the program's settings stay in the test's folder.
        os.environ.update(HOME=folder, XDG_RUNTIME_DIR=folder,
                          XDG_CONFIG_HOME=os.path.join(folder, "config"))
        bus = subprocess.Popen(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"])
        program = None
        try:
            # The launcher owns org.a11y.Bus on the session bus once the bus is up.
            subprocess.run(["gdbus", "wait", "--session", "--timeout", str(LIMIT_SECONDS),
                            "org.a11y.Bus"], check=True)
            Atspi.init()
            activate = Atspi.EventListener.new(on_activate)
            activate.register("window:activate")
            showing = Atspi.EventListener.new(on_showing)
            showing.register("object:state-changed:showing")
            path = os.path.join(folder, "example.strela")
            with open(path, "w", encoding="utf-8") as file:
                file.write(WORKED_EXAMPLE)
            environment = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1",
                               QT_QPA_PLATFORM="xcb")
            program = subprocess.Popen([strela, path], env=environment)
            GLib.timeout_add_seconds(LIMIT_SECONDS, give_up)
            loop.run()
        finally:
            if program is not None:
                program.kill()
                program.wait()
            bus.terminate()
            bus.wait()
    if heard and heard[0] != "Расчёт выполнен":
        failures.append(f"heard {heard[0]!r}")
    for failure in failures:
        print("FAIL:", failure)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
