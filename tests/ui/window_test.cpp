// The main window driven through its real widgets: typing, pasting, the run, the keyboard
// and the menu.
#include "calc/line_loads.h"
#include "tests/ui/gui_test_support.h"
#include "tests/ui/shown_main_window.h"
#include "tests/ui/window_test_printing.h"
#include "tests/worked_example.h"
#include "ui/Unit1.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>
#include <vector>

namespace {

// Drives the shown window with simulated keys, clicks, a paste and menu triggers, then compares
// field texts, stored inputs and dialog texts with the worked example. A change in Edit1 to Edit9
// reaches the session through the field's textChanged signal, a click on Button1 runs the
// calculation, and the results are read back from Edit10 to Edit48. A test that expects a dialog
// has to announce it before the event that opens it, since the text is already compared on the
// line after that event.
QStringList ToQStrings(const auto& texts) {
    QStringList list;
    for (const std::string& text : texts)
        list << QString::fromStdString(text);
    return list;
}

// Field numbers start at 1, so the text of field n is at index n - 1.
const QStringList TypedInputs = ToQStrings(WorkedExampleTexts);
const QStringList ShownResults = ToQStrings(WorkedExampleResults);

// The quotes belong to the message: an empty text gives "'' is not a valid floating point value."
QString ConversionError(const QString& text) {
    return "'" + text + "' is not a valid floating point value.";
}

// Announces the next modal dialog and records its text.
void ExpectDialog(QString& seen) {
    // The callback keeps a reference, so the caller's string must outlive the dialog. It stays
    // empty if no dialog comes, and the comparisons then fail.
    WhenModalShown([&seen](QWidget* dialog) { seen = ModalText(dialog); });
}

class MainWindowTest : public ShownMainWindow<> {
protected:
    // The window's constructor loads a mark through LoadDecimalMark. Setting "." here lets texts
    // such as "0.00012" convert and the results match, whatever mark was loaded.
    MainWindowTest() { form.SetDecimalMark('.'); }

    QPushButton* Button1() const { return form.findChild<QPushButton*>("Button1"); }
    QWidget* Focused() const { return QApplication::focusWidget(); }

    // Each character is a change of its own, so every beginning of a text, such as "0." of
    // "0.00012", has to convert too; one that failed would open a dialog nobody announced.
    void TypeWorkedExample() {
        for (int number = 1; number <= 9; ++number)
            QTest::keyClicks(Field(number), TypedInputs[number - 1]);
    }
    void ClickRun() { QTest::mouseClick(Button1(), Qt::LeftButton); }

