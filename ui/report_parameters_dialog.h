// "Параметры отчёта…": the title block, the temperatures of the sag-tension table, an anchor
// section, the clearance check and the course of the calculation, as texts to type. Its
// content is the form ui/ReportParameters.ui, whose fields carry the names of the parameters'
// rows (ReportParameterRows), a check box for a flag.
#pragma once

#include "report/report_parameter_texts.h"
#include "session/session.h"

#include <QDialog>
#include <functional>
#include <memory>

namespace Ui {
class TReportParametersDialog;
}

class TReportParametersDialog : public QDialog {
public:
    // Takes the texts of the parameters that "OK" is to be refused or taken by: an outcome
    // other than Done keeps the dialog open after its message has been shown.
    using TApply = std::function<TOutcome(const TReportParameterTexts&)>;

    // Loads the form with `texts` in its fields; the dialog stays hidden until shown.
    TReportParametersDialog(QWidget* owner, const TReportParameterTexts& texts, TApply apply);
    ~TReportParametersDialog() override;

    // The texts of its fields as they stand.
    TReportParameterTexts Texts() const;

private:
    void OkButtonClick();

    std::unique_ptr<Ui::TReportParametersDialog> ui;
    TApply apply_;
};
