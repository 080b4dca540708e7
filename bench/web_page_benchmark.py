#!/usr/bin/env python3
"""How fast the web page is in headless chromium on this machine: the time from the start of
loading until the fields take input (a key typed lands in the focused first field, and what
is typed is stored for a run, at once or as soon as the calculator has started), and until
the calculator has started (every command works), and the time of one "Выполнить", worst
case and worked example. Each figure is the median and the largest of several fresh loads
and runs. --throttle slows chromium's processor that many times, as a slow phone's would be.

    bench/web_page_benchmark.py [PAGE] [LOADS] [--throttle RATE]
        (default build-web/site/index.html, 20 loads, no throttling)
"""

import argparse
import os
import statistics
import sys

from selenium.webdriver.common.by import By
from selenium.webdriver.support.ui import WebDriverWait

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "web"))
from browser import Browser  # noqa: E402

# All four tension scans run to 100001.
WORST_CASE = ["1", "1", "0", "0", "1", "1", "200000", "1", "1"]
WORKED_EXAMPLE = ["0.00012", "200", "500", "0.01", "0.0152", "4.9", "120000000",
                  "82500000000", "0.0000192"]

# One click of "Выполнить", timed inside the page: the run, the fields written, any dialog.
TIMED_CLICK = """
const start = performance.now();
document.getElementById('Button1').click();
const time = performance.now() - start;
const box = document.querySelector('dialog[open]');
const shown = box ? box.textContent : '';
return [time, shown];
"""


def summary(name, times):
    return f"{name}: median {statistics.median(times):.1f} ms, largest {max(times):.1f} ms"


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("page", nargs="?", default="build-web/site/index.html")
    parser.add_argument("loads", nargs="?", type=int, default=20)
    parser.add_argument("--throttle", type=float, default=1,
                        help="how many times slower the processor runs (chromium's CPU "
                             "throttling)")
    arguments = parser.parse_args()
    page, loads = arguments.page, arguments.loads
    url = page if "://" in page else "file://" + os.path.abspath(page)
    browser = Browser()
    driver = browser.driver
    try:
        if arguments.throttle != 1:
            # Set once the page's own process runs: a page of another site starts another
            # process, which would not be slowed.
            driver.get(url)
            driver.execute_cdp_cmd("Emulation.setCPUThrottlingRate",
                                   {"rate": arguments.throttle})
        takes_input, ready = [], []
        for _ in range(loads):
            driver.get(url)
            WebDriverWait(driver, 10).until(
                lambda d: d.execute_script("return document.body.dataset.ready"))
            moments = driver.execute_script(
                "return [document.body.dataset.takesInput, document.body.dataset.ready]")
            takes_input.append(float(moments[0]))
            ready.append(float(moments[1]))
        print(summary("Fields take input after the start of loading", takes_input))
        print(summary("The calculator started after the start of loading", ready))
        for name, texts in (("Выполнить, every scan to 100001", WORST_CASE),
                            ("Выполнить, the worked example", WORKED_EXAMPLE)):
            # The inputs typed before are not offered back: the page opens straight to its
            # fields.
            driver.execute_script("localStorage.clear()")
            driver.get(url)
            WebDriverWait(driver, 10).until(
                lambda d: d.execute_script("return document.body.dataset.ready"))
            for number, text in enumerate(texts, start=1):
                driver.find_element(By.ID, f"Edit{number}").send_keys(text)
            times = []
            for _ in range(loads):
                time, shown = driver.execute_script(TIMED_CLICK)
                if shown:
                    raise SystemExit(f"the run showed a dialog: {shown}")
                times.append(time)
            print(summary(name, times))
    finally:
        browser.close()


if __name__ == "__main__":
    main()
