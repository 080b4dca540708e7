// The main window as a user reads and copies it: whole numbers selected by a double-click,
// clipped results readable in their tool tips, fields that hold another value than they show
// marked, long numbers shown from their start, F10 and Alt for the menu, F9 for the run, Qt's
// own texts in Russian.
#include "tests/ui/gui_test_support.h"
#include "tests/ui/screenshots.h"
#include "tests/ui/shown_main_window.h"
#include "tests/ui/window_test_printing.h"
#include "tests/worked_example.h"
#include "ui/Unit1.h"
#include "ui/classic_palette.h"
#include "ui/clipped_text_hint.h"
#include "ui/not_stored_mark.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QHelpEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <QToolTip>
#include <gtest/gtest.h>
#include <memory>

namespace {

class WindowReadingTest : public ShownMainWindow<> {
protected:
    WindowReadingTest() { form.SetDecimalMark(','); }

    // The worked example typed with the comma and run.
    void RunWorkedExample() {
        for (int number = 1; number <= 9; ++number)
            QTest::keyClicks(
                Field(number),
                QString::fromStdString(WorkedExampleTexts[number - 1]).replace('.', ','));
        QTest::mouseClick(form.findChild<QPushButton*>("Button1"), Qt::LeftButton);
    }

    // How many pixels of the field's text area are drawn in red.
    static int RedPixelsIn(QLineEdit* field) {
        const QImage image = field->grab().toImage();
        int count = 0;
        for (int y = 3; y < image.height() - 3; ++y)
            for (int x = 3; x < image.width() - 3; ++x) {
                const QColor pixel = image.pixelColor(x, y);
                if (pixel.red() - std::max(pixel.green(), pixel.blue()) > 100)
                    ++count;
            }
        return count;
    }
};

TEST_F(WindowReadingTest, ADoubleClickSelectsTheWholeNumberInEveryField) {
    const char* numbers[] = {"-5836,68206018519", "1,249987500125E-6", "2,34e-2"};
    for (int number = 1; number <= 48; ++number) {
        SCOPED_TRACE(number);
        for (const char* text : numbers) {
            // The input fields store what converts; the mark is no concern here.
            Field(number)->setText(text);
            QTest::mouseDClick(Field(number), Qt::LeftButton, {}, QPoint(20, 10));
            EXPECT_EQ(Field(number)->selectedText(), text);
        }
    }
    QTest::keyClick(Field(48), Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "2,34e-2");
}

// A screen reader reads the field's whole value already: the hint is no description, which
// would have it read twice.
TEST_F(WindowReadingTest, AClippedFieldShowsItsWholeTextAsToolTipButNotAsDescription) {
    RunWorkedExample();
    const struct {
        int field;
        const char* text;
        bool clipped;
    } cases[] = {
        {10, "-40", false},
        {14, "14400", false},
        {20, "21,3137735539815", true},
        {21, "-5836,68206018519", false},
        {31, "6,65399239543726", true},
        {32, "200,590341530647", true},
    };
    // The tip that the pointer resting on the field brings up, or none.
    const auto hover = [](QLineEdit* field) {
        QHelpEvent rest(QEvent::ToolTip, QPoint(30, 10), field->mapToGlobal(QPoint(30, 10)));
        QApplication::sendEvent(field, &rest);
        return QToolTip::isVisible() ? QToolTip::text() : QString();
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.field);
        QLineEdit* field = Field(c.field);
        ASSERT_EQ(field->text(), c.text);
        EXPECT_EQ(TextFits(*field), !c.clipped);
        EXPECT_EQ(hover(field), c.clipped ? c.text : "");
        EXPECT_EQ(QAccessible::queryAccessibleInterface(field)->text(QAccessible::Description), "");
        QToolTip::hideText();
        ASSERT_TRUE(QTest::qWaitFor([] { return !QToolTip::isVisible(); }));
    }

