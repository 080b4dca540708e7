// Alt with a key belongs to the menu bar, never to a field: in the window's fields and
// buttons it types nothing, and Alt with the key of "Файл" (F in a Latin layout, Ф in the
// Russian one) opens that menu, although no caption shows an access-key marker. While a
// dialog or the information window is open, the keys reach that window, not this one.
#pragma once

#include <QObject>

class QEvent;
class QMainWindow;
class QMenu;

class TMenuKeys : public QObject {
public:
    // Watches the keys of the application for the window, and lives as long as it does.
    TMenuKeys(QMainWindow* window, QMenu* fileMenu);

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QMainWindow* window_;
    QMenu* fileMenu_;
};
