/*
 * Builds the tab-separated and the HTML form of the same rows side by side. CopiedResults feeds
 * the inputs and then the results through TTableBuilder::Add, which turns each number into text
 * once, so both forms carry the same digits. Finish comes last and only once, since each call
 * wraps the HTML rows in table tags again.
 */
#include "report/results_copy.h"

#include "calc/result_map.h"
#include "calc/run_results.h"
#include "numbers/numbers.h"
#include "report/captions.h"
#include "report/markup.h"

namespace {

class TTableBuilder {
public:
    explicit TTableBuilder(char mark) : mark_(mark) {}
    void Add(std::string_view caption, Extended value) {
        const std::string text = NumberToText(value, mark_);
        // Unlike the HTML cells, the caption goes in as it is, so a tab or line break in it would
        // shift the columns.
        copied_.tabSeparated += std::string(caption) + '\t' + text + '\n';
        copied_.html +=
            "<tr><td>" + Escaped(caption) + "</td><td>" + Escaped(text) + "</td></tr>\n";
    }
    TCopiedResults Finish() {
        copied_.html = "<table>\n" + copied_.html + "</table>\n";
        return copied_;
    }

private:
    char mark_;
    TCopiedResults copied_;
};

} // namespace

TCopiedResults CopiedResults(const TLineInputs& inputs, const TLineResults& results, char mark) {
    TTableBuilder table(mark);
    for (std::size_t i = 0; i < InputFields.size(); ++i)
        table.Add(InputCaptions[i], inputs.*InputFields[i].value);
    for (const TValueId id : PublicationOrder)
        table.Add(ValueCaption(id), ResultValue(results, id));
    return table.Finish();
}
