#!/usr/bin/env python3
"""The report as strela-cli writes it, checked as a document and as printed by headless
chromium: well-formed markup with its two drawings; exactly two A4 pages for the worked
example, for the same conductor over spans from 10 to 2000 m with and without ice and for a
heavy-ice variant, each page numbered and with its text; every input and result text of the
worked example on them; a long table run on over further pages with its header repeated and
no page that holds only a heading; an anchor section of six spans on at most three pages; the
reports of a span of 50 m and of a section of 60, 70 and 80 m, where the lowest temperature
governs, printed from the governing state with no stress above the allowed one unmarked; the
longest title texts whole on page 1; a title page before the sheet with the longest texts
whole on it, unnumbered, the sheet's pages still "Лист 1 из 2" and "Лист 2 из 2"; rulers of
1000 m over 30 m supports and of 2000 m over 14 m; and no text of any two-page report printed
below 7 pt.

usage: print_report.py STRELA_CLI WORK_FOLDER
"""
import concurrent.futures
import os
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ElementTree

CONDUCTOR = ["A=0.00012", "P=500", "dL=0.01", "D=0.0152", "Q1=4.9", "sigma=120000000",
             "E=82500000000", "alfa=0.0000192"]
WORKED_EXAMPLE = CONDUCTOR + ["L=200"]
SVG = "{http://www.w3.org/2000/svg}svg"
TITLE = ["--author=Иванов Иван", "--group=ЭС-21", "--variant=17", "--teacher=Петров П. П.",
         "--date=24.12.2026"]
LONGEST_TITLE = ["--author=Константинопольский-Задунайский Александр Вячеславович",
                 "--group=ЭС-21-1б (заочное отделение, ускоренная программа)",
                 "--variant=117",
                 "--teacher=профессор кафедры электроснабжения Преображенская-Нижегородская "
                 "Елизавета Владиславовна",
                 "--date=24 декабря 2026 года"]
LONGEST_TITLE_PAGE = ["--university=Федеральное государственное бюджетное образовательное "
                      "учреждение высшего образования «Национальный исследовательский "
                      "университет „Московский энергетический институт“»",
                      "--department=Кафедра электроэнергетических систем, сетей и систем "
                      "электроснабжения промышленных предприятий",
                      "--discipline=Механическая часть воздушных линий электропередачи и "
                      "проектирование электрических сетей",
                      "--topic=Механический расчёт сталеалюминиевого провода АС-120/19 в пролёте "
                      "200 м для III района по гололёду и ветру"]
# The height of a word's box in the PDF per point of its font (Liberation Sans: ascent 0.905
# and descent 0.212 of the size).
BOX_PER_POINT = 1.117
SMALLEST_POINTS = 7.0
WORD_BOX = re.compile(r'<word xMin="[\d.]+" yMin="([\d.]+)" xMax="[\d.]+" yMax="([\d.]+)">')


def fail(message):
    print("FAIL: " + message)
    sys.exit(1)


def run(command, **options):
    return subprocess.run(command, check=True, capture_output=True, timeout=120, **options)


def with_inputs(**changes):
    """The worked example's arguments with some inputs changed."""
    arguments = [a for a in WORKED_EXAMPLE if a.split("=")[0] not in changes]
    return arguments + ["%s=%s" % item for item in changes.items()]


def print_to_pdf(html_path, pdf_path):
    chromium = shutil.which("chromium") or shutil.which("chromium-browser")
    if not chromium:
        fail("chromium is not installed")
    with tempfile.TemporaryDirectory() as profile:
        command = [chromium, "--headless", "--disable-gpu", "--no-first-run",
                   "--disable-background-networking", "--disable-component-update",
                   "--disable-sync", "--user-data-dir=" + profile, "--no-pdf-header-footer",
                   "--print-to-pdf=" + pdf_path, "file://" + html_path]
        if os.geteuid() == 0:  # chromium's sandbox refuses to run as root
            command.insert(1, "--no-sandbox")
        run(command)


