/*
 * Checks the information window by itself, building TForm2 directly instead of opening it from the
 * main window's menu. The first three tests never show it: they compare its labels, geometry,
 * colours and button with literal values, and its texts with the decimal mark given to the
 * constructor. The last test runs the dialog with exec once for each user action. As exec blocks,
 * the check is queued with WhenModalShown beforehand and acts from within the dialog's own loop.
 */
#include "tests/ui/gui_test_support.h"
#include "ui/Unit2.h"

#include <QApplication>
#include <QColor>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QWindow>
#include <functional>
#include <gtest/gtest.h>
#include <optional>

namespace {

// Takes the form by const reference yet gives a button that can be clicked, as findChild is const
// and returns a plain pointer.
QPushButton* OkButton(const TForm2& form) {
    return form.findChild<QPushButton*>("Button1");
}

// The expected state of one label, found by its object name; left and top are relative to the
// window. Captions are compared exactly, including trailing spaces.
struct LabelRow {
    const char* name;
    int left;
    int top;
    QColor colour;       // invalid: the window's text colour
    const char* caption; // nullptr: a credit line, any text
};

// Labels copies these colours while it is initialised, so they have to stand above it.
const QColor Navy(0, 0, 128);
const QColor Blue(0, 0, 255);
const QColor Maroon(128, 0, 0);

// Within each block the lines are 16 pixels apart: tops 8 and 24 with a height of 13 leave 3
// pixels between them. A step of 24, as from 120 to 144, separates the blocks.
const LabelRow Labels[] = {
    {"Label1", 80, 8, {}, "Программа предназначена для выполнения расчётно-графической работы "},
    {"Label2", 200, 24, {}, "по теоретической механике"},
    {"Label3",
     64,
     40,
     {},
     "Для работы программы вам необходимо ввести все данные в соответствии с "},
    {"Label4",
     64,
     56,
     {},
     "форматом и затем нажать на кнопку \"Выполнить\", после чего появятся все рас-"},
    {"Label5", 64, 72, {}, "чётные данные. "},
    {"Label6", 88, 88, {}, "Вводимые данные должны выглядеть примерно следующим образом:"},
    // Both exponents are written with the Latin e, as the fields take them.
    {"Label7", 144, 104, {}, "12,34 или 1,234e1 а для чисел 0,0234 или 2,34e-2. "},
    {"Label8",
     72,
     120,
     {},
     "При вводе других символов или точки вместо запятой будет выдана ошибка."},
    {"Label9", 136, 144, Navy, nullptr},
    {"Label10", 56, 160, Navy, nullptr},
    {"Label11", 152, 176, Navy, nullptr},
    {"Label12", 200, 200, Blue, nullptr},
    {"Label13", 232, 216, Blue, nullptr},
    {"Label14", 152, 232, Maroon, nullptr},
};

TEST(InformationWindow, EveryLabelStandsAtItsPlaceWithItsCaptionAndColour) {
    // Built without a mark, the window has to show the comma texts that the table holds for Label7
    // and Label8.
    TForm2 form(nullptr);
    const QColor textColour = form.palette().color(QPalette::WindowText);
    for (const LabelRow& row : Labels) {
        SCOPED_TRACE(row.name);
        auto* label = form.findChild<QLabel*>(row.name);
        // Ends the test before a missing label is dereferenced, here and in the two lookups after
        // the loop.
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->pos(), QPoint(row.left, row.top));
        EXPECT_EQ(label->height(), 13);
        EXPECT_GE(label->width(), label->sizeHint().width()) << "the text is cut off";
        // Colours are compared as "#rrggbb" text, so Maroon is expected as "#800000". An invalid
        // colour would read as black, hence the isValid choice of the window's own text colour.
        EXPECT_EQ(label->palette().color(label->foregroundRole()).name(),
                  (row.colour.isValid() ? row.colour : textColour).name());
        if (row.caption != nullptr)
            EXPECT_EQ(label->text(), QString::fromUtf8(row.caption));
        else
            EXPECT_FALSE(label->text().isEmpty());
        EXPECT_EQ(label->focusPolicy(), Qt::NoFocus);
    }
    EXPECT_TRUE(form.findChild<QLabel*>("Label12")->text().endsWith("@example.org"));
    EXPECT_TRUE(form.findChild<QLabel*>("Label13")->text().endsWith("@example.org"));
}

