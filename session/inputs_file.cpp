/*
 * Turns a kept work into the text of an inputs file and back. A single index numbers the names
 * that a line may start with, and the check before writing, the writer and the reader all go by
 * it. Writing runs the check first, then puts out one line for each text that is not empty.
 * Reading goes line by line and stops at the first problem; only when the lines are through does
 * it bring the work to the caller's decimal mark and have the report's parameters read under that
 * mark.
 */
#include "session/inputs_file.h"

#include "numbers/decimal_mark.h"
#include "report/quoted_text.h"
#include "session/utf8_text.h"

#include <algorithm>
#include <stdexcept>

namespace {

// The first line: the format's name, a space and its version.
constexpr std::string_view FormatName = "strela-inputs";
constexpr std::string_view FormatVersion = "1";
const std::string FirstLine = std::string(FormatName) + " " + std::string(FormatVersion);
constexpr std::string_view MarkName = "mark";
constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

// Every name that a line may start with, in the order of writing: the mark, the inputs, the
// report's parameters.
constexpr std::size_t MarkIndex = 0;
constexpr std::size_t FirstInput = 1;
// With nine inputs the mark has index 0, the inputs 1 to 9 and the parameters 10 and up. NameCount
// is one past the last and stands for an unknown name.
constexpr std::size_t FirstParameter = FirstInput + InputFields.size();
constexpr std::size_t NameCount = FirstParameter + ReportParameterFields.size();

// The index must be below NameCount: whatever is not the mark or an input is looked up among the
// parameters without a further check.
std::string_view NameAt(std::size_t index) {
    if (index == MarkIndex)
        return MarkName;
    if (index < FirstParameter)
        return InputFields[index - FirstInput].name;
    return ReportParameterFields[index - FirstParameter];
}

// Gives NameCount for a name not in the list, so a caller must test for that before using the
// result as an index. The match is exact: "mark =," has the name "mark " with a space, which is
// unknown.
std::size_t IndexOf(std::string_view name) {
    std::size_t index = 0;
    while (index < NameCount && NameAt(index) != name)
        ++index;
    return index;
}

// A text quoted in a message, cut short at a character's start when it is long, its control
// characters shown.
std::string Quoted(std::string_view text) {
    constexpr std::size_t MaxShown = 40;
    std::size_t end = text.size();
    if (end > MaxShown) {
        // Bytes 10xxxxxx continue a UTF-8 character, so the cut moves back until it stands before
        // a first byte. With one ASCII letter and then two-byte letters, byte 40 is the second
        // half of a letter: the end moves to 39 and that letter is left out whole.
        end = MaxShown;
        while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80)
            --end;
    }
    return "«" + WithControlCharactersShown(text.substr(0, end)) + (end < text.size() ? "…»" : "»");
}

// The texts of the file's lines after "NAME=", one for each name.
std::string FieldText(const TKeptWork& work, std::size_t index) {
    if (index == MarkIndex)
        return std::string(1, work.mark);
    if (index < FirstParameter)
        return work.inputs[index - FirstInput];
    return ReportParameterField(work.report, NameAt(index));
}

std::string Line(std::size_t index, const std::string& text) {
    return std::string(NameAt(index)) + "=" + text + "\n";
}

TInputsFileProblem Problem(std::size_t line, const std::string& reason) {
    return {line, "Строка " + std::to_string(line) + ": " + reason};
}

// What is wrong with a line's bytes, whatever it says.
std::optional<std::string> BytesProblem(std::string_view line) {
    if (line.size() > MaxInputsFileLine)
        return "строка длиннее " + std::to_string(MaxInputsFileLine) + " байт.";
    if (!IsValidUtf8(line))
        return "текст не в кодировке UTF-8.";
    // ReadInputsFile has already taken off the one CR that may end a line, so a CR found here
    // stands inside the text.
    if (line.find('\r') != std::string_view::npos)
        return "знак возврата каретки (CR) внутри строки.";
    return std::nullopt;
}

std::string FirstLineProblem(std::string_view line) {
    // The space tells another version from another kind of file: "strela-inputs 2" is refused as
    // version "2", while "strela-inputs" alone is told to be no inputs file. The right version
    // followed by a stray space also ends here, as version "1 ".
    if (line.starts_with(std::string(FormatName) + " "))
        return "версия " + Quoted(line.substr(FormatName.size() + 1)) + " формата " +
               std::string(FormatName) + " не поддерживается, программа читает версию " +
               std::string(FormatVersion) + ".";
    return "это не файл исходных данных: первой должна быть строка " + Quoted(FirstLine) + ".";
}

constexpr char MarkRule[] = "нужен один знак, не цифра, не знак числа, не E или e, не пробел и "
                            "не управляющий знак";

} // namespace

