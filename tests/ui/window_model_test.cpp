// The main window against a model of its rules, over seeded random sequences of edits and
// runs on the real widgets. The model says what the window must hold after every step:
// - each input field holds the value of its last text that converted and fitted in a double,
//   and every change to a text that fails shows one error box;
// - a run writes into the result fields the texts of what the calculation publishes for the
//   stored inputs; the fields after a fault, or all of them after the validity message, keep
//   their texts, and the message or the error is shown;
// - "Сохранить отчёт…" and "Копировать результаты" serve only a last run that published all
//   its values.
// The model edits its texts as a single-line field does (cursor, selection, clipboard), so
// that it knows every intermediate text; an undo is drawn only right after a paste or cut,
// which it takes back whole.
#include "calc/line_calculation.h"
#include "calc/result_map.h"
#include "numbers/numbers.h"
#include "platform/error_text.h"
#include "platform/errors.h"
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
#include <QTest>
#include <array>
#include <bit>
#include <cstdint>
#include <gtest/gtest.h>
#include <random>
#include <vector>

namespace {

constexpr int InputCount = static_cast<int>(InputFields.size());
constexpr int ResultCount = LastResultField - FirstResultField + 1;
constexpr int StepsPerSequence = 300;

// Texts written with "." that the mark of the sequence replaces. The worked example, values
// near it, zeros and negatives, texts that fail and texts beyond the double range.
const std::array<QStringList, InputCount> FieldTexts = {{
    {"0.00012", "1.2e-4", "0.00015", "-0.00012", "0"},
    {"200", "150", "350.5", "2e2", "-200"},
    {"500", "0", "750", "1e3"},
    {"0.01", "0", "0.02", "1e-2"},
    {"0.0152", "0.02", "1.52e-2"},
    {"4.9", "5", "49e-1", "-4.9"},
    {"120000000", "1.2e8", "90000000"},
    {"82500000000", "8.25e10", "-82500000000", "7e10"},
    {"0.0000192", "1.92e-5", "0.000023"},
}};
const QStringList TextsThatFail = {"", "-", "+", "e5", "1.5.", "1 2", "12x", "1e5000", "2e4932"};
const QStringList TextsBeyondTheDoubleRange = {"1e400", "-1e309", "2e308", "1e4932"};
const QStringList TextsBelowTheDoubleRange = {"1e-400", "-1e-330"};
// Characters typed one at a time; "," is the other mark under ".", and "." under ",".
const QString TypedCharacters = "0123456789.,eE-+ x";

QString WithMark(QString text, char mark) {
    return text.replace('.', QChar(mark));
}

std::uint64_t Bits(double value) {
    return std::bit_cast<std::uint64_t>(value);
}

// One input field: its text, cursor and selection as the field keeps them, and the value
// stored for it.
struct TFieldModel {
    QString text;
    int cursor = 0;
    int selectionStart = -1; // -1 for no selection
    int selectionLength = 0;
    double stored = 0.0;
};

// What the whole window should show and hold, and the dialogs a step should open.
class TWindowModel {
public:
    std::array<TFieldModel, InputCount> inputs;
    std::array<QString, ResultCount> results;
    QString clipboard;
    bool runComplete = false;             // whether the last run published all its values
    std::vector<QString> expectedDialogs; // of the step under way
    char mark = '.';                      // the decimal mark of the window's texts

    // The change of an input field's text to text, with what its handler stores or shows.
    void Change(int input, const QString& newText) {
        TFieldModel& field = inputs[input];
        field.text = newText;
        try {
            field.stored = StoredInputValue(newText.toStdString(), mark);
        } catch (const Exception& error) {
            expectedDialogs.push_back(QString::fromStdString(ErrorBoxText(error.Message())));
        }
    }

    // What the field does with a typed character, a paste, Backspace, Delete and a cut.
    void Insert(int input, const QString& inserted) {
        TFieldModel& field = inputs[input];
        auto [text, at] = WithoutSelection(field);
        field.cursor = at + inserted.size();
        Change(input, text.insert(at, inserted));
    }
    void Backspace(int input) { Erase(input, -1); }
    void Delete(int input) { Erase(input, 0); }
    void Cut(int input) {
        const TFieldModel& field = inputs[input];
        if (field.selectionStart < 0)
            return;
        clipboard = field.text.mid(field.selectionStart, field.selectionLength);
        Erase(input, 0);
    }

