// The report's styles, on screen and on A4 paper. Nothing is cut: the title block wraps its
// texts, and the drawings print across the page's width; every later section starts a page, and a
// table longer than a page runs on with its header repeated. Each page is numbered "Лист N из M".
#pragma once

#include <string>

// The text of the drawings: the report's font, in its own size and colour. The drawings print
// across the page's width, 182 mm for 680 units, so that 10 units print at 7.6 pt.
inline constexpr int DrawingFontSize = 10;
inline const std::string DrawingTextAttributes =
    "font-size=\"" + std::to_string(DrawingFontSize) + "\" fill=\"#1a1a1a\"";
// A subscript of a drawing's symbol (H2, Qvert): below the line and a little smaller, 9.5 units
// for 7.2 pt, no smaller than the report prints anything.
inline constexpr char DrawingSubscriptAttributes[] = "baseline-shift=\"sub\" font-size=\"9.5\"";

// The page numbers inherit the report's font from the root element.
inline constexpr char ReportStyle[] = R"(@page { size: A4; margin: 12mm 12mm 14mm 16mm;
  @bottom-right { content: "Лист " counter(page) " из " counter(pages); font-size: 9pt; } }
* { box-sizing: border-box; }
html { font-family: "Liberation Sans", "DejaVu Sans", Arial, sans-serif; }
body { font-size: 9pt; color: #1a1a1a; margin: 0 auto; max-width: 182mm; line-height: 1.25; }
@media screen { body { padding: 8mm 0; } .page { margin-bottom: 10mm; } }
.page + .page { break-before: page; }
h1 { font-size: 13pt; margin: 0 0 0.5mm; }
h2 { font-size: 11pt; margin: 2mm 0 1mm; border-bottom: 0.3mm solid #8a8a8a;
     break-after: avoid; }
h3 { font-size: 8.5pt; margin: 0 0 0.5mm; }
p { margin: 0.4mm 0; }
sub { font-size: max(7pt, 80%); vertical-align: baseline; position: relative; top: 0.25em; }
.subtitle { color: #555; }
header.title { margin-bottom: 2mm; }
table.title-block { border-collapse: collapse; font-size: 8.5pt; width: 100%; margin-top: 1mm;
                    table-layout: fixed; }
table.title-block th { text-align: left; font-weight: normal; padding: 0.3mm 2mm 0.3mm 0;
                       white-space: nowrap; vertical-align: bottom; width: 25mm; }
table.title-block th + td + th { padding-left: 4mm; width: 38mm; }
table.title-block td { border-bottom: 0.2mm solid #1a1a1a; overflow-wrap: anywhere;
                       vertical-align: bottom; }
.columns { display: flex; gap: 4mm; align-items: flex-start; }
table { border-collapse: collapse; }
table.values { flex: 1; font-size: 8pt; }
.stack { flex: 1; }
.stack table.values { width: 100%; }
.stack table.values + table.values { margin-top: 1mm; }
table.values caption { text-align: left; font-weight: bold; padding-bottom: 0.5mm; }
table.values th { text-align: left; font-weight: normal; padding: 0.15mm 1mm 0.15mm 0; }
table.values td, table.values th { border-bottom: 0.2mm solid #d8d8d8; }
td.symbol { padding: 0.15mm 1mm; white-space: nowrap; }
td.unit { padding: 0.15mm 0 0.15mm 1mm; white-space: nowrap; }
td.number { text-align: right; font-variant-numeric: tabular-nums; white-space: nowrap;
            padding: 0.3mm 1mm; }
.units { font-size: 8pt; color: #444; margin-top: 1mm; }
.cases { display: grid; grid-template-columns: 1fr 1fr; gap: 1mm; }
.case { border: 0.25mm solid #b8b8b8; border-radius: 1mm; padding: 0.6mm 1.5mm; font-size: 7.5pt;
        line-height: 1.15; }
.case p { margin: 0.2mm 0; }
.field { white-space: nowrap; }
.over { color: #b00020; }
figure { margin: 1.5mm 0 0; break-inside: avoid; }
figure svg { display: block; width: 100%; height: auto; }
figcaption { font-size: 8.5pt; color: #444; margin-top: 1mm; }
table.sag-tension, table.stringing { width: 100%; font-size: 8.5pt; margin-top: 1.5mm; }
table.stringing { font-size: 7pt; }
thead { display: table-header-group; }
tr { break-inside: avoid; }
table.sag-tension th, table.stringing th { background: #eceff3;
    border-bottom: 0.3mm solid #8a8a8a; padding: 0.6mm 1.5mm; text-align: right; }
table.sag-tension td, table.stringing td { border-bottom: 0.2mm solid #e0e0e0;
    padding: 0.3mm 1.5mm; }
table.starts { font-size: 8.5pt; margin: 1mm 0; }
table.starts th, table.starts td { border-bottom: 0.2mm solid #d8d8d8; padding: 0.3mm 2mm; }
table.starts th { text-align: left; font-weight: normal; }
table.starts thead th + th { text-align: right; font-weight: bold; }
td.error { color: #b00020; }
td.case-number { text-align: right; font-weight: bold; }
.notes { font-size: 8.5pt; margin-top: 1mm; }
.course-section { margin-bottom: 2mm; }
.course-section h3 { break-after: avoid; }
p.step { font-size: 8.5pt; break-inside: avoid; overflow-wrap: anywhere; }
)";
