#!/usr/bin/python3
"""The browser that WebKitWebDriver starts for the WebKitGTK tests: WebKitGTK's web view alone
in a window, so that the window's size is the page's viewport (MiniBrowser's tool bar takes
height and will not let its window be narrower than 447 px, wider than a phone), in the
language given as --language=TAG. The driver opens and closes its windows through the
automation session.

    webkit_window.py --automation [--language=TAG]
"""

import os
import sys

import gi

gi.require_version("Gtk", "3.0")
gi.require_version("WebKit2", "4.1")
from gi.repository import Gtk, WebKit2  # noqa: E402

# Nothing kept on disk: each session starts with no storage, cache or cookies and leaves none.
context = WebKit2.WebContext.new_ephemeral()
context.set_automation_allowed(True)
languages = [argument.split("=", 1)[1] for argument in sys.argv[1:]
             if argument.startswith("--language=")]
if languages:
    context.set_preferred_languages(languages)


windows = []


def window_for_automation(session):
    view = WebKit2.WebView(web_context=context, is_controlled_by_automation=True)
    window = Gtk.Window()
    window.add(view)
    windows.append(window)
    view.connect("close", lambda _: window.destroy())
    window.connect("destroy", window_closed)
    window.show_all()
    return view


# The browser ends with its last window.
def window_closed(window):
    windows.remove(window)
    if not windows:
        Gtk.main_quit()


# The browser's name for the driver, which a session asks for as its browserName: the file's.
def automation_started(_, session):
    about = WebKit2.ApplicationInfo()
    about.set_name(os.path.basename(sys.argv[0]))
    session.set_application_info(about)
    session.connect("create-web-view", window_for_automation)


if __name__ == "__main__":
    context.connect("automation-started", automation_started)
    Gtk.main()