    // The field loses the focus to another widget of the window, and with it its selection;
    // it shows the start of its text again.
    void FocusLeaves(int input) { Select(input, 0, 0); }
    void SelectAll(int input) {
        TFieldModel& field = inputs[input];
        field.selectionStart = field.text.isEmpty() ? -1 : 0;
        field.selectionLength = field.text.size();
        field.cursor = field.text.size();
    }
    void Select(int input, int start, int length) {
        TFieldModel& field = inputs[input];
        field.selectionStart = length > 0 ? start : -1;
        field.selectionLength = length;
        field.cursor = start + length;
    }

    // A run over the stored inputs: what it publishes goes into the result texts.
    void Run() {
        class ResultTexts : public TCalculationSink {
        public:
            explicit ResultTexts(TWindowModel& model) : model_(model) {}
            void Publish(TValueId id, double value) override {
                model_.results[ResultFieldNumber(id) - FirstResultField] =
                    QString::fromStdString(NumberToText(value, model_.mark));
            }
            void ShowValidityMessage(const std::string& message) override {
                model_.expectedDialogs.push_back(QString::fromStdString(message));
            }

        private:
            TWindowModel& model_;
        } sink(*this);
        const std::size_t dialogsBefore = expectedDialogs.size();
        runComplete = false;
        try {
            RunCalculation(StoredInputs(), sink);
            runComplete = expectedDialogs.size() == dialogsBefore;
        } catch (const Exception& error) {
            expectedDialogs.push_back(QString::fromStdString(ErrorBoxText(error.Message())));
        }
    }

    TLineInputs StoredInputs() const {
        TLineInputs stored;
        for (int input = 0; input < InputCount; ++input)
            stored.*InputFields[input].value = inputs[input].stored;
        return stored;
    }

private:
    // The text without its selection, and where the cursor then stands; the selection ends.
    static std::pair<QString, int> WithoutSelection(TFieldModel& field) {
        if (field.selectionStart < 0)
            return {field.text, field.cursor};
        const std::pair<QString, int> rest = {
            QString(field.text).remove(field.selectionStart, field.selectionLength),
            field.selectionStart};
        field.selectionStart = -1;
        field.selectionLength = 0;
        return rest;
    }

    // Backspace (offset -1) and Delete (offset 0): the selection, or the character before or
    // after the cursor; nothing to erase, no change.
    void Erase(int input, int offset) {
        TFieldModel& field = inputs[input];
        if (field.selectionStart >= 0) {
            auto [text, at] = WithoutSelection(field);
            field.cursor = at;
            return Change(input, text);
        }
        const int at = field.cursor + offset;
        if (at < 0 || at >= field.text.size())
            return;
        field.cursor = at;
        Change(input, QString(field.text).remove(at, 1));
    }
};

class WindowModelTest : public ShownMainWindow<testing::TestWithParam<unsigned>> {
protected:
    void SetUp() override {
        ShownMainWindow::SetUp();
        form.SetDecimalMark(mark);
        model.mark = mark;
        for (int number = 1; number <= LastResultField; ++number)
            fields[number] = form.findChild<QLineEdit*>(QStringLiteral("Edit%1").arg(number));
        QGuiApplication::clipboard()->clear();
    }

    QLineEdit* Input(int input) const { return fields[input + 1]; }

    template <class Step>
    void DoStep(const std::string& description, Step step) {
        SCOPED_TRACE("seed " + std::to_string(GetParam()) + ", step " +
                     std::to_string(stepNumber++) + ": " + description);
        model.expectedDialogs.clear();
        undoable = -1;
        step();
        CheckWindow();
    }

    // Announces the dialogs that the model expects of the step, does it, and compares.
    template <class Action>
    void Act(Action action) {
        std::vector<QString> seen;
        for (std::size_t i = 0; i < model.expectedDialogs.size(); ++i)
            WhenModalShown([&seen](QWidget* dialog) { seen.push_back(ModalText(dialog)); });
        action();
        EXPECT_EQ(seen, model.expectedDialogs);
    }

