#include "report/title_page.h"

#include "report/markup.h"
#include "report/report_captions.h"
#include "report/report_parameter_table.h"

namespace {

// Chromium counts every page in counter(pages), the title page with them: the sheet's count
// is written in a counter style that names each count by the one below it. Ninety-nine pages
// are many times the longest report (a table of 201 rows, a section of 20 spans and the course
// of the calculation take 11).
constexpr int MostPages = 99;

std::string CountWithoutTheTitlePage() {
    std::string symbols;
    for (int sheets = 1; sheets < MostPages; ++sheets)
        symbols += " \"" + std::to_string(sheets) + "\"";
    return "@counter-style sheets-without-title-page { system: fixed 2; symbols:" + symbols +
           "; }\n";
}

// The title page's own styles: a named page without the footer that takes no number, its
// texts across the page's height.
constexpr char OwnStyle[] =
    R"(@page { @bottom-right { content: "Лист " counter(page) " из "
  counter(pages, sheets-without-title-page); } }
@page title-page { counter-increment: page 0; @bottom-right { content: none; } }
section.title-page { page: title-page; break-after: page; display: flex; flex-direction: column;
  min-height: 255mm; text-align: center; font-size: 12pt; line-height: 1.3;
  overflow-wrap: anywhere; }
@media screen { section.title-page { margin-bottom: 10mm; } }
.title-page p { margin: 1mm 0; }
.title-page .work { margin: 60mm 0 0; font-size: 16pt; font-weight: bold; }
.title-page .topic { font-size: 14pt; font-weight: bold; }
.title-page table { margin: auto 0 0 auto; width: 105mm; border-collapse: collapse;
  table-layout: fixed; text-align: left; }
.title-page th { font-weight: normal; width: 38mm; padding: 1.5mm 2mm 0.3mm 0;
  vertical-align: bottom; }
.title-page td { border-bottom: 0.2mm solid #1a1a1a; vertical-align: bottom; }
.title-page .date { margin-top: 20mm; }
)";

// A name in quotes, unless it was typed with them.
std::string Quoted(const std::string& text) {
    for (const std::string_view quote : {"«", "\"", "“", "„"})
        if (text.starts_with(quote))
            return Escaped(text);
    return "«" + Escaped(text) + "»";
}

std::string Line(const char* kind, const std::string& text) {
    return "<p class=\"" + std::string(kind) + "\">" + text + "</p>\n";
}

} // namespace

bool HasTitlePage(const TTitleBlock& title) {
    return !(title.university.empty() && title.department.empty() && title.discipline.empty() &&
             title.topic.empty());
}

std::string TitlePageStyle() {
    return CountWithoutTheTitlePage() + OwnStyle;
}

std::string TitlePage(const TTitleBlock& title) {
    std::string html = "<section class=\"title-page\">\n";
    if (!title.university.empty())
        html += Line("university", Escaped(title.university));
    if (!title.department.empty())
        html += Line("department", Escaped(title.department));
    html += Line("work", "Расчётно-графическая работа");
    if (!title.discipline.empty())
        html += Line("discipline", "по дисциплине " + Quoted(title.discipline));
    html += Line("topic",
                 "на тему " + Quoted(title.topic.empty() ? std::string(ReportTitle) : title.topic));
    // Who made the work and for whom, an empty field a line to fill in by hand.
    html += "<table>\n";
    for (const auto field :
         {&TTitleBlock::student, &TTitleBlock::group, &TTitleBlock::variant, &TTitleBlock::teacher})
        html += "<tr><th scope=\"row\">" + Escaped(TitleCaption(field)) + "</th><td>" +
                Escaped(title.*field) + "</td></tr>\n";
    html += "</table>\n";
    if (!title.date.empty())
        html += Line("date", Escaped(title.date));
    return html + "</section>\n";
}
