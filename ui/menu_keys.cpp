#include "ui/menu_keys.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

namespace {

// Alt without Ctrl: Ctrl with Alt is AltGr on some keyboards, which types letters.
bool AltKey(const QKeyEvent& key) {
    const Qt::KeyboardModifiers modifiers = key.modifiers();
    return modifiers.testFlag(Qt::AltModifier) && !modifiers.testFlag(Qt::ControlModifier) &&
           !modifiers.testFlag(Qt::MetaModifier);
}

// The key of "Файл", as the Latin and the Russian layout name it.
bool FileMenuKey(const QKeyEvent& key) {
    constexpr int CyrillicEf = 0x0424; // Ф
    return key.key() == Qt::Key_F || key.key() == CyrillicEf;
}

} // namespace

TMenuKeys::TMenuKeys(QMainWindow* window, QMenu* fileMenu)
    : QObject(window), window_(window), fileMenu_(fileMenu) {
    QApplication::instance()->installEventFilter(this);
}

bool TMenuKeys::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress)
        return false;
    const auto* widget = qobject_cast<QWidget*>(watched);
    const auto& key = static_cast<const QKeyEvent&>(*event);
    if (widget == nullptr || widget->window() != window_ || !AltKey(key))
        return false;
    if (FileMenuKey(key)) {
        window_->menuBar()->setActiveAction(fileMenu_->menuAction());
        return true;
    }
    // A key that would type a character types nothing; Alt+F4 and the like go on.
    return !key.text().isEmpty() && key.text().at(0).isPrint();
}
