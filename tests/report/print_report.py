#!/usr/bin/env python3
"""The report of the worked example as strela-cli writes it, checked as a document and as
printed by headless chromium: well-formed markup with its two drawings, one or two A4
pages, and every input and result text on them.

usage: print_report.py STRELA_CLI WORK_FOLDER
"""
import os
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ElementTree

WORKED_EXAMPLE = ["A=0.00012", "L=200", "P=500", "dL=0.01", "D=0.0152", "Q1=4.9",
                  "sigma=120000000", "E=82500000000", "alfa=0.0000192"]
SVG = "{http://www.w3.org/2000/svg}svg"


def fail(message):
    print("FAIL: " + message)
    sys.exit(1)


def run(command, **options):
    return subprocess.run(command, check=True, capture_output=True, timeout=120, **options)


def print_to_pdf(html_path, pdf_path, profile):
    chromium = shutil.which("chromium") or shutil.which("chromium-browser")
    if not chromium:
        fail("chromium is not installed")
    command = [chromium, "--headless", "--disable-gpu", "--no-first-run",
               "--disable-background-networking", "--disable-component-update",
               "--disable-sync", "--user-data-dir=" + profile, "--no-pdf-header-footer",
               "--print-to-pdf=" + pdf_path, "file://" + html_path]
    if os.geteuid() == 0:  # chromium's sandbox refuses to run as root
        command.insert(1, "--no-sandbox")
    run(command)


def main():
    cli, work = sys.argv[1], os.path.abspath(sys.argv[2])
    os.makedirs(work, exist_ok=True)
    arguments = [cli, "--decimal-mark=."] + WORKED_EXAMPLE
    report = run(arguments + ["--format=html"]).stdout.decode("utf-8")
    # The texts of the 39 results, as the window shows them.
    results = run(arguments + ["--format=tsv"]).stdout.decode("utf-8").rstrip("\n").split("\t")
    if len(results) != 39:
        fail("expected 39 results, got %d" % len(results))
    inputs = ["0.00012", "200", "500", "0.01", "0.0152", "4.9", "120000000", "82500000000",
              "1.92E-5"]

    # The whole document is well-formed XML, so each drawing is too.
    try:
        document = ElementTree.fromstring(re.sub(r"^<!DOCTYPE html>", "", report))
    except ElementTree.ParseError as error:
        fail("the report is not well formed: %s" % error)
    drawings = list(document.iter(SVG))
    if len(drawings) != 2:
        fail("expected the span drawing and the chart, found %d SVG elements" % len(drawings))
    for drawing in drawings:
        if not list(drawing.iter("{http://www.w3.org/2000/svg}path")) and \
                not list(drawing.iter("{http://www.w3.org/2000/svg}polyline")):
            fail("a drawing without a curve")

    html_path = os.path.join(work, "strela-report.html")
    pdf_path = os.path.join(work, "strela-report.pdf")
    with open(html_path, "w", encoding="utf-8") as file:
        file.write(report)
    with tempfile.TemporaryDirectory() as profile:
        print_to_pdf(html_path, pdf_path, profile)

    info = run(["pdfinfo", pdf_path]).stdout.decode("utf-8")
    pages = int(re.search(r"^Pages:\s+(\d+)", info, re.M).group(1))
    if pages not in (1, 2):
        fail("the report prints on %d pages" % pages)
    size = re.search(r"^Page size:.*$", info, re.M).group(0)
    if "(A4)" not in size:
        fail("not A4: " + size)

    text = run(["pdftotext", pdf_path, "-"]).stdout.decode("utf-8")
    # Each text whole: not a part of a longer number.
    missing = [t for t in results + inputs
               if not re.search(r"(?<![\d.])" + re.escape(t) + r"(?![\d.E])", text)]
    if missing:
        fail("not found in the printed text: " + ", ".join(missing))
    print("OK: %d pages, A4, %d results and %d inputs found" % (pages, len(results), len(inputs)))


if __name__ == "__main__":
    main()
