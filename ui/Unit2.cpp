#include "ui/Unit2.h"

#include "forms/form_facts.h"
#include "ui/classic_palette.h"
#include "ui/error_guard.h"
#include "ui/outer_size_fit.h"
#include "ui_Unit2.h"

#include <QKeyEvent>
#include <QLabel>
#include <QVariant>

TForm2* Form2 = nullptr;

TForm2::TForm2(QWidget* owner, char decimalMark)
    : QDialog(owner, Qt::Window), ui(std::make_unique<Ui::TForm2>()) {
    ui->setupUi(this);
    // The form's texts are written for the comma; a label that names the mark holds its text
    // for the point beside.
    if (decimalMark == '.')
        for (QLabel* label : findChildren<QLabel*>())
            if (const QVariant text = label->property("textUnderPoint"); text.isValid())
                label->setText(text.toString());
    // Its designed size includes the frame, its designed place is the frame's corner.
    move(FormFacts::Unit2::Place.left, FormFacts::Unit2::Place.top);
    new OuterSizeFit(this);
    // The main window's font, with the replacements it chose for the designed family.
    if (owner != nullptr)
        setFont(owner->font());
    // The window's face is drawn in the colour of button faces.
    setPalette(ButtonFacePalette());
    // Each label is as wide as its text.
    for (QLabel* label : findChildren<QLabel*>())
        label->resize(label->sizeHint().width(), label->height());
    connect(ui->Button1, &QPushButton::clicked, this,
            Guarded([this] { Button1Click(ui->Button1); }));
}

TForm2::~TForm2() = default;

void TForm2::Button1Click(QObject*) {
    close();
}

void TForm2::keyPressEvent(QKeyEvent* event) {
    if (event->matches(QKeySequence::Cancel))
        return;
    QDialog::keyPressEvent(event);
}
