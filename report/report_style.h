// The report's styles, on screen and on A4 paper: each section one page, the drawing, the
// table and the chart never split across pages.
#pragma once

// The text of the drawings: the report's font, in its own size and colour.
inline constexpr char DrawingTextAttributes[] = "font-size=\"12\" fill=\"#1a1a1a\"";

inline constexpr char ReportStyle[] = R"(@page { size: A4; margin: 14mm 14mm 12mm 16mm; }
* { box-sizing: border-box; }
body { font-family: "Liberation Sans", "DejaVu Sans", Arial, sans-serif; font-size: 10pt;
       color: #1a1a1a; margin: 0 auto; max-width: 182mm; line-height: 1.3; }
@media screen { body { padding: 8mm 0; } .page { margin-bottom: 10mm; } }
.page + .page { break-before: page; }
h1 { font-size: 14pt; margin: 0 0 1mm; }
h2 { font-size: 11.5pt; margin: 4mm 0 2mm; border-bottom: 0.3mm solid #8a8a8a; }
h3 { font-size: 10pt; margin: 0 0 1mm; }
p { margin: 0.6mm 0; }
.subtitle { color: #555; margin-bottom: 3mm; }
.columns { display: flex; gap: 5mm; align-items: flex-start; }
table { border-collapse: collapse; break-inside: avoid; }
table.values { flex: 1; font-size: 9pt; }
table.values caption { text-align: left; font-weight: bold; padding-bottom: 1mm; }
table.values th { text-align: left; font-weight: normal; padding: 0.5mm 2mm 0.5mm 0; }
table.values td, table.values th { border-bottom: 0.2mm solid #d8d8d8; }
td.number { text-align: right; font-variant-numeric: tabular-nums; white-space: nowrap;
            padding: 0.5mm 1mm; }
.cases { display: grid; grid-template-columns: 1fr 1fr; gap: 2.5mm; }
.case { border: 0.25mm solid #b8b8b8; border-radius: 1mm; padding: 1.5mm 2mm; font-size: 8.5pt;
        break-inside: avoid; }
.case b { white-space: nowrap; }
.field { white-space: nowrap; }
.equation { font-family: "Liberation Mono", "DejaVu Sans Mono", monospace; font-size: 8pt; }
figure { margin: 3mm 0 0; break-inside: avoid; }
figure svg { display: block; width: 100%; height: auto; }
figcaption { font-size: 9pt; color: #444; margin-top: 1mm; }
table.sag-tension { width: 100%; font-size: 9pt; margin-top: 2mm; }
table.sag-tension th { background: #eceff3; border-bottom: 0.3mm solid #8a8a8a;
                       padding: 1mm 2mm; text-align: right; }
table.sag-tension td { border-bottom: 0.2mm solid #e0e0e0; padding: 0.5mm 2mm; }
table.sag-tension td.error { color: #b00020; }
table.sag-tension td.case-number { text-align: right; font-weight: bold; }
.table-block { break-inside: avoid; }
)";
