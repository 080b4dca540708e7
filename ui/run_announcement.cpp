/*
 * Registers an accessibility factory once per process that presents this widget class as an alert
 * message. The widget stays hidden until Announce gives it a text and shows it.
 */
#include "ui/run_announcement.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace {

QAccessibleInterface* AlertFor(const QString& className, QObject* object) {
    if (className != QLatin1String(TRunAnnouncement::staticMetaObject.className()) ||
        !object->isWidgetType())
        return nullptr;
    return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::AlertMessage);
}

} // namespace

TRunAnnouncement::TRunAnnouncement(QWidget* parent) : QWidget(parent) {
    static const bool installed = [] {
        QAccessible::installFactory(AlertFor);
        return true;
    }();
    Q_UNUSED(installed);
    setObjectName("RunAnnouncement");
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    resize(1, 1);
    hide();
}

void TRunAnnouncement::Announce(const QString& text) {
    // Hidden first because show() on a visible widget changes nothing, so the next text would
    // bring no new appearance.
    hide();
    setAccessibleName(text);
    show();
}
