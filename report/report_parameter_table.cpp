/*
 * Pairs each parameter row with the form field of the same name, so that messages can use the
 * form's captions. The pairing is checked while compiling, which is why the functions below
 * dereference what FieldOf returns without a test.
 */
#include "report/report_parameter_table.h"

#include "forms/form_facts.h"

namespace {

using FormFacts::ReportParameters::Fields;

constexpr const FormFacts::TField* FieldOf(std::string_view name) {
    for (const FormFacts::TField& field : Fields)
        if (field.name == name)
            return &field;
    return nullptr;
}

// The form holds a field for each parameter and no other: a check box for a flag, a text
// field for the others, and a field of several items names one of them.
consteval bool FormHoldsTheParameters() {
    for (const TReportParameterRow& row : ReportParameterRows) {
        const FormFacts::TField* field = FieldOf(row.name);
        if (field == nullptr || field->title.empty())
            return false;
        const bool flag = std::holds_alternative<TFlagRule>(row.rule);
        if ((field->kind == FormFacts::TFieldKind::Check) != flag)
            return false;
        // ParameterItemTitle puts the item's number in place of "%1"; without it, find would give
        // npos and replace would throw.
        if (std::holds_alternative<TNumberListRule>(row.rule) &&
            field->item.find("%1") == std::string_view::npos)
            return false;
        if (!row.needs.empty() && ReportParameterRow(row.needs) == nullptr)
            return false;
    }
    // The loop has found a field for each row, so with distinct names equal counts leave no field
    // without a row.
    return Fields.size() == ReportParameterCount;
}
static_assert(FormHoldsTheParameters(),
              "ui/ReportParameters.ui must hold one field of its kind for each parameter");

} // namespace

bool ReadsNumbers(const TParameterRule& rule) {
    return std::holds_alternative<TNumberRule>(rule) ||
           std::holds_alternative<TNumberListRule>(rule);
}

std::string_view ParameterTitle(const TReportParameterRow& row) {
    return FieldOf(row.name)->title;
}

std::string_view TitleCaption(std::string TTitleBlock::*field) {
    // The field is known only by its member pointer, so the title rules are compared by it.
    for (const TReportParameterRow& row : ReportParameterRows)
        if (const auto* title = std::get_if<TTitleRule>(&row.rule); title && title->value == field)
            return ParameterTitle(row);
    return {};
}

std::string ParameterItemTitle(const TReportParameterRow& row, std::size_t item) {
    std::string title(FieldOf(row.name)->item);
    // Items count from 0 but are shown from 1: item 0 turns "%1" into "1".
    return title.replace(title.find("%1"), 2, std::to_string(item + 1));
}