std::optional<std::string> WhyInputsFileCannotHold(const TKeptWork& work) {
    for (std::size_t index = 0; index < NameCount; ++index) {
        const std::string text = FieldText(work, index);
        const std::string field = "Поле " + std::string(NameAt(index));
        if (index == MarkIndex && !IsUsableDecimalMark(text))
            return "Десятичный знак " + Quoted(text) + " нельзя сохранить: " + MarkRule + ".";
        if (text.find_first_of("\r\n") != std::string::npos)
            return field + " нельзя сохранить в файл: в нём перевод строки.";
        if (!IsValidUtf8(text))
            return field + " нельзя сохранить в файл: его текст не в кодировке UTF-8.";
        // Measures the line as BytesProblem will on reading: name, "=" and text, so "mark=,"
        // counts 6 bytes. A line of exactly MaxInputsFileLine bytes passes both.
        if (NameAt(index).size() + 1 + text.size() > MaxInputsFileLine)
            return field + " нельзя сохранить в файл: его строка длиннее " +
                   std::to_string(MaxInputsFileLine) + " байт.";
    }
    return std::nullopt;
}

std::string InputsFileText(const TKeptWork& work) {
    if (const std::optional<std::string> why = WhyInputsFileCannotHold(work))
        throw std::invalid_argument(*why);
    std::string text = FirstLine + "\n";
    // An empty text needs no line, since a name that is not given reads back as empty.
    for (std::size_t index = 0; index < NameCount; ++index)
        if (const std::string field = FieldText(work, index); !field.empty())
            text += Line(index, field);
    return text;
}

std::variant<TKeptWork, TInputsFileProblem> ReadInputsFile(std::string_view text, char mark) {
    if (text.starts_with(ByteOrderMark))
        text.remove_prefix(ByteOrderMark.size());
    TKeptWork work;
    std::array<std::size_t, NameCount> lineOf{}; // 0: not given
    std::size_t number = 0;
    // The test of the number lets an empty file through the loop once, so that it is refused for
    // its first line and not for a missing mark.
    for (std::size_t at = 0; at < text.size() || number == 0;) {
        ++number;
        const std::size_t end = std::min(text.find('\n', at), text.size());
        std::string_view line = text.substr(at, end - at);
        // Steps over the LF. Without a final LF the end is the text's size and this goes one past
        // it, which ends the loop; a final LF adds no empty line.
        at = end + 1;
        if (line.ends_with('\r'))
            line.remove_suffix(1);
        if (const std::optional<std::string> why = BytesProblem(line))
            return Problem(number, *why);
        if (number == 1) {
            if (line == FirstLine)
                continue;
            return Problem(number, FirstLineProblem(line));
        }
        // Passed over only after the first line, which must name the format; these lines still
        // count in the numbers that messages give.
        if (line.starts_with('#') || line.find_first_not_of(" \t") == std::string_view::npos)
            continue;
        // Only the first "=" divides the line: "student=a=b" gives the text "a=b". Spaces on
        // either side of it are kept.
        const std::size_t equals = line.find('=');
        if (equals == std::string_view::npos)
            return Problem(number, "нет знака «=» между именем и текстом.");
        const std::string_view name = line.substr(0, equals);
        const std::string_view value = line.substr(equals + 1);
        const std::size_t index = IndexOf(name);
        if (index == NameCount)
            return Problem(number, "неизвестное имя " + Quoted(name) + ".");
        // The line number is kept even for an empty text, so a name given first as empty still
        // cannot come again.
        if (lineOf[index] != 0)
            return Problem(number, Quoted(name) + " уже задано в строке " +
                                       std::to_string(lineOf[index]) + ".");
        lineOf[index] = number;
        // A flag is on with "1", off when empty; any other text would pass for on.
        if (index >= FirstParameter &&
            std::holds_alternative<TFlagRule>(ReportParameterRow(name)->rule) && !value.empty() &&
            value != "1")
            return Problem(number, std::string(name) + "= принимает только 1 или пустой текст.");
        if (index >= FirstParameter)
            SetReportParameterField(work.report, name, value);
        else if (index >= FirstInput)
            work.inputs[index - FirstInput] = value;
        else if (IsUsableDecimalMark(value))
            work.mark = value.front();
        else
            return Problem(number,
                           "десятичный знак " + Quoted(value) + " не годится: " + MarkRule + ".");
    }
    // Tested after the loop because the mark may stand on any line; until here the number texts
    // are kept just as the file has them.
    if (lineOf[MarkIndex] == 0)
        return Problem(1, "нет строки mark= с десятичным знаком чисел файла.");

    // Must come before the parameters are read, as their numbers are read under the caller's mark.
    // The input texts are not converted to numbers here: one that is no number is kept as it
    // stands.
    work = UnderDecimalMark(std::move(work), mark);
    const auto parameters = ReadReportParameters(work.report, mark);
    if (const auto* problem = std::get_if<TParameterProblem>(&parameters)) {
        const std::size_t index = IndexOf(problem->field);
        const std::size_t line = index < NameCount && lineOf[index] != 0 ? lineOf[index] : 1;
        return Problem(line, DialogText(*problem));
    }
    return work;
}