    QLineEdit* clipped = Field(20);
    EXPECT_EQ(hover(clipped), "21,3137735539815");
    SaveScreenshot("tool-tip-over-clipped-field", form.grab());
    QToolTip::hideText();
    ASSERT_TRUE(QTest::qWaitFor([] { return !QToolTip::isVisible(); }));

    // A shorter text fits again and brings up no tip; nor does a wider field.
    clipped->setText("21,31377");
    EXPECT_EQ(hover(clipped), "");
    QLineEdit* wide = Field(31);
    wide->resize(200, wide->height());
    EXPECT_EQ(hover(wide), "");
}

// Under the comma, "250.5" does not convert from its fourth character on: the field keeps
// 250 stored, and shows in red that its text is not what it holds until a text converts.
TEST_F(WindowReadingTest, AFieldWhoseTextIsNotStoredIsRedUntilItConvertsAgain) {
    QLineEdit* field = Field(2);
    field->setFocus();
    QTest::keyClicks(field, "250");
    EXPECT_FALSE(IsMarkedNotStored(*field));
    for (int box = 0; box < 2; ++box)
        WhenModalShown([field](QWidget*) { EXPECT_TRUE(IsMarkedNotStored(*field)); });
    QTest::keyClicks(field, ".5");
    EXPECT_EQ(ModalChecksRun(), 2);
    EXPECT_EQ(field->text(), "250.5");
    EXPECT_EQ(form.LineInputs().L, 250);
    EXPECT_TRUE(IsMarkedNotStored(*field));
    EXPECT_GT(RedPixelsIn(field), 10) << "the text is not drawn in red";
    SaveScreenshot("field-not-stored", form.grab());
    // The other fields are as they were.
    EXPECT_FALSE(IsMarkedNotStored(*Field(1)));

    WhenModalShown([](QWidget*) {}); // "250." does not convert either
    QTest::keyClick(field, Qt::Key_Backspace);
    QTest::keyClick(field, Qt::Key_Backspace);
    EXPECT_EQ(field->text(), "250");
    EXPECT_FALSE(IsMarkedNotStored(*field));
    EXPECT_EQ(RedPixelsIn(field), 0);
    EXPECT_EQ(field->palette().color(QPalette::Text), form.palette().color(QPalette::Text));
}

TEST_F(WindowReadingTest, ResultFieldsAreNeverMarked) {
    QTest::keyClicks(Field(10), "abc");
    EXPECT_FALSE(IsMarkedNotStored(*Field(10)));
}

TEST_F(WindowReadingTest, F10OpensTheFirstMenuOfTheMenuBar) {
    ASSERT_TRUE(Field(1)->hasFocus());
    QTest::keyClick(Field(1), Qt::Key_F10);
    auto* fileMenu = form.findChild<QMenu*>("N1");
    EXPECT_EQ(form.menuBar()->activeAction(), fileMenu->menuAction());
    EXPECT_EQ(QApplication::activePopupWidget(), fileMenu);
    QTest::keyClick(fileMenu, Qt::Key_Escape);
    QTest::keyClick(form.menuBar(), Qt::Key_Escape);
}

