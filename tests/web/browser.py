"""Starts Debian's chromium headless under chromedriver, for the tests and the benchmark of
the web page: a fresh profile each time, nothing fetched in the background, and the sandbox
turned off only where chromium refuses to run with it, as root; or WebKitGTK under Debian's
WebKitWebDriver, on the display in force (Xvfb's under xvfb-run). And the waits of the tests:
each waits for what it expects to appear, never for a moment."""

import os
import shutil
import tempfile

from selenium import webdriver
from selenium.common.exceptions import JavascriptException, TimeoutException, WebDriverException
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.support.ui import WebDriverWait

CHROMIUM = "/usr/bin/chromium"
CHROMEDRIVER = "/usr/bin/chromedriver"
WEBKIT_DRIVER = "/usr/bin/WebKitWebDriver"
WEBKIT_WINDOW = os.path.join(os.path.dirname(os.path.abspath(__file__)), "webkit_window.py")
# How long a test waits for what it expects before it fails: a loaded machine may take many
# seconds, and a test that passes waits only as long as the page takes.
WAIT = 60


def wait_for(driver, condition, ignored=(JavascriptException,)):
    """What condition(driver) gives once it is true; fails after WAIT seconds. A script that
    finds no page, as while the page is being replaced by another, counts as not yet."""
    return WebDriverWait(driver, WAIT, ignored_exceptions=ignored).until(condition)


def settled(driver, probe, expected):
    """probe()'s value once it equals expected (or passes it, a test of the value), or after
    WAIT seconds the value it has then, for the test's own assertion to compare and show."""
    done = expected if callable(expected) else lambda value: value == expected
    try:
        wait_for(driver, lambda _: done(probe()))
    except TimeoutException:
        pass
    return probe()


def wait_until_ready(driver):
    """Waits until the page open has started its calculator and taken its inputs."""
    wait_for(driver, lambda d: d.execute_script(
        "return document.body && document.body.dataset.ready"))


def reloaded_by(driver, action):
    """Does what makes the page load itself again (its own script's reload, not the driver's,
    which waits by itself) and waits until the new page is ready: the page in place is marked
    first, so that it is not taken for the new one."""
    driver.execute_script("window.strelaPageBefore = true")
    action()
    wait_for(driver, lambda d: d.execute_script(
        "return !window.strelaPageBefore && document.body && document.body.dataset.ready"),
        ignored=(WebDriverException,))


class Browser:
    """A headless chromium with the given language and window size; close() ends it."""
    engine = "chromium"

    def __init__(self, language="en-US", width=1100, height=900):
        self.profile = tempfile.mkdtemp(prefix="strela-chromium-")
        options = webdriver.ChromeOptions()
        options.binary_location = CHROMIUM
        flags = ["--headless", "--disable-gpu", "--no-first-run",
                 "--disable-background-networking", "--disable-component-update",
                 "--disable-sync", "--user-data-dir=" + self.profile,
                 "--lang=" + language, f"--window-size={width},{height}"]
        if os.geteuid() == 0:
            flags.append("--no-sandbox")
        for flag in flags:
            options.add_argument(flag)
        options.add_experimental_option("prefs", {"intl.accept_languages": language})
        self.driver = webdriver.Chrome(service=Service(CHROMEDRIVER), options=options)

    def emulate(self, width, height, ratio=1, touch=False):
        """Chromium's device emulation: a screen of width x height CSS pixels at the given
        device pixel ratio, a phone's (with touch) or a desktop's."""
        self.driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride", {
            "width": width, "height": height, "deviceScaleFactor": ratio, "mobile": touch})
        self.driver.execute_cdp_cmd("Emulation.setTouchEmulationEnabled", {
            "enabled": touch, "maxTouchPoints": 5 if touch else 1})

    def tap(self, x, y):
        """A finger's tap at a point of the viewport."""
        point = [{"x": x, "y": y}]
        self.driver.execute_cdp_cmd("Input.dispatchTouchEvent",
                                    {"type": "touchStart", "touchPoints": point})
        self.driver.execute_cdp_cmd("Input.dispatchTouchEvent",
                                    {"type": "touchEnd", "touchPoints": []})

    def close(self):
        self.driver.quit()
        shutil.rmtree(self.profile, ignore_errors=True)


class WebKitBrowser:
    """WebKitGTK with the given language, in a window of the given size that is the page's
    viewport; close() ends it. It emulates no touch or pixel ratio."""
    engine = "webkit"

    def __init__(self, language="en-US", width=1100, height=900):
        options = webdriver.WebKitGTKOptions()
        options.binary_location = WEBKIT_WINDOW
        options.set_capability("browserName", os.path.basename(WEBKIT_WINDOW))
        options.add_argument("--automation")
        options.add_argument("--language=" + language)
        self.driver = webdriver.WebKitGTK(executable_path=WEBKIT_DRIVER, options=options)
        self.driver.set_window_size(width, height)

    def emulate(self, width, height, ratio=1, touch=False):
        """A screen of width x height CSS pixels: the window's size, at the display's ratio and
        without touch."""
        del ratio, touch
        self.driver.set_window_size(width, height)

    def close(self):
        self.driver.quit()
