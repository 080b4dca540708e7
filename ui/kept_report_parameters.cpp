/*
 * Keeps the report's parameters as a single settings value, converted to text on writing and back
 * on reading.
 */
#include "ui/kept_report_parameters.h"

#include "platform/errors.h"
#include "report/parameter_text_form.h"
#include "ui/program_settings.h"

namespace {

constexpr char Key[] = "report/parameters";

} // namespace

TReportParameterTexts KeptReportParameters() {
    return ParametersFromTextForm(ProgramSettings().value(Key).toString().toStdString());
}

void KeepReportParameters(const TReportParameterTexts& texts) {
    QSettings settings = ProgramSettings();
    settings.setValue(Key, QString::fromStdString(ParameterTextForm(texts)));
    // setValue alone may leave the change in memory; sync writes it now, so that status can tell
    // of a failure.
    settings.sync();
    if (settings.status() != QSettings::NoError)
        throw Exception("Параметры отчёта не сохранены в " + settings.fileName().toStdString());
}
