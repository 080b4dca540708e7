/*
 * Turns the table ReportParameterRows into command-line options and gives back the texts they
 * took. Row i, option i and text i share one index throughout. The constructor picks an Add
 * overload by the row's rule; Add puts the fitting type into the text's variant and binds CLI11 to
 * it, and after parsing Texts picks a Typed overload by that type. Given and Texts mean something
 * only once the app has parsed.
 */
#include "cli/report_options.h"

#include "calc/sag_tension_table.h"

namespace {

std::string CheckTemperatures(const std::string& text) {
    // CLI11 takes an empty string as success and other text as the error. The range read is
    // dropped: the option keeps the text.
    const auto range = ReadTemperatureRange(text);
    const auto* problem = std::get_if<TParameterProblem>(&range);
    return problem ? UsageText(*problem) : "";
}

// Each rule's option, bound to a text of the type it asks for, and what its help adds to the
// row's: its default and its limits.
CLI::Option* Add(const TTitleRule&, CLI::App& app, const TReportParameterRow& row, std::string help,
                 TReportOptionText& text) {
    help += " in the report's title block (default: a line to fill in by hand)";
    return app.add_option(std::string(row.option), text.emplace<std::string>(), help);
}

CLI::Option* Add(const TTemperatureRangeRule& rule, CLI::App& app, const TReportParameterRow& row,
                 std::string help, TReportOptionText& text) {
    // The default is read from a fresh TReportParameters through the rule's member pointer, so the
    // help follows a change of it.
    help += " (default: " + TemperatureRangeText(TReportParameters{}.*rule.value) + ", at most " +
            std::to_string(MaxSagTensionRows) + " rows)";
    return app.add_option(std::string(row.option), text.emplace<std::string>(), help)
        ->check(CheckTemperatures);
}

CLI::Option* Add(const TNumberRule&, CLI::App& app, const TReportParameterRow& row,
                 std::string help, TReportOptionText& text) {
    // Kept as text, because the decimal mark that a number is read with is settled only after
    // parsing.
    return app.add_option(std::string(row.option), text.emplace<std::optional<std::string>>(),
                          help);
}

CLI::Option* Add(const TNumberListRule& rule, CLI::App& app, const TReportParameterRow& row,
                 std::string help, TReportOptionText& text) {
    help += " (at most " + std::to_string(rule.most) + ")";
    return app.add_option(std::string(row.option), text.emplace<std::vector<std::string>>(), help)
        ->allow_extra_args(false);
}

CLI::Option* Add(const TFlagRule&, CLI::App& app, const TReportParameterRow& row, std::string help,
                 TReportOptionText& text) {
    return app.add_flag(std::string(row.option), text.emplace<bool>(), help);
}

// The texts that an option took.
std::vector<std::string> Typed(const std::string& text) {
    return {text};
}
std::vector<std::string> Typed(const std::optional<std::string>& text) {
    return {*text};
}
std::vector<std::string> Typed(const std::vector<std::string>& texts) {
    return texts;
}
std::vector<std::string> Typed(bool) {
    // A flag has no typed text, so a given one is told as "1".
    return {"1"};
}

} // namespace

TReportOptions::TReportOptions(CLI::App& app) {
    for (std::size_t i = 0; i < ReportParameterCount; ++i) {
        const TReportParameterRow& row = ReportParameterRows[i];
        CLI::Option* option = std::visit(
            [&](const auto& rule) {
                // CLI11 keeps a reference to the text inside bound_, so it must stay in place and
                // keep its type until parsing ends.
                return Add(rule, app, row, std::string(row.help), bound_[i].text);
            },
            row.rule);
        // Names the needed parameter by its option; this only words the help and enforces nothing.
        if (!row.needs.empty())
            option->description(option->get_description() + "; needs " +
                                std::string(ReportOption(row.needs)));
        if (!row.valueName.empty())
            option->type_name(std::string(row.valueName));
        bound_[i].option = option;
    }
}

std::vector<const TReportParameterRow*> TReportOptions::Given() const {
    std::vector<const TReportParameterRow*> given;
    for (std::size_t i = 0; i < ReportParameterCount; ++i)
        if (bound_[i].option->count() > 0)
            given.push_back(&ReportParameterRows[i]);
    return given;
}

TReportParameterTexts TReportOptions::Texts() const {
    TReportParameterTexts texts;
    // An option not given keeps an empty list, which tells it apart from one given. A list option
    // used with 1 and then 2 gives {"1", "2"}.
    for (std::size_t i = 0; i < ReportParameterCount; ++i)
        if (bound_[i].option->count() > 0)
            texts.typed[i] =
                std::visit([](const auto& text) { return Typed(text); }, bound_[i].text);
    return texts;
}

std::string_view ReportOption(std::string_view name) {
    const TReportParameterRow* row = ReportParameterRow(name);
    // An unknown name gives an empty view.
    return row != nullptr ? row->option : "";
}
