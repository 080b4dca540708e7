#include "cli/line_reader.h"

#include <string_view>

TLineStatus TLineReader::Next(TInputTexts& texts) {
    while (std::getline(input_, line_)) {
        ++lineNumber_;
        // A line ended by CR LF: the CR belongs to the line break, not to the last text.
        if (!line_.empty() && line_.back() == '\r')
            line_.pop_back();
        if (line_.empty())
            continue;

        fieldCount_ = 0;
        std::string_view rest = line_;
        for (;;) {
            const std::size_t tab = rest.find('\t');
            if (fieldCount_ < static_cast<int>(texts.size()))
                texts[fieldCount_] = rest.substr(0, tab);
            ++fieldCount_;
            if (tab == std::string_view::npos)
                break;
            rest.remove_prefix(tab + 1);
        }
        return fieldCount_ == static_cast<int>(texts.size()) ? TLineStatus::Inputs
                                                             : TLineStatus::WrongFieldCount;
    }
    return TLineStatus::End;
}