TEST(InformationWindow, TheExamplesAndTheSentenceAboutTheMarkAreWrittenForTheMarkInForce) {
    struct MarkedTexts {
        char mark;
        const char* examples;
        const char* sentence;
    };
    const MarkedTexts cases[] = {
        {',', "12,34 или 1,234e1 а для чисел 0,0234 или 2,34e-2. ",
         "При вводе других символов или точки вместо запятой будет выдана ошибка."},
        {'.', "12.34 или 1.234e1 а для чисел 0.0234 или 2.34e-2. ",
         "При вводе других символов или запятой вместо точки будет выдана ошибка."},
    };
    for (const MarkedTexts& texts : cases) {
        SCOPED_TRACE(texts.mark);
        // The mark changes both the examples and the sentence: with '.' the text reads 12.34 and
        // names the comma as the wrong character.
        TForm2 form(nullptr, texts.mark);
        const QLabel* examples = form.findChild<QLabel*>("Label7");
        EXPECT_EQ(examples->text(), QString::fromUtf8(texts.examples));
        EXPECT_EQ(form.findChild<QLabel*>("Label8")->text(), QString::fromUtf8(texts.sentence));
        // Measured again for each mark, since a point and a comma need not be equally wide.
        EXPECT_GE(examples->width(), examples->sizeHint().width()) << "the text is cut off";
    }
}

TEST(InformationWindow, CaptionPlaceSizeFrameAndButton) {
    // Declared before the form so that it is destroyed after it; a parent that went first would
    // delete its child, which lives on the stack here.
    QWidget owner;
    TForm2 form(&owner);
    EXPECT_EQ(form.windowTitle(), "Сведения о программе.");
    EXPECT_EQ(form.pos(), QPoint(286, 105));
    EXPECT_EQ(form.size(), QSize(535, 319));
    EXPECT_EQ(form.parentWidget(), &owner);
    EXPECT_TRUE(form.isWindow());
    // testFlags holds only if every one of the combined flags is set.
    EXPECT_TRUE(form.windowFlags().testFlags(Qt::WindowMinMaxButtonsHint |
                                             Qt::WindowCloseButtonHint | Qt::WindowSystemMenuHint));
    EXPECT_EQ(OkButton(form)->geometry(), QRect(200, 256, 145, 25));
    EXPECT_EQ(OkButton(form)->text(), "OK");
    EXPECT_FALSE(OkButton(form)->isDefault());
    EXPECT_EQ(form.palette().color(form.backgroundRole()).name(),
              QApplication::palette().color(QPalette::Button).name());
}

// One way of acting on the open window, and whether the window closes by it.
struct Action {
    const char* name;
    std::function<void(TForm2*)> act;
    bool closes;
};

TEST(InformationWindow, OkCloseBoxEnterAndSpaceCloseItWhileEscapeDoesNot) {
    // Keys go to the window handle, not to the button, so they take the usual route through the
    // window to whichever widget has the focus.
    const Action actions[] = {
        {"click on OK", [](TForm2* form) { QTest::mouseClick(OkButton(*form), Qt::LeftButton); },
         true},
        {"Enter", [](TForm2* form) { QTest::keyClick(form->windowHandle(), Qt::Key_Return); },
         true},
        {"Enter on the keypad",
         [](TForm2* form) { QTest::keyClick(form->windowHandle(), Qt::Key_Enter); }, true},
        {"Space", [](TForm2* form) { QTest::keyClick(form->windowHandle(), Qt::Key_Space); }, true},
        {"close box", [](TForm2* form) { form->windowHandle()->close(); }, true},
        {"Escape", [](TForm2* form) { QTest::keyClick(form->windowHandle(), Qt::Key_Escape); },
         false},
    };
    QWidget owner;
    owner.show();
    for (const Action& action : actions) {
        SCOPED_TRACE(action.name);
        // A new window for each action, so that no round starts from one already closed.
        TForm2 form(&owner);
        // Empty until the check has run to its end. An empty value equals neither true nor false,
        // so an unfinished check fails the comparison after exec.
        std::optional<bool> stillOpen;
        WhenModalShown([&](QWidget* dialog) {
            // A failed ASSERT leaves just this lambda, not the test, and stillOpen remains empty.
            ASSERT_EQ(dialog, &form);
            EXPECT_EQ(QApplication::focusWidget(), OkButton(form));
            action.act(&form);
            // Read before the check returns, because WhenModalShown then closes a dialog that is
            // still open. For Escape this gives true, and that later closing is what lets exec
            // return.
            stillOpen = form.isVisible();
        });
        form.exec();
        EXPECT_EQ(stillOpen, std::optional<bool>(!action.closes));
        EXPECT_FALSE(form.isVisible());
    }
}

} // namespace
