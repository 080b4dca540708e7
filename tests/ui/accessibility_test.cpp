// The main window and its dialogs as a screen reader hears them, through Qt's accessibility
// interface: every field named by its caption's symbol (and its design case), labelled by
// its caption, the dialogs as dialogs, the not-stored mark as the field's description.
#include "tests/ui/gui_test_support.h"
#include "tests/ui/shown_main_window.h"
#include "tests/worked_example.h"
#include "ui/clipped_text_hint.h"

#include <QAccessible>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <gtest/gtest.h>
#include <vector>

namespace {

using AccessibilityTest = ShownMainWindow<>;

QAccessibleInterface* Accessible(QObject* object) {
    QAccessibleInterface* const accessible = QAccessible::queryAccessibleInterface(object);
    EXPECT_NE(accessible, nullptr);
    return accessible;
}

QString Name(QObject* object) {
    return Accessible(object)->text(QAccessible::Name);
}

// The texts of the labels that the field is labelled by.
QStringList LabelledBy(QObject* field) {
    QStringList texts;
    for (const auto& [label, relation] : Accessible(field)->relations(QAccessible::Label))
        texts.append(label->text(QAccessible::Name));
    return texts;
}

struct TNamedFields {
    QString group; // empty above the design cases
    std::vector<int> fields;
    QStringList symbols;
};

// The design cases' fields in the order of their symbols: T1, Q1, T2, Q2, K, B, H2, then the
// sag and the wire length where the block has them. Case 1's T2 is written with a Cyrillic Т.
// K and B are named by their place in the equation on the screen, H2^3+(K)*H2^2-B=0.
const QString K = "коэффициент при H2²";
const QString B = "свободный член";
const QStringList CaseSymbols = {"T1", "Q1", "T2", "Q2", K, B, "H2", "стрела", "длина"};
const TNamedFields NamedFields[] = {
    {"", {1, 2, 3, 4, 5, 6, 7, 8, 9}, {"А", "L", "P", "dL", "D", "Q1", "sigma", "E", "alfa"}},
    {"", {14, 15, 16, 17, 18, 19, 20}, {"H1", "DDL", "AL", "Qlda", "Qgor", "Qvert", "Q2"}},
    {"Случай 1", {10, 11, 12, 13, 21, 22, 23}, {"T1", "Q1", "Т2", "Q2", K, B, "H2"}},
    {"Случай 2", {24, 25, 26, 27, 28, 29, 30, 31, 32}, CaseSymbols},
    {"Случай 3", {33, 34, 35, 36, 37, 38, 39, 40}, CaseSymbols},
    {"Случай 4", {41, 42, 43, 44, 45, 46, 47, 48}, CaseSymbols},
};

TEST_F(AccessibilityTest, EveryFieldIsNamedByItsCaptionsSymbolAndCaseAndLabelledByItsCaption) {
    int named = 0;
    for (const TNamedFields& block : NamedFields)
        for (std::size_t at = 0; at < block.fields.size(); ++at) {
            QLineEdit* const field = Field(block.fields[at]);
            const QString symbol = block.symbols[static_cast<qsizetype>(at)];
            SCOPED_TRACE(field->objectName().toStdString());
            ++named;
            const QString name = Name(field);
            EXPECT_EQ(Accessible(field)->role(), QAccessible::EditableText);
            EXPECT_TRUE(name.contains(symbol)) << name.toStdString();
            if (!block.group.isEmpty())
                EXPECT_TRUE(name.startsWith(block.group + ": ")) << name.toStdString();
            else
                EXPECT_FALSE(name.contains("Случай")) << name.toStdString();
            // K and B have no caption of their own; every other field is labelled by the
            // caption beside it.
            const QStringList labels = LabelledBy(field);
            if (symbol == K || symbol == B) {
                EXPECT_TRUE(labels.isEmpty());
            } else {
                ASSERT_EQ(labels.size(), 1);
                EXPECT_TRUE(labels[0].contains(symbol)) << labels[0].toStdString();
            }
        }
    EXPECT_EQ(named, 48);
    // Every name tells its field apart from all the others.
    QStringList names;
    for (int number = 1; number <= 48; ++number)
        names.append(Name(Field(number)));
    names.removeDuplicates();
    EXPECT_EQ(names.size(), 48);
}

TEST_F(AccessibilityTest, TheButtonIsNamedByItsCaption) {
    QAccessibleInterface* const button = Accessible(form.findChild<QPushButton*>("Button1"));
    EXPECT_EQ(button->role(), QAccessible::Button);
    EXPECT_EQ(button->text(QAccessible::Name), "Выполнить");
}

TEST_F(AccessibilityTest, TheMessageDialogAndTheErrorBoxAreDialogsNamedByTheTitle) {
    const auto expectDialog = [](QAccessible::Role role, const char* text) {
        return [role, text](QWidget* dialog) {
            QAccessibleInterface* const accessible = Accessible(dialog);
            EXPECT_EQ(accessible->role(), role);
            EXPECT_FALSE(accessible->text(QAccessible::Name).isEmpty());
            EXPECT_TRUE(ModalText(dialog).contains(text));
        };
    };
    WhenModalShown(expectDialog(QAccessible::Dialog, "Введите все данные"));
    QTest::mouseClick(form.findChild<QPushButton*>("Button1"), Qt::LeftButton);
    WhenModalShown(expectDialog(QAccessible::AlertMessage, "'x' is not a valid"));
    QTest::keyClicks(Field(1), "x");
    EXPECT_EQ(ModalChecksRun(), 2);
}

// The form's items of the page alone are no part of the window's menus, not even hidden.
TEST_F(AccessibilityTest, TheMenusHoldOnlyTheWindowsOwnItems) {
    QStringList names;
    for (QMenu* const menu : form.findChildren<QMenu*>()) {
        QAccessibleInterface* const accessible = Accessible(menu);
        for (int child = 0; child < accessible->childCount(); ++child)
            names << accessible->child(child)->text(QAccessible::Name);
    }
    EXPECT_TRUE(names.contains("Выход"));
    EXPECT_TRUE(names.contains("О программе"));
    EXPECT_FALSE(names.contains("Копировать ссылку"));
}

// What each run ended with, as an alert that a screen reader speaks as it appears: hidden
// until the first run, then shown with the outcome, before the message dialog opens. Its
// appearance on the accessibility bus is heard in atspi_announcement_test.py.
TEST_F(AccessibilityTest, EachRunIsAnnouncedWithItsOutcomeAsAnAlert) {
    auto* const announcement = form.findChild<QWidget*>("RunAnnouncement");
    ASSERT_NE(announcement, nullptr);
    QAccessibleInterface* const alert = Accessible(announcement);
    EXPECT_EQ(alert->role(), QAccessible::AlertMessage);
    EXPECT_TRUE(alert->state().invisible);
    auto* const button = form.findChild<QPushButton*>("Button1");
    WhenModalShown([alert](QWidget*) {
        EXPECT_FALSE(alert->state().invisible);
        EXPECT_EQ(alert->text(QAccessible::Name),
                  "Введите все данные или введённые данные заведомо неверные");
    });
    QTest::mouseClick(button, Qt::LeftButton);
    for (int number = 1; number <= 9; ++number)
        QTest::keyClicks(Field(number), QString::fromStdString(WorkedExampleTexts[number - 1])
                                            .replace('.', form.DecimalMark()));
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_FALSE(alert->state().invisible);
    EXPECT_EQ(alert->text(QAccessible::Name), "Расчёт выполнен");
    EXPECT_EQ(announcement->focusPolicy(), Qt::NoFocus);
}

TEST_F(AccessibilityTest, ANotStoredFieldIsDescribedAsSoUntilItsTextConvertsAgain) {
    QLineEdit* const field = Field(2);
    field->setFocus();
    WhenModalShown([](QWidget*) {});
    QTest::keyClicks(field, "x");
    const QString description = Accessible(field)->text(QAccessible::Description);
    EXPECT_TRUE(description.contains("не сохранён")) << description.toStdString();
    // A long text that is cut off keeps the mark's description while the mark stays.
    WhenModalShown([](QWidget*) {});
    field->setText("xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx");
    ASSERT_FALSE(TextFits(*field));
    EXPECT_EQ(Accessible(field)->text(QAccessible::Description), description);
    field->setText("250");
    EXPECT_TRUE(Accessible(field)->text(QAccessible::Description).isEmpty());
    EXPECT_TRUE(Accessible(Field(3))->text(QAccessible::Description).isEmpty());
}

} // namespace
