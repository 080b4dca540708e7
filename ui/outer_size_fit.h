// For a window whose designed size is its outer size, frame included, while Qt sizes the
// client area: once a window manager has framed the window, the client area gives up what
// the frame takes. The frame is known only some time after showing, with the move or resize
// that it brings; without a window manager there is none and nothing changes.
//
// The fit is for a window shown in its normal state at its designed size. A window that the
// window manager has maximised, minimised or made full-screen by then, or whose size it has
// changed, keeps what it got, and so does a window whose geometry the command line asked for.
#pragma once

#include <QObject>
#include <QSize>

class QWidget;

class OuterSizeFit : public QObject {
public:
    // Watches the window, and lives as long as it does. The window's size now is its
    // designed size.
    explicit OuterSizeFit(QWidget* window, bool geometryRequested = false);

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* window_;
    QSize designedSize_;
    bool geometryRequested_;
    bool watchingHandle_ = false;
    bool decided_ = false;
};
