/*
 * Checks the modal dialog support against real message boxes. Each exec() runs a nested event loop
 * in which the watch finds the box, runs the announced check or records a failure, and closes the
 * box, so exec() returns without a user. A check therefore has to be announced before its box is
 * opened.
 */
#include "tests/ui/gui_test_support.h"

#include <QMessageBox>
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

namespace {

TEST(GuiTestSupport, AnAnnouncedDialogIsCheckedAndClosed) {
    QString seen;
    WhenModalShown([&](QWidget* dialog) { seen = ModalText(dialog); });
    QMessageBox box(QMessageBox::Information, "title", "text", QMessageBox::Ok);
    box.exec();
    EXPECT_EQ(seen, "text");
    EXPECT_EQ(ModalChecksRun(), 1);
}

TEST(GuiTestSupport, ChecksTakeTheDialogsInTurnAndSeeNestedOnes) {
    QStringList seen;
    WhenModalShown([&](QWidget* outer) {
        seen << ModalText(outer);
        QMessageBox inner(QMessageBox::Information, "title", "inner", QMessageBox::Ok);
        // The outer check is still running here; the second check takes this box.
        inner.exec();
    });
    WhenModalShown([&](QWidget* inner) { seen << ModalText(inner); });
    QMessageBox outer(QMessageBox::Information, "title", "outer", QMessageBox::Ok);
    outer.exec();
    EXPECT_EQ(seen, QStringList({"outer", "inner"}));
}

void ShowSurprise() {
    QMessageBox box(QMessageBox::Information, "title", "surprise", QMessageBox::Ok);
    box.exec();
}

TEST(GuiTestSupport, AnUnexpectedDialogFailsTheTestAndIsClosed) {
    EXPECT_NONFATAL_FAILURE(ShowSurprise(), "unexpected modal dialog \"title\": surprise");
}

} // namespace
