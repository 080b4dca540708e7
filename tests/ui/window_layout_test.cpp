// The main window as built from its form: every component by its name at its place and
// size, the captions, the colours, the menu, and the captions clear of their fields.
#include "tests/ui/gui_test_support.h"
#include "tests/ui/window_test_printing.h"
#include "ui/Unit1.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <cmath>
#include <gtest/gtest.h>
#include <map>
#include <vector>

namespace {

// Compares the main window, shown on the screen, with a table of places and texts written out by
// hand. Design builds that table from row and column constants without reading the form, so an
// unintended move or a changed caption fails a test. The fixture shows a new form for each test,
// and Find reaches its widgets by object name. Coordinates count from the top left of the widget
// inside the scroll area. Label widths are not in the table: TextWidth works them out from the
// font in use.
struct TPlace {
    QString name;
    QRect rect;
};

// Has no size, because a label's width depends on the font and is computed when the label is
// checked.
struct TCaption {
    QString name;
    QPoint position;
    QString text;
};

// The designed layout, written as the rows of the window.
struct TDesign {
    std::vector<TPlace> fields;   // 21 pixels high
    std::vector<TCaption> labels; // 13 pixels high, as wide as the text
    std::vector<TPlace> bevels;
};

// The table keys everything by object name, so the order of the rows does not matter to the tests.
// The number given to field or label becomes the name: 14 gives "Edit14".
TDesign Design() {
    TDesign design;
    auto field = [&](int number, int left, int top, int width) {
        design.fields.push_back({QStringLiteral("Edit%1").arg(number), {left, top, width, 21}});
    };
    auto label = [&](int number, int left, int top, const QString& text) {
        design.labels.push_back({QStringLiteral("Label%1").arg(number), {left, top}, text});
    };

    label(27, 112, 8, "Вводимые данные");
    // The trailing space is part of the caption. The text is compared exactly, and the space also
    // adds to the label's expected width.
    label(28, 520, 8, "Результат расчёта ");
    const QString inputCaptions[] = {
        "Введите сечение провода, \u0410",        "Введите растояние между опорами, L",
        "Введите скоростной напор ветра, P",      "Введите толщину слоя льда, dL",
        "Введите расчётный диаметр провода, D",   "Введите расчётный вес провода, Q1",
        "Введите допустимое напряжение, sigma",   "Введите модуль упругости, E",
        "Введите температурный коэффоциент, alfa"};
    // A caption and its field share the same top, and rows are 24 pixels apart. The last row, with
    // Label9 and Edit9, is at 40 + 24 * 8 = 232; fields are 21 high, so 3 pixels stay free between
    // rows.
    for (int row = 0; row < 9; ++row) {
        label(1 + row, 0, 40 + 24 * row, inputCaptions[row]);
        field(1 + row, 296, 40 + 24 * row, 65);
    }
    const QString loadCaptions[] = {"Допустимое напряжение H1",
                                    "Диаметр провода с учётом обледенения DDL",
                                    "Площадь поперечного сечения льда AL",
                                    "Нагрузка от льда на 1 м провода Qlda",
                                    "Горизонтальная нагрузка от ветра Qgor",
                                    "Вертикальная нагрузка Qvert",
                                    "Полная нагрузка Q2"};
    // The same tops as the input rows, but the label and field numbers run apart: row 0 is Label16
    // with Edit14, and row 6 is Label22 with Edit20 at 184.
    for (int row = 0; row < 7; ++row) {
        label(16 + row, 384, 40 + 24 * row, loadCaptions[row]);
        field(14 + row, 696, 40 + 24 * row, 65);
    }

    // The four design-case blocks: the tops of their rows, then one column per block.
    const int headingTop[] = {272, 352, 464, 568}, stateTop[] = {288, 376, 480, 584},
              equationTop[] = {312, 400, 504, 608}, sagTop[] = {0, 424, 528, 632};
    // Component numbers follow no formula across the blocks, so each column lists its number per
    // block. All these tables must keep the same block order. Block 2, for example, takes sag
    // label 51 and field 40 at top 528. Block 0 has no sag row; its zeros are placeholders that
    // the loop never reaches.
    const int firstHeading[] = {10, 29, 41, 54}, secondHeading[] = {13, 34, 42, 55},
              t1Label[] = {11, 30, 43, 52}, firstTemperature[] = {10, 24, 33, 41},
              q1Label[] = {12, 31, 44, 53}, firstLoad[] = {11, 25, 34, 42},
              t2Label[] = {14, 32, 45, 56}, secondTemperature[] = {12, 26, 35, 43},
              q2Label[] = {15, 33, 46, 57}, secondLoad[] = {13, 27, 36, 44},
              equationLabel[] = {23, 35, 47, 58}, k[] = {21, 28, 37, 45},
              middleLabel[] = {24, 36, 48, 59}, b[] = {22, 29, 38, 46},
              zeroLabel[] = {25, 37, 49, 60}, h2Label[] = {26, 38, 50, 61}, h2[] = {23, 30, 39, 47},
              sagLabel[] = {0, 39, 51, 62}, sag[] = {0, 31, 40, 48};
    // The empty first entry only keeps the index equal to the block, as block 0 leaves the loop
    // before its ordinal is used.
    const QString ordinal[] = {"", "второго", "третьего", "четвёртого"};
    for (int block = 0; block < 4; ++block) {
        const QString number = QString::number(block + 1);
        // The last block has a narrower first field and starts what follows 8 pixels further left.
        // Its k field ends at 48 + 97 = 145 with the next caption at 152; in the others it ends at
        // 153 with the caption at 160. The b field makes up the difference, so it ends at 353 in
        // every block.
        const bool last = block == 3;
        label(firstHeading[block], 0, headingTop[block],
              "Температура первого состояния для " + number + "-го пункта");
        label(secondHeading[block], 344, headingTop[block],
              "Температура второго состояния для " + number + "-го пункта");
        const int state = stateTop[block];
        label(t1Label[block], 16, state, "T1=");
        field(firstTemperature[block], 40, state, 73);
        label(q1Label[block], 120, state, "при Q1=");
        field(firstLoad[block], 176, state, 73);
        // The first block's caption begins with the Cyrillic letter, which looks like a Latin T
        // but compares as different. The escape takes exactly four hex digits, so the 2 after it
        // is the digit of the caption.
        label(t2Label[block], 352, state, block == 0 ? "\u04222=" : "T2=");
        field(secondTemperature[block], 376, state, 73);
        label(q2Label[block], 456, state, "при Q2=");
        field(secondLoad[block], 512, state, block < 2 ? 73 : 81);
        const int equation = equationTop[block];
        label(equationLabel[block], 0, equation, "H2^3+(");
        field(k[block], 48, equation, last ? 97 : 105);
        label(middleLabel[block], last ? 152 : 160, equation, ")*H2^2-");
        field(b[block], last ? 200 : 208, equation, last ? 153 : 145);
        label(zeroLabel[block], 352, equation, "=0");
        label(h2Label[block], last ? 392 : 384, equation, "H2=");
        field(h2[block], 416, equation, 81);
        // Everything above applies to all four blocks; the sag row below applies only to blocks 1
        // to 3.
        if (block == 0)
            continue;
        label(sagLabel[block], 0, sagTop[block],
              "Для " + ordinal[block] + " случая стрела провисания равна");
        field(sag[block], block == 1 ? 312 : 320, sagTop[block], 97);
    }
    // Continues the sag row of block 1, at the same top of 424. Edit31 ends at 312 + 97 = 409,
    // just before this caption.
    label(40, 416, 424, ", а длина провода равна");
    field(32, 584, 424, 97);

    // Most of these lines are horizontal and 9 pixels high; Bevel2 and Bevel7 are vertical and 9
    // wide. Bevel6 and Bevel7 reach furthest right and down, to 8 + 769 = 777 and 560 + 97 = 657,
    // the extent that the window test expects.
    design.bevels = {{"Bevel5", {0, 24, 769, 9}},  {"Bevel2", {368, 0, 9, 265}},
                     {"Bevel1", {0, 264, 769, 9}}, {"Bevel3", {0, 336, 769, 9}},
                     {"Bevel4", {0, 448, 769, 9}}, {"Bevel6", {8, 552, 769, 9}},
                     {"Bevel7", {664, 560, 9, 97}}};
    return design;
}

// The promotional labels: place and colour; their texts are the program's own.
const struct {
    const char* name;
    QPoint position;
    QColor colour;
} Promotions[] = {
    {"Label63", {440, 200}, Qt::red},   {"Label64", {472, 216}, Qt::red},
    {"Label65", {400, 232}, Qt::green}, {"Label66", {432, 248}, Qt::blue},
    {"Label67", {616, 248}, Qt::blue},
};

// The whole pixels that a label's text covers at its font.
int TextWidth(const QLabel* label) {
    // The advance can be fractional, and rounding up keeps the last partly covered pixel: 95.2
    // becomes 96.
    return static_cast<int>(
        std::ceil(QFontMetricsF(label->font()).horizontalAdvance(label->text())));
}

class MainWindowLayoutTest : public testing::Test {
protected:
    // The outer size is fitted once the window is on the screen with its frame.
    void SetUp() override {
        form.show();
        // A fatal failure here keeps the test body from running against a window that has no final
        // geometry.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    }

    template <class Widget>
    Widget* Find(const QString& name) const {
        // The search goes through all descendants and needs both the name and the widget type to
        // match. A miss is recorded as a non-fatal failure, since the fatal macros cannot be used
        // in a function that returns a value.
        Widget* widget = form.findChild<Widget*>(name);
        EXPECT_NE(widget, nullptr) << name.toStdString();
        return widget;
    }

    TForm1 form;
};

// The checks at the designed size come first, because the resize at the end makes them no longer
// hold.
TEST_F(MainWindowLayoutTest, WindowHasItsCaptionPlaceAndAClientAreaHoldingEverything) {
    EXPECT_EQ(form.windowTitle(),
              "Расчёт механических характеристик воздушных линий электропередач");
    EXPECT_EQ(form.frameGeometry().topLeft(), QPoint(160, 8));
    EXPECT_EQ(form.frameGeometry().size(), QSize(797, 714));
    // An ordinary resizable window with the default decorations: system menu, minimise and
    // maximise.
    EXPECT_EQ(form.windowType(), Qt::Window);
    EXPECT_TRUE(
        form.windowFlags().testFlags(Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint));
    // This is Qt's default maximum, so it means that no upper limit was set.
    EXPECT_EQ(form.maximumSize(), QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));