// Alt with a letter belongs to the menu bar: it types nothing into a field, and Alt with the
// key of "Файл" opens that menu, in the Latin layout and in the Russian one.
TEST_F(WindowReadingTest, AltWithALetterTypesNothingAndAltWithTheKeyOfFileOpensIt) {
    const struct {
        const char* layout;
        Qt::Key key;
        const char* text;
        bool opens;
    } keys[] = {
        {"Latin F", Qt::Key_F, "f", true},
        {"Russian Ф", Qt::Key(0x0424), "ф", true},
        {"Latin X", Qt::Key_X, "x", false},
        {"Russian Ч", Qt::Key(0x0427), "ч", false},
    };
    QLineEdit* const field = Field(2);
    field->setFocus();
    QTest::keyClicks(field, "200");
    auto* const fileMenu = form.findChild<QMenu*>("N1");
    for (const auto& key : keys) {
        SCOPED_TRACE(key.layout);
        QTest::sendKeyEvent(QTest::Press, form.windowHandle(), key.key, QString::fromUtf8(key.text),
                            Qt::AltModifier);
        EXPECT_EQ(field->text(), "200");
        EXPECT_EQ(QApplication::activePopupWidget(), key.opens ? fileMenu : nullptr);
        if (key.opens) {
            QTest::keyClick(fileMenu, Qt::Key_Escape);
            QTest::keyClick(form.menuBar(), Qt::Key_Escape);
        }
        QTest::sendKeyEvent(QTest::Release, form.windowHandle(), key.key,
                            QString::fromUtf8(key.text), Qt::AltModifier);
    }
    EXPECT_EQ(form.LineInputs().L, 200);
}

// F9 presses "Выполнить", as its tool tip says, wherever the focus is in the window; while
// the information window is open it does nothing.
TEST_F(WindowReadingTest, F9RunsTheCalculationButNotWhileTheInformationWindowIsOpen) {
    auto* const button = form.findChild<QPushButton*>("Button1");
    EXPECT_EQ(button->toolTip(), "F9");
    WhenModalShown([](QWidget* dialog) {
        QTest::keyClick(dialog->windowHandle(), Qt::Key_F9);
        EXPECT_FALSE(dialog->parentWidget()->findChild<QPushButton*>("Button1")->isDown());
    });
    MenuItem("N4")->trigger();
    Activate();
    for (int number = 1; number <= 9; ++number)
        QTest::keyClicks(Field(number),
                         QString::fromStdString(WorkedExampleTexts[number - 1]).replace('.', ','));
    Field(9)->setFocus();
    QTest::keyClick(form.windowHandle(), Qt::Key_F9);
    EXPECT_TRUE(Field(9)->hasFocus());
    ASSERT_TRUE(QTest::qWaitFor([this] { return !Field(48)->text().isEmpty(); }));
    EXPECT_EQ(Field(48)->text(),
              QString::fromStdString(WorkedExampleResults.back()).replace('.', ','));
    EXPECT_EQ(ModalChecksRun(), 1);
}

// A long number shows its first digits once the focus has left its field: E's leading 8
// would otherwise be scrolled out of sight.
TEST_F(WindowReadingTest, AFieldLeftByTheFocusShowsTheStartOfItsText) {
    QLineEdit* const field = Field(8);
    field->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(field, "82500000000");
    ASSERT_FALSE(TextFits(*field));
    field->grab(); // the field scrolls its text as it paints
    EXPECT_GT(field->inputMethodQuery(Qt::ImCursorRectangle).toRect().left(), field->width() / 2);
    QTest::keyClick(field, Qt::Key_Tab);
    ASSERT_TRUE(Field(9)->hasFocus());
    field->grab();
    EXPECT_EQ(field->cursorPosition(), 0);
    EXPECT_LT(field->inputMethodQuery(Qt::ImCursorRectangle).toRect().left(), 6)
        << "the first digit is scrolled out of sight";
}

TEST_F(WindowReadingTest, AFieldsContextMenuSpeaksRussian) {
    const std::unique_ptr<QMenu> menu(Field(1)->createStandardContextMenu());
    QStringList texts;
    for (const QAction* action : menu->actions())
        if (!action->isSeparator())
            texts << action->text();
    ASSERT_EQ(texts.size(), 7);
    for (const QString& text : texts) {
        SCOPED_TRACE(text.toStdString());
        bool cyrillic = false;
        for (const QChar c : text)
            cyrillic = cyrillic || c.script() == QChar::Script_Cyrillic;
        EXPECT_TRUE(cyrillic);
    }
    EXPECT_TRUE(texts.join(' ').contains("Копировать"));
}

} // namespace