    void CheckWindow() {
        const TLineInputs stored = form.LineInputs();
        const TLineInputs expected = model.StoredInputs();
        for (int input = 0; input < InputCount; ++input) {
            const TFieldModel& field = model.inputs[input];
            EXPECT_EQ(Input(input)->text(), field.text) << "Edit" << input + 1;
            EXPECT_EQ(Input(input)->cursorPosition(), field.cursor) << "Edit" << input + 1;
            EXPECT_EQ(Input(input)->selectionStart(), field.selectionStart) << "Edit" << input + 1;
            const double TLineInputs::*member = InputFields[input].value;
            EXPECT_EQ(Bits(stored.*member), Bits(expected.*member))
                << "Edit" << input + 1 << " stores " << stored.*member << ", the model "
                << expected.*member;
        }
        for (int result = 0; result < ResultCount; ++result)
            EXPECT_EQ(fields[FirstResultField + result]->text(), model.results[result])
                << "Edit" << FirstResultField + result;
        for (const char* item : {"N7", "N8"})
            EXPECT_EQ(form.findChild<QAction*>(item)->isEnabled(), model.runComplete) << item;
    }

    // The steps. Each one predicts its texts and dialogs, then drives the widgets.
    void Focus(int input) {
        DoStep("focus Edit" + std::to_string(input + 1), [&] {
            Activate();
            if (Input(input)->hasFocus()) {
                QTest::keyClick(Input(input), Qt::Key_A, Qt::ControlModifier);
            } else {
                LeaveFocusedInput();
                Input(input)->setFocus();
            }
            model.SelectAll(input);
        });
        focused = input;
    }

    void Type(const QString& typed) {
        DoStep("type \"" + typed.toStdString() + "\" into Edit" + std::to_string(focused + 1), [&] {
            for (const QChar c : typed) {
                model.expectedDialogs.clear();
                model.Insert(focused, c);
                Act([&] { QTest::keyClicks(Input(focused), QString(c)); });
            }
        });
    }

    void Key(const std::string& name, Qt::Key key, void (TWindowModel::*edit)(int)) {
        DoStep(name + " in Edit" + std::to_string(focused + 1), [&] {
            (model.*edit)(focused);
            Act([&] { QTest::keyClick(Input(focused), key); });
        });
    }

    void SelectRange(int start, int length) {
        DoStep("select " + std::to_string(length) + " from " + std::to_string(start) + " in Edit" +
                   std::to_string(focused + 1),
               [&] {
                   QTest::keyClick(Input(focused), Qt::Key_Home);
                   for (int i = 0; i < start; ++i)
                       QTest::keyClick(Input(focused), Qt::Key_Right);
                   for (int i = 0; i < length; ++i)
                       QTest::keyClick(Input(focused), Qt::Key_Right, Qt::ShiftModifier);
                   model.Select(focused, start, length);
               });
    }

    void Paste(const QString& text) {
        DoStep("paste \"" + text.toStdString() + "\" into Edit" + std::to_string(focused + 1), [&] {
            QGuiApplication::clipboard()->setText(text);
            model.clipboard = text;
            beforeLastPasteOrCut = model.inputs[focused].text;
            model.Insert(focused, text);
            Act([&] { QTest::keyClick(Input(focused), Qt::Key_V, Qt::ControlModifier); });
        });
        undoable = focused;
    }

    void Cut() {
        const bool cuts = model.inputs[focused].selectionStart >= 0;
        DoStep("cut in Edit" + std::to_string(focused + 1), [&] {
            beforeLastPasteOrCut = model.inputs[focused].text;
            model.Cut(focused);
            Act([&] { QTest::keyClick(Input(focused), Qt::Key_X, Qt::ControlModifier); });
            EXPECT_EQ(QGuiApplication::clipboard()->text(), model.clipboard);
        });
        undoable = cuts ? focused : -1;
    }

