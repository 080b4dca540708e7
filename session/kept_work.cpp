/*
 * Moves a kept work from one decimal mark to another; trading back restores it.
 */
#include "session/kept_work.h"

namespace {

void TradePlaces(std::string& text, char from, char to) {
    // Both ways in one pass: from "." to ",", "1.5,2" becomes "1,5.2".
    for (char& c : text)
        c = c == from ? to : c == to ? from : c;
}

} // namespace

TKeptWork UnderDecimalMark(TKeptWork work, char mark) {
    const char from = work.mark;
    if (from == mark)
        return work;
    for (std::string& text : work.inputs)
        TradePlaces(text, from, mark);
    ForEachNumberText(work.report, [&](std::string& text) { TradePlaces(text, from, mark); });
    work.mark = mark;
    return work;
}
