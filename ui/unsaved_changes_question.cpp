/*
 * Builds a modal warning box with three buttons of its own and turns the button clicked into the
 * answer, with Cancel as the fallback.
 */
#include "ui/unsaved_changes_question.h"

#include "ui/application.h"
#include "ui/classic_palette.h"
#include "ui/modal_display.h"

#include <QMessageBox>
#include <QPushButton>

TUnsavedChangesAnswer AskAboutUnsavedChanges(const QString& fileName) {
    QMessageBox box(QMessageBox::Warning, Application()->Title(),
                    QStringLiteral("Сохранить изменения в файле «%1»?").arg(fileName),
                    QMessageBox::NoButton, DialogOwner(), DialogFrame);
    box.setPalette(ClassicPalette());
    // Qt would otherwise guess the format from the text, and a file name holding something like
    // <b> could be drawn as markup.
    box.setTextFormat(Qt::PlainText);
    // Plain buttons as in the error box: standard ones would carry the theme's icons.
    QPushButton* save = box.addButton("Сохранить", QMessageBox::AcceptRole);
    QPushButton* discard = box.addButton("Не сохранять", QMessageBox::DestructiveRole);
    QPushButton* cancel = box.addButton("Отмена", QMessageBox::RejectRole);
    box.setDefaultButton(save);
    box.setEscapeButton(cancel);
    ShowModal(box);
    if (box.clickedButton() == save)
        return TUnsavedChangesAnswer::Save;
    if (box.clickedButton() == discard)
        return TUnsavedChangesAnswer::Discard;
    // Anything but the first two buttons counts as Cancel, so closing the box never drops the
    // work.
    return TUnsavedChangesAnswer::Cancel;
}