    // Takes back the paste or cut just made, whose text the model still knows; where the
    // field then puts its cursor and selection is the field's own affair.
    void Undo() {
        DoStep("undo in Edit" + std::to_string(focused + 1), [&] {
            model.Change(focused, beforeLastPasteOrCut);
            Act([&] { QTest::keyClick(Input(focused), Qt::Key_Z, Qt::ControlModifier); });
            TFieldModel& field = model.inputs[focused];
            field.cursor = Input(focused)->cursorPosition();
            field.selectionStart = Input(focused)->selectionStart();
            field.selectionLength = Input(focused)->selectedText().size();
        });
    }

    void TypeIntoResultField(int result, const QString& typed) {
        DoStep("type \"" + typed.toStdString() + "\" into Edit" +
                   std::to_string(FirstResultField + result),
               [&] {
                   Activate();
                   LeaveFocusedInput();
                   QLineEdit* field = fields[FirstResultField + result];
                   field->setFocus();
                   QTest::keyClicks(field, typed);
                   model.results[result] = typed;
               });
    }

    // The click on the button takes the focus from the input field.
    void Run() {
        DoStep("run", [&] {
            Activate();
            LeaveFocusedInput();
            model.Run();
            Act([&] {
                QTest::mouseClick(form.findChild<QPushButton*>("Button1"), Qt::LeftButton);
            });
        });
    }

    void LeaveFocusedInput() {
        if (focused >= 0)
            model.FocusLeaves(focused);
        focused = -1;
    }

    // One step drawn at random.
    void RandomStep() {
        const auto draw = [this](int count) {
            return std::uniform_int_distribution<int>(0, count - 1)(random);
        };
        const auto pick = [&](const QStringList& texts) {
            return WithMark(texts[draw(texts.size())], mark);
        };
        if (undoable == focused && focused >= 0 && draw(3) == 0)
            return Undo();
        if (focused < 0 || draw(8) == 0)
            return Focus(draw(InputCount));
        const TFieldModel& field = model.inputs[focused];
        switch (draw(13)) {
        case 0:
        case 1:
        case 2:
            return Type(QString(TypedCharacters[draw(TypedCharacters.size())]));
        case 3:
            return Type(pick(FieldTexts[focused]));
        case 4:
            return Key("Backspace", Qt::Key_Backspace, &TWindowModel::Backspace);
        case 5:
            return Key("Delete", Qt::Key_Delete, &TWindowModel::Delete);
        case 6: {
            const int start = draw(field.text.size() + 1);
            return SelectRange(start, draw(field.text.size() - start + 1));
        }
        case 7: {
            const QStringList* texts[] = {&FieldTexts[focused], &TextsThatFail,
                                          &TextsBeyondTheDoubleRange, &TextsBelowTheDoubleRange};
            const QString text = pick(*texts[draw(4)]);
            return text.isEmpty() ? Cut() : Paste(text);
        }
        case 8:
            return Cut();
        case 9:
            return Type(pick(TextsBeyondTheDoubleRange));
        case 10:
            return draw(4) == 0 ? TypeIntoResultField(draw(ResultCount), "typed") : Run();
        default:
            return Run();
        }
    }

    std::mt19937 random{GetParam()};
    const char mark = GetParam() % 2 == 0 ? '.' : ',';
    std::array<QLineEdit*, LastResultField + 1> fields{};
    TWindowModel model;
    int focused = -1;
    int undoable = -1; // the field whose last edit was a paste or cut
    QString beforeLastPasteOrCut;
    int stepNumber = 0;
};

TEST_P(WindowModelTest, EveryStepKeepsTheWindowAsTheModelSays) {
    Run(); // nothing stored yet: the validity message
    for (int input = 0; input < InputCount && !HasFailure(); ++input) {
        Focus(input);
        Paste(WithMark(QString::fromStdString(WorkedExampleTexts[input]), mark));
    }
    Run();
    while (stepNumber < StepsPerSequence && !HasFailure())
        RandomStep();
}

INSTANTIATE_TEST_SUITE_P(Seeds, WindowModelTest, testing::Values(1u, 2u, 3u, 4u, 5u, 6u));

} // namespace