class Printed:
    """One report printed: its markup, the text of its title page if it has one, and the
    count and the text of the sheet's pages."""

    def __init__(self, cli, work, name, arguments):
        self.name = name
        self.report = run([cli, "--decimal-mark=.", "--format=html"] + arguments).stdout \
            .decode("utf-8")
        html_path = os.path.join(work, name + ".html")
        pdf_path = os.path.join(work, name + ".pdf")
        with open(html_path, "w", encoding="utf-8") as file:
            file.write(self.report)
        print_to_pdf(html_path, pdf_path)
        info = run(["pdfinfo", pdf_path]).stdout.decode("utf-8")
        pages = int(re.search(r"^Pages:\s+(\d+)", info, re.M).group(1))
        self.size = re.search(r"^Page size:.*$", info, re.M).group(0)
        self.texts = [run(["pdftotext", "-f", str(page), "-l", str(page), pdf_path, "-"])
                      .stdout.decode("utf-8") for page in range(1, pages + 1)]
        # The title page comes first, outside the sheet's count.
        self.title_page = self.texts.pop(0) if 'class="title-page"' in self.report else None
        self.pages = len(self.texts)
        boxes = run(["pdftotext", "-bbox", pdf_path, "-"]).stdout.decode("utf-8")
        self.smallest = min(float(bottom) - float(top)
                            for top, bottom in WORD_BOX.findall(boxes)) / BOX_PER_POINT

    def check_pages(self, count=None, at_most=None):
        if count is not None and self.pages != count:
            fail("%s prints on %d pages, not %d" % (self.name, self.pages, count))
        if at_most is not None and self.pages > at_most:
            fail("%s prints on %d pages, more than %d" % (self.name, self.pages, at_most))
        if "(A4)" not in self.size:
            fail("%s is not A4: %s" % (self.name, self.size))
        for number, text in enumerate(self.texts, 1):
            sheet = "Лист %d из %d" % (number, self.pages)
            if sheet not in text:
                fail("%s: page %d has no \"%s\"" % (self.name, number, sheet))
            # More than a heading: at least three lines of its own beside the page number.
            lines = [line for line in text.splitlines() if line.strip() and sheet not in line]
            if len(lines) < 3:
                fail("%s: page %d holds only %r" % (self.name, number, lines))

    def check_two_pages(self):
        self.check_pages(count=2)
        if self.smallest < SMALLEST_POINTS - 0.01:
            fail("%s has text printed at %.2f pt, below %g pt"
                 % (self.name, self.smallest, SMALLEST_POINTS))
        first, second = self.texts
        for part in ["Студент", "Исходные данные", "Определяющий режим", "Случай 4",
                     "Рисунок 1"]:
            if part not in first:
                fail("%s: page 1 lacks %s" % (self.name, part))
        for part in ["Стрелы провисания и тяжения", "T2, °C", "Рисунок 2"]:
            if part not in second:
                fail("%s: page 2 lacks %s" % (self.name, part))


def check_worked_example(cli, printed):
    # The whole document is well-formed XML, so each drawing is too.
    try:
        document = ElementTree.fromstring(re.sub(r"^<!DOCTYPE html>", "", printed.report))
    except ElementTree.ParseError as error:
        fail("the report is not well formed: %s" % error)
    drawings = list(document.iter(SVG))
    if len(drawings) != 2:
        fail("expected the span drawing and the chart, found %d SVG elements" % len(drawings))
    for drawing in drawings:
        if not list(drawing.iter("{http://www.w3.org/2000/svg}path")) and \
                not list(drawing.iter("{http://www.w3.org/2000/svg}polyline")):
            fail("a drawing without a curve")
    # The texts of the 39 results as the window shows them, and the nine inputs.
    results = run([cli, "--decimal-mark=.", "--format=tsv"] + WORKED_EXAMPLE).stdout \
        .decode("utf-8").rstrip("\n").split("\t")
    if len(results) != 39:
        fail("expected 39 results, got %d" % len(results))
    # The design cases hold the window's texts; the loads (the fifth to the eleventh result)
    # and the inputs are in the report's engineering precision.
    results = results[:4] + results[11:] + ["14400", "0.0352", "0.0007913", "7.122", "17.6",
                                             "12.02", "21.31"]
    inputs = ["0.00012", "200", "500", "0.01", "0.0152", "4.9", "120000000", "82500000000",
              "0.0000192"]
    text = "\n".join(printed.texts)
    # Each text whole: not a part of a longer number.
    missing = [t for t in results + inputs
               if not re.search(r"(?<![\d.])" + re.escape(t) + r"(?![\d.E])", text)]
    if missing:
        fail("not found in the printed text: " + ", ".join(missing))
    for field in TITLE:
        if field.split("=", 1)[1] not in printed.texts[0]:
            fail("the title block lacks " + field)
    return len(results) + len(inputs)


ROW = re.compile(r'<tr><td class="number">([-−]?\d+)</td><td class="number(?: over)?">(\d+)([*†]?)'
                 r'</td><td class="number">(-?[\d.]+)</td>')


def check_marked_overstress(printed, allowed_megapascals):
    """Every row of the report's tables whose stress is above the allowed one is marked."""
    rows = ROW.findall(printed.report)
    if not rows:
        fail("%s: no table rows with a stress" % printed.name)
    for temperature, tension, mark, stress in rows:
        if float(stress) > allowed_megapascals and not mark:
            fail("%s: %s Н at %s °C (%s МПа) above the allowed stress without a mark"
                 % (printed.name, tension, temperature, stress))
    return len(rows)


def check_governing_state(printed, texts):
    text = " ".join(" ".join(printed.texts).split())
    for part in texts:
        if " ".join(part.split()) not in text:
            fail("%s: the printed pages lack %r" % (printed.name, part))


