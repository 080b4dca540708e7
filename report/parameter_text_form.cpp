/*
 * Turns the report's parameters into key=text lines and back. Reading splits the form at line ends
 * first and unescapes each text afterwards, which works because an escaped text holds no real line
 * end.
 */
#include "report/parameter_text_form.h"

namespace {

// A backslash and the line ends are escaped, so that every text keeps to its one line.
std::string Escaped(std::string_view text) {
    std::string escaped;
    for (const char c : text) {
        if (c == '\\')
            escaped += "\\\\";
        else if (c == '\n')
            escaped += "\\n";
        else if (c == '\r')
            escaped += "\\r";
        else
            escaped += c;
    }
    return escaped;
}

std::string Unescaped(std::string_view text) {
    std::string plain;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // A backslash with nothing after it is kept as it stands.
        if (text[i] != '\\' || i + 1 == text.size()) {
            plain += text[i];
            continue;
        }
        const char next = text[++i];
        // Taking the character itself also undoes the doubled backslash: a typed backslash and "n"
        // are stored as two backslashes and "n", and come back as typed, not as a line end.
        plain += next == 'n' ? '\n' : next == 'r' ? '\r' : next;
    }
    return plain;
}

} // namespace

std::string ParameterTextForm(const TReportParameterTexts& texts) {
    std::string form;
    for (const std::string_view name : ReportParameterFields)
        form += std::string(name) + "=" + Escaped(ReportParameterField(texts, name)) + "\n";
    return form;
}

TReportParameterTexts ParametersFromTextForm(std::string_view form) {
    TReportParameterTexts texts;
    while (!form.empty()) {
        const std::size_t end = form.find('\n');
        std::string_view line = form.substr(0, end);
        // A last line without a line end gives npos; the form is then emptied, which ends the
        // loop.
        form = end == std::string_view::npos ? std::string_view() : form.substr(end + 1);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        // Only the first "=" divides the line, so a text may hold others: "a=b=c" gives the key
        // "a" and the text "b=c".
        const std::size_t equals = line.find('=');
        if (equals != std::string_view::npos)
            SetReportParameterField(texts, line.substr(0, equals),
                                    Unescaped(line.substr(equals + 1)));
    }
    return texts;
}
