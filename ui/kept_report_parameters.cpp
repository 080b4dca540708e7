#include "ui/kept_report_parameters.h"

#include "platform/errors.h"
#include "report/parameter_text_form.h"

#include <QSettings>

namespace {

constexpr char Key[] = "report/parameters";

QSettings Settings() {
    return QSettings(QSettings::NativeFormat, QSettings::UserScope, "strela", "strela");
}

} // namespace

TReportParameterTexts KeptReportParameters() {
    return ParametersFromTextForm(Settings().value(Key).toString().toStdString());
}

void KeepReportParameters(const TReportParameterTexts& texts) {
    QSettings settings = Settings();
    settings.setValue(Key, QString::fromStdString(ParameterTextForm(texts)));
    settings.sync();
    if (settings.status() != QSettings::NoError)
        throw Exception("Параметры отчёта не сохранены в " + settings.fileName().toStdString());
}
