/*
 * Builds the form on the stack, so it lasts until ShowModal returns.
 */
#include "ui/message_dialog.h"

#include "ui/message_form.h"
#include "ui/modal_display.h"

void ShowMessageDialog(const std::string& text) {
    TMessageForm form(QString::fromStdString(text), DialogOwner());
    ShowModal(form);
}