def main():
    cli, work = sys.argv[1], os.path.abspath(sys.argv[2])
    os.makedirs(work, exist_ok=True)
    two_pages = {"worked-example": WORKED_EXAMPLE + TITLE,
                 "heavy-ice": with_inputs(dL="0.03", P="800", L="250"),
                 "governing-50": with_inputs(L="50") + ["--support-height=14", "--clearance=6"]}
    for span in ["10", "30", "60", "150", "250", "400", "800", "2000"]:
        two_pages["span-%s" % span] = with_inputs(L=span)
        two_pages["span-%s-no-ice" % span] = with_inputs(L=span, dL="0", P="0")
    two_pages["span-1000-height-30"] = with_inputs(L="1000") + ["--support-height=30",
                                                                "--clearance=6"]
    two_pages["span-2000-height-14"] = with_inputs(L="2000") + ["--support-height=14",
                                                                "--clearance=6"]
    two_pages["longest-title"] = WORKED_EXAMPLE + LONGEST_TITLE
    two_pages["title-page"] = WORKED_EXAMPLE + LONGEST_TITLE + LONGEST_TITLE_PAGE
    longer = {"table-1-degree": WORKED_EXAMPLE + ["--temperatures=-50:50:1"],
              "section-6-spans": WORKED_EXAMPLE + ["--span=%d" % span for span in
                                                   (180, 200, 220, 150, 240, 210)],
              "section-60-70-80": WORKED_EXAMPLE + ["--span=60", "--span=70", "--span=80"]}
    jobs = dict(two_pages, **longer)
    with concurrent.futures.ThreadPoolExecutor(max_workers=4) as pool:
        printed = dict(zip(jobs, pool.map(lambda item: Printed(cli, work, *item),
                                          jobs.items())))

    for name in two_pages:
        printed[name].check_two_pages()
    texts = check_worked_example(cli, printed["worked-example"])
    # Each long text of the title block whole on page 1, however it wraps.
    first = "".join(printed["longest-title"].texts[0].split())
    for field in LONGEST_TITLE:
        if "".join(field.split("=", 1)[1].split()) not in first:
            fail("page 1 does not hold the whole title text " + field)
    # The title page only where one of its texts is given: without a number, every text whole.
    for name, report in printed.items():
        if (report.title_page is not None) != (name == "title-page"):
            fail("%s: a title page where none was asked for, or none where one was" % name)
    title_page = printed["title-page"].title_page
    if "Лист" in title_page:
        fail("the title page is numbered: %r" % title_page)
    # pdftotext joins a word wrapped after its hyphen without the hyphen.
    whole = "".join(title_page.split()).replace("-", "")
    for field in LONGEST_TITLE + LONGEST_TITLE_PAGE:
        if "".join(field.split("=", 1)[1].split()).replace("-", "") not in whole:
            fail("the title page does not hold the whole text " + field)

    table = printed["table-1-degree"]
    table.check_pages()
    # Each page that the rows run on to, up to the one where the notes under the table start
    # (the chart's rulers after them are numbers too), repeats the header.
    notes = next(i for i, text in enumerate(table.texts) if "Стрела по параболе f" in text)
    for number, text in enumerate(table.texts[1:notes + 1], 2):
        rows = text.split("Стрела по параболе f")[0]
        if re.search(r"^[−-]?\d+\s*$", rows, re.M) and "T2, °C" not in text:
            fail("page %d of the long table has rows without the table's header" % number)
    printed["section-6-spans"].check_pages(at_most=3)
    if "Монтажная таблица" not in "".join(printed["section-6-spans"].texts):
        fail("the section's stringing table is not printed")

    # Below the critical span the lowest temperature governs: the table starts from it, beside
    # the cases' own starting point, and its -40 °C row is the scan's step past the allowed 14400.
    governing = printed["governing-50"]
    check_governing_state(governing, [
        "L = 50 м: определяющим является режим низшей температуры",
        "а не режим гололёда", "Начальное состояние", "Случаи 2–4", "14401†", "шаг перебора"])
    section = printed["section-60-70-80"]
    section.check_pages(count=3)
    check_governing_state(section, [
        "L = 200 м: определяющим является режим наибольшей нагрузки",
        "по тем же критическим пролётам — режим низшей температуры", "f1 (60 м), м"])
    rows = sum(check_marked_overstress(printed[name], 120.0)
               for name in ("worked-example", "governing-50", "section-60-70-80", "heavy-ice"))

    smallest = min(printed[name].smallest for name in two_pages)
    print("OK: %d reports of 2 pages (one after a title page), no text below %.2f pt; the "
          "worked example's %d texts "
          "found; a 101-row table on %d pages, a section of 6 spans on %d; %d rows with no "
          "unmarked overstress"
          % (len(two_pages), smallest, texts, table.pages, printed["section-6-spans"].pages,
             rows))


if __name__ == "__main__":
    main()
