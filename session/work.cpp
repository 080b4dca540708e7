#include "session/work.h"

#include "session/inputs_file.h"

#include <stdexcept>
#include <variant>
#include <vector>

namespace {

// The box after a file whose texts did not all convert: the inputs by their names in the
// file and on the command line.
std::string NotStoredText(const std::string& file, const std::vector<std::string_view>& names) {
    std::string listed;
    for (const std::string_view name : names)
        listed += (listed.empty() ? "" : ", ") + std::string(name);
    const bool one = names.size() == 1;
    return "Файл " + file + " открыт, но " + (one ? "текст поля " : "тексты полей ") + listed +
           (one ? " не сохранён как число: поле отмечено, его исходное значение осталось прежним."
                : " не сохранены как числа: поля отмечены, их исходные значения остались "
                  "прежними.");
}

// Whether the texts give any field of the title block.
bool GivesTitleBlock(const TReportParameterTexts& texts) {
    for (std::size_t i = 0; i < ReportParameterCount; ++i)
        if (std::holds_alternative<TTitleRule>(ReportParameterRows[i].rule) &&
            !texts.typed[i].empty())
            return true;
    return false;
}

// The title block of `from` in place of that of `texts`.
void TakeTitleBlock(TReportParameterTexts& texts, const TReportParameterTexts& from) {
    for (std::size_t i = 0; i < ReportParameterCount; ++i)
        if (std::holds_alternative<TTitleRule>(ReportParameterRows[i].rule))
            texts.typed[i] = from.typed[i];
}

} // namespace

bool TWork::DiffersFromFile() const {
    return file_ && session_.KeptWork() != fileWork_;
}

TOutcome TWork::Open(std::string file, std::string_view bytes) {
    const std::string refused = "Файл " + file + " не открыт";
    if (bytes.size() > LargestInputsFile)
        return {TEnding::Error, refused + ": это не файл исходных данных, он больше " +
                                    std::to_string(LargestInputsFile >> 20) + " МиБ."};
    auto read = ReadInputsFile(bytes, session_.DecimalMark());
    if (const auto* problem = std::get_if<TInputsFileProblem>(&read))
        return {TEnding::Error, refused + ". " + problem->message};
    TKeptWork& work = std::get<TKeptWork>(read);

    // Who made the work and for whom stays when the file does not say.
    if (!GivesTitleBlock(work.report))
        TakeTitleBlock(work.report, session_.ReportParameterTexts());
    // The file's parameters were read by the same rule under the same mark.
    if (session_.SetReportParameters(work.report).ending != TEnding::Done)
        throw std::logic_error("the report's parameters of a file that read were refused");
    std::vector<std::string_view> notStored;
    for (int field = 1; field <= static_cast<int>(InputFields.size()); ++field) {
        std::string& text = work.inputs[static_cast<std::size_t>(field - 1)];
        if (text != session_.InputText(field))
            session_.ChangeInput(field, std::move(text));
        if (!session_.TextStored(field))
            notStored.push_back(InputFields[static_cast<std::size_t>(field - 1)].name);
    }
    file_ = std::move(file);
    fileWork_ = session_.KeptWork();
    if (!notStored.empty())
        return {TEnding::Message, NotStoredText(*file_, notStored)};
    return {};
}

TFileText TWork::FileText() const {
    const TKeptWork work = session_.KeptWork();
    if (const std::optional<std::string> why = WhyInputsFileCannotHold(work))
        return {{TEnding::Error, *why}, ""};
    return {{}, InputsFileText(work)};
}

void TWork::Saved(std::string file) {
    file_ = std::move(file);
    fileWork_ = session_.KeptWork();
}
