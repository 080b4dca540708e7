#include "ui/report_parameters_dialog.h"

#include "ui/classic_palette.h"
#include "ui/error_guard.h"
#include "ui/message_dialog.h"
#include "ui/modal_display.h"
#include "ui_ReportParameters.h"

#include <QCheckBox>
#include <QLineEdit>

TReportParametersDialog::TReportParametersDialog(QWidget* owner, const TReportParameterTexts& texts,
                                                 TApply apply)
    : QDialog(owner, DialogFrame), ui(std::make_unique<Ui::TReportParametersDialog>()),
      apply_(std::move(apply)) {
    ui->setupUi(this);
    setFixedSize(size());
    // The main window's font, with the replacements it chose for the designed family.
    if (owner != nullptr)
        setFont(owner->font());
    setPalette(ButtonFacePalette());
    for (const std::string_view name : ReportParameterFields) {
        const QString objectName = QString::fromUtf8(name.data(), qsizetype(name.size()));
        const QString text = QString::fromStdString(ReportParameterField(texts, name));
        if (auto* field = findChild<QLineEdit*>(objectName))
            field->setText(text);
        else if (auto* box = findChild<QCheckBox*>(objectName))
            box->setChecked(!text.isEmpty());
    }
    connect(ui->OkButton, &QPushButton::clicked, this, Guarded([this] { OkButtonClick(); }));
    connect(ui->CancelButton, &QPushButton::clicked, this, &QDialog::reject);
}

TReportParametersDialog::~TReportParametersDialog() = default;

TReportParameterTexts TReportParametersDialog::Texts() const {
    TReportParameterTexts texts;
    for (const std::string_view name : ReportParameterFields) {
        const QString objectName = QString::fromUtf8(name.data(), qsizetype(name.size()));
        if (const auto* field = findChild<QLineEdit*>(objectName))
            SetReportParameterField(texts, name, field->text().toStdString());
        else if (const auto* box = findChild<QCheckBox*>(objectName))
            SetReportParameterField(texts, name, box->isChecked() ? "1" : "");
    }
    return texts;
}

// Texts that do not read are refused with what is wrong, and the dialog stays as it is, with
// the focus in the field that the problem lies in and its text selected, to be put right.
void TReportParametersDialog::OkButtonClick() {
    const TOutcome outcome = apply_(Texts());
    if (outcome.ending == TEnding::Done) {
        accept();
        return;
    }
    ShowMessageDialog(outcome.text);
    if (outcome.field.empty())
        return;
    if (auto* field = findChild<QLineEdit*>(QString::fromStdString(outcome.field))) {
        field->setFocus(Qt::OtherFocusReason);
        field->selectAll();
    }
}