    auto* scrollArea = qobject_cast<QScrollArea*>(form.centralWidget());
    ASSERT_NE(scrollArea, nullptr);
    EXPECT_EQ(scrollArea->focusPolicy(), Qt::NoFocus);
    QWidget* client = scrollArea->widget();
    // Starts as a null rectangle, which a union ignores, so the result is exactly the bounding box
    // of the components.
    QRect reach;
    for (QWidget* component : client->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        reach |= component->geometry();
    // QRect::right() and bottom() give the last pixel inside, hence the added one to get the
    // extent.
    EXPECT_EQ(reach.right() + 1, 777);
    EXPECT_EQ(reach.bottom() + 1, 657);
    EXPECT_TRUE(client->rect().contains(reach));
    EXPECT_TRUE(scrollArea->viewport()->rect().contains(reach))
        << "the window at its designed size needs no scroll bars";
    // Every component lies on the client area itself, in no layout.
    EXPECT_EQ(client->layout(), nullptr);
    EXPECT_EQ(client->findChildren<QLineEdit*>(Qt::FindDirectChildrenOnly).size(), 48);
    // The 62 captions of Design and the five entries of Promotions. The exact counts catch an
    // extra component, which a lookup by name would miss.
    EXPECT_EQ(client->findChildren<QLabel*>(Qt::FindDirectChildrenOnly).size(), 67);

    // Smaller than the 777 by 657 content in both directions, so both scroll bars are needed. The
    // wait lets pending layout events run before they are checked.
    form.resize(400, 300);
    QTest::qWait(0);
    EXPECT_TRUE(scrollArea->horizontalScrollBar()->isVisible());
    EXPECT_TRUE(scrollArea->verticalScrollBar()->isVisible());
    EXPECT_EQ(client->pos(), QPoint(0, 0)) << "the content keeps its place at the top left";
}

TEST_F(MainWindowLayoutTest, EveryComponentStandsAtItsPlaceWithItsCaption) {
    const TDesign design = Design();
    // Guards the table itself: a row lost from Design would otherwise just leave a component
    // unchecked.
    ASSERT_EQ(design.fields.size(), 48u);
    ASSERT_EQ(design.labels.size(), 62u);
    for (const TPlace& field : design.fields) {
        const QLineEdit* edit = Find<QLineEdit>(field.name);
        EXPECT_EQ(edit->geometry(), field.rect) << field.name.toStdString();
        EXPECT_EQ(edit->text(), "");
        EXPECT_FALSE(edit->isReadOnly());
        // Compared with a fresh QLineEdit, so the test asks for Qt's default limit without naming
        // its value.
        EXPECT_EQ(edit->maxLength(), QLineEdit().maxLength());
    }
    for (const TCaption& caption : design.labels) {
        const QLabel* label = Find<QLabel>(caption.name);
        EXPECT_EQ(label->text(), caption.text) << caption.name.toStdString();
        EXPECT_EQ(label->geometry(), QRect(caption.position, QSize(TextWidth(label), 13)))
            << caption.name.toStdString();
    }
    for (const TPlace& bevel : design.bevels)
        EXPECT_EQ(Find<QWidget>(bevel.name)->geometry(), bevel.rect) << bevel.name.toStdString();
    for (const auto& promotion : Promotions) {
        const QLabel* label = Find<QLabel>(promotion.name);
        // Only the place and height are fixed here. The width is left out, and the text must
        // merely not be empty.
        EXPECT_EQ(label->pos(), promotion.position) << promotion.name;
        EXPECT_EQ(label->height(), 13);
        EXPECT_EQ(label->palette().color(QPalette::WindowText), promotion.colour) << promotion.name;
        EXPECT_FALSE(label->text().isEmpty());
        EXPECT_EQ(label->font(), form.font()) << "only the colour differs";
    }
    const QPushButton* button = Find<QPushButton>("Button1");
    EXPECT_EQ(button->geometry(), QRect(680, 576, 89, 25));
    EXPECT_EQ(button->text(), "Выполнить");
    EXPECT_FALSE(button->isDefault());
    EXPECT_FALSE(button->autoDefault());
}

// At the font in use, a label's text ends before whatever stands to its right in its row,
// and inside the client area.
TEST_F(MainWindowLayoutTest, NoCaptionRunsIntoTheComponentBesideIt) {
    // QFontInfo describes the font that was actually matched, while QFont holds only what was
    // requested. The family is recorded with the test results because the text widths depend on
    // it.
    const QFontInfo font(form.font());
    EXPECT_EQ(font.pixelSize(), 11);
    RecordProperty("window_font", font.family().toStdString());

    QWidget* client = qobject_cast<QScrollArea*>(form.centralWidget())->widget();
    const QList<QWidget*> components = client->findChildren<QWidget*>();
    for (const QLabel* label : client->findChildren<QLabel*>()) {
        const QRect text(label->pos(), QSize(TextWidth(label), 13));
        EXPECT_LE(text.right(), client->width()) << label->objectName().toStdString();
        for (const QWidget* other : components) {
            // Beside means starting further right and sharing at least one pixel row. Label1
            // covers rows 40 to 52 and Edit1 rows 40 to 60, so that text must end before 296;
            // Edit2 starts at row 64 and is not compared. A label is never beside itself, as its
            // own x is not greater.
            const bool beside = other->x() > text.x() && other->y() <= text.bottom() &&
                                other->geometry().bottom() >= text.y();
            // The dividing lines are not neighbours. Bevel2, at x 368 over rows 0 to 264, would
            // otherwise count as beside every input caption.
            if (!beside || other->objectName().startsWith("Bevel"))
                continue;
            EXPECT_LT(text.right(), other->x())
                << label->objectName().toStdString() << " runs into "
                << other->objectName().toStdString();
        }
    }
}

TEST_F(MainWindowLayoutTest, MenuHasTwoEntriesWithoutAccessKeys) {
    const QMenuBar* menuBar = Find<QMenuBar>("MainMenu1");
    EXPECT_EQ(form.menuBar(), menuBar);
    // "Файл" opens and saves the inputs, with the recent files, then sets the report's
    // parameters, saves the report and copies the results, and "Выход" last, after separators.
    // The page's "Копировать ссылку" stays out of the window.
    const std::map<QString, QStringList> menus = {
        {"N1", {"N10", "N11", "N12", "N13", "", "N9", "N7", "N8", "", "N2"}}, {"N3", {"N4", "N6"}}};
    struct TItem {
        QString caption;
        // In Qt's portable text form, which does not vary with platform or language; empty for no
        // shortcut.
        QString shortcut;
    };
    // The entry with the empty name serves the separators, which are looked up like the other
    // items. A name not listed here makes at() throw, which fails the test.
    const std::map<QString, TItem> items = {{"N1", {"Файл", ""}},
                                            {"N2", {"Выход", ""}},
                                            {"N3", {"Помощь", ""}},
                                            {"N4", {"О программе", ""}},
                                            {"N6", {"Выпуск", ""}},
                                            {"N7", {"Сохранить отчёт…", ""}},
                                            {"N8", {"Копировать результаты", ""}},
                                            {"N9", {"Параметры отчёта…", ""}},
                                            {"N10", {"Открыть…", "Ctrl+O"}},
                                            {"N11", {"Сохранить", "Ctrl+S"}},
                                            {"N12", {"Сохранить как…", "Ctrl+Shift+S"}},
                                            {"N13", {"Последние файлы", ""}},
                                            {"", {"", ""}}};
    QStringList bar;
    for (const QAction* entry : menuBar->actions())
        bar << entry->menu()->objectName();
    EXPECT_EQ(bar, QStringList({"N1", "N3"}));
    for (const auto& [menuName, itemNames] : menus) {
        const QMenu* menu = Find<QMenu>(menuName);
        EXPECT_EQ(menu->title(), items.at(menuName).caption);
        QStringList shown;
        for (const QAction* item : menu->actions()) {
            // A hidden action may sit in the menu without being listed above.
            if (!item->isVisible())
                continue;
            // An entry that opens a submenu is known by the name of that menu, not of its action.
            const QString name = item->menu() ? item->menu()->objectName() : item->objectName();
            shown << name;
            // Works both ways: a separator must have no name, and an item without a name must be a
            // separator.
            EXPECT_EQ(item->isSeparator(), name.isEmpty());
            EXPECT_EQ(item->text(), items.at(name).caption);
            EXPECT_EQ(item->shortcut().toString(), items.at(name).shortcut) << name.toStdString();
        }
        EXPECT_EQ(shown, itemNames);
    }
    // The captions shown were compared exactly with these, so the absence of "&" here means that
    // the menus have no access keys.
    for (const auto& [name, item] : items)
        EXPECT_FALSE(item.caption.contains('&')) << name.toStdString();
}

TEST_F(MainWindowLayoutTest, BevelIsASunkenOutlineWithNothingInside) {
    // At 9 by 97 pixels, it lets x = 4 and y = 40 hit the edges and the inside well away from the
    // corners, where two edge colours meet.
    QWidget* bevel = Find<QWidget>("Bevel7");
    const QImage image = bevel->grab().toImage();
    const QColor shadow = bevel->palette().color(QPalette::Dark);
    const QColor highlight = bevel->palette().color(QPalette::Light);
    const QColor background = form.palette().color(QPalette::Window);
    const int right = image.width() - 1, bottom = image.height() - 1;
    EXPECT_EQ(image.pixelColor(4, 0), shadow);
    EXPECT_EQ(image.pixelColor(0, 40), shadow);
    EXPECT_EQ(image.pixelColor(4, bottom), highlight);
    EXPECT_EQ(image.pixelColor(right, 40), highlight);
    EXPECT_EQ(image.pixelColor(4, 40), background);
    // Without these differences the pixel checks could pass on a palette that makes the outline
    // look flat or invisible.
    EXPECT_NE(shadow, highlight);
    EXPECT_NE(shadow, background);
}

} // namespace