    // Both ends are included: Texts(10, 30) gives 21 texts.
    QStringList Texts(int first, int last) const {
        QStringList texts;
        for (int number = first; number <= last; ++number)
            texts << Field(number)->text();
        return texts;
    }
    QStringList ResultTexts() const { return Texts(10, 48); }
};

TEST_F(MainWindowTest, WorkedExampleFillsEveryResultField) {
    TypeWorkedExample();
    // Compared without a tolerance: the typed text must convert to the very double that the
    // literal gives.
    EXPECT_EQ(form.LineInputs().A, 0.00012);
    EXPECT_EQ(form.LineInputs().alfa, 0.0000192);
    ClickRun();
    EXPECT_EQ(ResultTexts(), ShownResults);
}

// A negative E makes the run stop at a division by zero after 21 results, which shows what a
// broken run writes and what it leaves alone.
TEST_F(MainWindowTest, FaultKeepsTheFieldsBeyondItAndALaterRunCompletes) {
    TypeWorkedExample();
    // "-" alone would not convert: the sign goes in front of the typed digits.
    Field(8)->setFocus();
    // With the cursor at the front, the sign turns "82500000000" into "-82500000000" in a single
    // change that converts.
    QTest::keyClick(Field(8), Qt::Key_Home);
    QTest::keyClicks(Field(8), "-");
    ASSERT_EQ(form.LineInputs().E, -82500000000.0);
    // Only Edit1 to Edit9 have change handlers, so letters in the result fields open no dialog.
    // They mark the fields that the run does not write.
    for (int number = 10; number <= 48; ++number)
        QTest::keyClicks(Field(number), "typed");

    QString errorBox;
    ExpectDialog(errorBox);
    ClickRun();
    EXPECT_EQ(errorBox, "Floating point division by zero.");
    EXPECT_EQ(Texts(10, 30), ToQStrings(NegativeModulusResults()));
    // Edit31 to Edit48 are the 18 fields after the last published result.
    EXPECT_EQ(Texts(31, 48), QStringList(18, "typed"));

    QTest::keyClick(Field(8), Qt::Key_Home);
    // Deletes just the sign, so E is positive again after one change that converts.
    QTest::keyClick(Field(8), Qt::Key_Delete);
    ClickRun();
    EXPECT_EQ(ResultTexts(), ShownResults);
}

// Keystrokes into Edit2, one after the other: each changed text is converted and stored, a
// text that fails stores nothing and stays as typed.
TEST_F(MainWindowTest, EveryKeystrokeStoresTheTextIfItConverts) {
    struct TStep {
        QString typed; // or empty for Backspace
        QString text;  // the field's text afterwards
        double stored; // L afterwards
        QString errorBox;
    };
    // The rows build on each other: each starts from the text and the stored value that the row
    // before left. "1e" still reads as 1, while "1e400" is beyond the range of a double, so L
    // stays at 1e40.
    const std::vector<TStep> steps = {
        {"1", "1", 1, ""},
        {"2", "12", 12, ""},
        {"", "1", 1, ""},
        {"", "", 1, ConversionError("")},
        {"-", "-", 1, ConversionError("-")},
        {"5", "-5", -5, ""},
        {"", "-", -5, ConversionError("-")},
        {"", "", -5, ConversionError("")},
        {"1", "1", 1, ""},
        {"e", "1e", 1, ""},
        {"4", "1e4", 1e4, ""},
        {"0", "1e40", 1e40, ""},
        {"0", "1e400", 1e40, "Floating point overflow."},
        {"x", "1e400x", 1e40, ConversionError("1e400x")},
    };
    QLineEdit* edit2 = Field(2);
    edit2->setFocus();
    for (const TStep& step : steps) {
        SCOPED_TRACE(step.text.toStdString());
        QString errorBox;
        // Announced only for the rows that expect an error, so a dialog in another row is caught
        // as unexpected.
        if (!step.errorBox.isEmpty())
            ExpectDialog(errorBox);
        if (step.typed.isEmpty())
            QTest::keyClick(edit2, Qt::Key_Backspace);
        else
            QTest::keyClicks(edit2, step.typed);
        EXPECT_EQ(errorBox, step.errorBox);
        EXPECT_EQ(edit2->text(), step.text);
        EXPECT_EQ(form.LineInputs().L, step.stored);
    }
}

TEST_F(MainWindowTest, PasteConvertsTheWholeTextOnce) {
    // Typed key by key, "0.0152" would give six changes; the paste has to give one.
    QSignalSpy changes(Field(5), &QLineEdit::textChanged);
    QGuiApplication::clipboard()->setText("0.0152");
    Field(5)->setFocus();
    QTest::keyClick(Field(5), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(changes.count(), 1);
    EXPECT_EQ(form.LineInputs().D, 0.0152);
}

TEST_F(MainWindowTest, RunUsesTheLastStoredValueOfAFieldShowingAFailedText) {
    TypeWorkedExample();
    QString errorBox;
    // Announced only after the nine texts are typed, since the next dialog has to be the one for
    // the "x".
    ExpectDialog(errorBox);
    QTest::keyClicks(Field(6), "x");
    EXPECT_EQ(errorBox, ConversionError("4.9x"));
    EXPECT_EQ(Field(6)->text(), "4.9x");
    // The run takes the session's stored 4.9 and does not read the field's "4.9x" again.
    ClickRun();
    EXPECT_EQ(ResultTexts(), ShownResults);
}

TEST_F(MainWindowTest, RunBeforeAnyInputShowsTheValidityMessageOnly) {
    QString message;
    ExpectDialog(message);
    ClickRun();
    EXPECT_EQ(message, ValidityMessage);
    // One empty text for each field from Edit10 to Edit48: the run published nothing.
    EXPECT_EQ(ResultTexts(), QStringList(39, ""));
}

// With nothing typed a run shows the validity message; the watch over dialogs fails the
// test for any dialog not announced.
TEST_F(MainWindowTest, KeysOnTheFocusedButtonRunAndKeysInAFieldDoNot) {
    const struct {
        const char* focused;
        Qt::Key key;
        bool runs;
    } cases[] = {
        {"Button1", Qt::Key_Space, true},  {"Button1", Qt::Key_Return, true},
        {"Button1", Qt::Key_Enter, true},  {"Button1", Qt::Key_Escape, false},
        {"Edit1", Qt::Key_Return, false},  {"Edit1", Qt::Key_Enter, false},
        {"Edit10", Qt::Key_Return, false}, {"Edit1", Qt::Key_Escape, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.focused) + " " + std::to_string(c.key));
        // All rows share one window, and a dialog of the row before may have taken the activation.
        // Without an active window the focus check below would fail.
        Activate();
        QWidget* focused = form.findChild<QWidget*>(c.focused);
        focused->setFocus();
        ASSERT_TRUE(focused->hasFocus());
        QString message;
        if (c.runs)
            ExpectDialog(message);
        QTest::keyClick(focused, c.key);
        EXPECT_EQ(message, c.runs ? QString(ValidityMessage) : QString());
    }
}

// The round has 49 stops: 48 fields and the button. The last Tab has to lead back to Edit1.
TEST_F(MainWindowTest, TabGoesThroughTheFieldsWithTheButtonAfterEdit11) {
    ASSERT_EQ(Focused(), Field(1));
    QStringList expected;
    for (int number = 2; number <= 11; ++number)
        expected << QStringLiteral("Edit%1").arg(number);
    expected << "Button1";
    for (int number = 12; number <= 48; ++number)
        expected << QStringLiteral("Edit%1").arg(number);
    expected << "Edit1";
    QStringList visited;
    for (int step = 0; step < expected.size(); ++step) {
        // The key goes to whichever widget has the focus now, as each Tab moves it on.
        QTest::keyClick(Focused(), Qt::Key_Tab);
        visited << Focused()->objectName();
    }
    EXPECT_EQ(visited, expected);
    QTest::keyClick(Focused(), Qt::Key_Backtab);
    EXPECT_EQ(Focused(), Field(48));
}

TEST_F(MainWindowTest, WholeTextIsSelectedWhenTheFocusComesByKeyboardNotByMouse) {
    QTest::keyClicks(Field(10), "typed");
    QTest::keyClicks(Field(1), "1");
    // Puts the focus one field before Edit10, so that the next Tab arrives there.
    Field(9)->setFocus();
    QTest::keyClick(Focused(), Qt::Key_Tab);
    EXPECT_EQ(Focused(), Field(10));
    EXPECT_EQ(Field(10)->selectedText(), "typed");

    // Leaves Edit10 first; otherwise the click would land in a field that already has the focus
    // and its selection.
    QTest::keyClick(Focused(), Qt::Key_Backtab);
    QTest::mouseClick(Field(10), Qt::LeftButton, {}, QPoint(5, 10));
    EXPECT_EQ(Focused(), Field(10));
    EXPECT_FALSE(Field(10)->hasSelectedText());

    // The focus given by the program, as the window gives it to Edit1 when shown.
    Field(1)->setFocus();
    EXPECT_EQ(Field(1)->selectedText(), "1");
}

TEST_F(MainWindowTest, MenuReleaseDoesNothingAndExitClosesTheWindow) {
    TypeWorkedExample();
    // ConnectHandlers connects nothing to N6, so triggering it leaves the window open and the
    // results empty.
    form.findChild<QAction*>("N6")->trigger();
    EXPECT_TRUE(form.isVisible());
    EXPECT_EQ(ResultTexts(), QStringList(39, ""));

    // The close goes through closeEvent, which can ask about unsaved changes. No file is in use
    // here, so the typed inputs must not bring up that question.
    form.findChild<QAction*>("N2")->trigger();
    EXPECT_FALSE(form.isVisible());
}

} // namespace
