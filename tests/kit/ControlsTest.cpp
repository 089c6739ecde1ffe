/*
 * Tests the widget kit built on Qt: TextBox change and key handling, a Form's default and cancel
 * buttons, and the kit:: factories that name controls, place them in twips and colour them from
 * 0x00BBGGRR values. It also covers NestingGuard, ControlArray, option clicks, ListBox and
 * HScrollBar events, menu items, Timer and MsgBox. Timers are stepped by hand with Timer::tickAll;
 * the one test that switches to the real clock switches back before it ends. MsgBox text goes to
 * testing::Messages, unless a ScopedMessageSink holding an empty MessageSink brings up the real
 * modal box. Key and mouse events from QTest are delivered at once, so each result can be checked
 * right after the event.
 */
#include "kit/Controls.h"
#include "kit/ColourButton.h"
#include "kit/ControlArray.h"
#include "kit/Form.h"
#include "kit/HScrollBar.h"
#include "kit/ListBox.h"
#include "kit/MenuItem.h"
#include "kit/MessageBox.h"
#include "kit/TextBox.h"
#include "kit/Timer.h"
#include "kit/WrittenBack.h"
#include "support/Activate.h"
#include "support/TestSupport.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace sinuet {
namespace {

TEST(TextBox, ChangeIsRaisedOnlyOnARealChangeAndNestedInTheSettingHandler)
{
    TextBox a;
    TextBox b;
    QStringList log;
    // a's handler sets b's text. The log shows b's handler running inside that setText call,
    // before "a done", so change handlers run nested and synchronously.
    QObject::connect(&a, &QLineEdit::textChanged, [&] {
        log << QStringLiteral("a:") + a.text();
        b.setText(QStringLiteral("from a"));
        log << QStringLiteral("a done");
    });
    QObject::connect(&b, &QLineEdit::textChanged, [&] { log << QStringLiteral("b:") + b.text(); });
    a.setText(QStringLiteral("x"));
    EXPECT_EQ(log, (QStringList{QStringLiteral("a:x"), QStringLiteral("b:from a"), QStringLiteral("a done")}));
    log.clear();
    a.setText(QStringLiteral("x")); // the same text: nothing
    EXPECT_TRUE(log.isEmpty());
    // Setting the same text raises nothing, so b's handler stays silent.
    a.setText(QStringLiteral("y")); // b already reads "from a": only a changes
    EXPECT_EQ(log, (QStringList{QStringLiteral("a:y"), QStringLiteral("a done")}));
}

TEST(TextBox, TypingOverASelectionIsOneChangeWhateverItsLength)
{
    // Short and long selections (the long one is removed in one step of the box's
    // own): one change a key, the same text, the cursor after the typed key.
    for (int length : {3, 257, 20'000}) {
        // Each pass types 5 over a selection of only nines. One change is expected, "ab5cd", with
        // the cursor at 3, just after the typed 5.
        TextBox box;
        box.setText(QStringLiteral("ab") + QString(length, u'9') + QStringLiteral("cd"));
        box.setSelection(2, length);
        QStringList changes;
        QObject::connect(&box, &QLineEdit::textChanged, [&](const QString &t) { changes << t; });
        QTest::keyClick(&box, Qt::Key_5);
        EXPECT_EQ(changes, QStringList{QStringLiteral("ab5cd")}) << length;
        EXPECT_EQ(box.cursorPosition(), 3) << length;

        box.setText(QStringLiteral("ab") + QString(length, u'9'));
        box.setSelection(2, length);
        changes.clear();
        // Backspace over the whole selection removes it as a single change.
        QTest::keyClick(&box, Qt::Key_Backspace);
        EXPECT_EQ(changes, QStringList{QStringLiteral("ab")}) << length;
    }
}

TEST(TextBox, KeyDownSeesKeysFirst)
{
    TextBox t;
    QList<int> keys;
    QList<int> shifts;
    // Returning true for key 13 (Return) takes the key, so Return adds nothing to the text. Key
    // codes arrive in upper case ('A' for a). In the shift mask, Shift gives 1 and Shift with
    // Control gives 3.
    t.onKeyDown = [&](int key, int shift) {
        keys << key;
        shifts << shift;
        return key == 13;
    };
    QTest::keyClicks(&t, QStringLiteral("a1"));
    QTest::keyClick(&t, Qt::Key_Return);
    QTest::keyClick(&t, Qt::Key_B, Qt::ShiftModifier | Qt::ControlModifier);
    // The modifier keys arrive first, as keys of their own.
    EXPECT_EQ(keys, (QList<int>{'A', '1', 13, 16, 17, 'B'}));
    EXPECT_EQ(shifts, (QList<int>{0, 0, 0, 1, 3, 3}));
    // Neither the consumed Return nor Ctrl+Shift+B added anything to the text.
    EXPECT_EQ(t.text(), u"a1");
}

// Typing keeps an undo history; it is bounded, and starting it afresh raises no
// change and keeps the cursor.
TEST(TextBox, TheUndoHistoryIsBounded)
{
    TextBox t;
    int changes = 0;
    QObject::connect(&t, &QLineEdit::textChanged, [&] { ++changes; });
    // Each key typed is one change, so the count matches the number of keys.
    for (int k = 0; k < TextBox::maxUndoEdits - 1; ++k)
        QTest::keyClick(&t, Qt::Key_1);
    EXPECT_EQ(changes, TextBox::maxUndoEdits - 1);
    t.setCursorPosition(10);
    QTest::keyClick(&t, Qt::Key_2); // the hundredth edit: the history starts afresh
    EXPECT_EQ(changes, TextBox::maxUndoEdits);
    // The cursor sits after the 2 typed at position 10, so starting the history afresh left the
    // cursor where it was.
    EXPECT_EQ(t.cursorPosition(), 11);
    EXPECT_EQ(t.text().at(10), u'2');
    // The history is empty right after it starts afresh, and the next key makes undo possible
    // again.
    EXPECT_FALSE(t.isUndoAvailable());
    QTest::keyClick(&t, Qt::Key_3);
    EXPECT_TRUE(t.isUndoAvailable());
}

// Alt with a key is a shortcut; one that matches nothing types nothing.
TEST(TextBox, AltWithAKeyTypesNothing)
{
    TextBox t;
    t.setText(QStringLiteral("300"));
    QTest::keyClick(&t, Qt::Key_2, Qt::AltModifier);
    QTest::keyClick(&t, Qt::Key_A, Qt::AltModifier | Qt::ShiftModifier);
    EXPECT_EQ(t.text(), u"300");
    QTest::keyClick(&t, Qt::Key_2);
    EXPECT_EQ(t.text(), u"3002");
}

// Builds a shown, active form before each test. The form is a client widget holding OK as the
// default button, Cancel as the cancel button, Other and a TextBox, each moved down so that none
// overlaps. The unique_ptr owns the form, the form owns the children, and the raw pointers do not
// own anything. Each button click appends to log.
class TestForm : public ::testing::Test {
protected:
    void SetUp() override
    {
        form = std::make_unique<Form>(QStringLiteral("test"), QSize(3000, 2000));
        auto *client = new QWidget(form.get());
        form->setCentralWidget(client);
        ok = new QPushButton(QStringLiteral("OK"), client);
        cancel = new QPushButton(QStringLiteral("Cancel"), client);
        other = new QPushButton(QStringLiteral("Other"), client);
        text = new TextBox(client);
        cancel->move(0, 40);
        other->move(0, 80);
        text->move(0, 120);
        form->setDefaultButton(ok);
        form->setCancelButton(cancel);
        QObject::connect(ok, &QPushButton::clicked, [this] { log << QStringLiteral("ok"); });
        QObject::connect(cancel, &QPushButton::clicked, [this] { log << QStringLiteral("cancel"); });
        QObject::connect(other, &QPushButton::clicked, [this] { log << QStringLiteral("other"); });
        form->show();
        // Keys reach the focused widget only in an active window. EXPECT rather than ASSERT lets
        // the test go on and fail on its own checks if activation fails.
        EXPECT_TRUE(sinuet::testing::activate(form.get()));
    }

    std::unique_ptr<Form> form;
    QPushButton *ok = nullptr;
    QPushButton *cancel = nullptr;
    QPushButton *other = nullptr;
    TextBox *text = nullptr;
    QStringList log;
};

TEST_F(TestForm, EnterPressesTheDefaultAndEscapeTheCancelButton)
{
    text->setFocus();
    // Return and the keypad Enter both press the default button, and Escape presses the cancel
    // button. The text box passes all three keys on.
    QTest::keyClick(text, Qt::Key_Return);
    QTest::keyClick(text, Qt::Key_Escape);
    QTest::keyClick(text, Qt::Key_Enter);
    EXPECT_EQ(log, (QStringList{QStringLiteral("ok"), QStringLiteral("cancel"), QStringLiteral("ok")}));
}

TEST_F(TestForm, EnterOnAFocusedButtonPressesThatButton)
{
    other->setFocus();
    // A focused button takes Return for itself, so the default button does not run.
    QTest::keyClick(other, Qt::Key_Return);
    EXPECT_EQ(log, QStringList{QStringLiteral("other")});
}

TEST_F(TestForm, ADisabledDefaultButtonIsNotPressed)
{
    // A disabled default button is skipped, and Return then presses no other button either.
    ok->setEnabled(false);
    text->setFocus();
    QTest::keyClick(text, Qt::Key_Return);
    EXPECT_TRUE(log.isEmpty());
}

TEST(Kit, ControlsAreNamedAndPlacedInTwips)
{
    QWidget parent;
    // Given in twips; at 15 twips a pixel, 150, 300, 1500 and 360 become the rectangle 10, 20,
    // 100, 24 checked below.
    const kit::Twips at{150, 300, 1500, 360};
    QWidget *made[] = {
        kit::button(&parent, QStringLiteral("cmdA"), Text::verbatim(QStringLiteral("A")), at),
        kit::textBox(&parent, QStringLiteral("txtA"), QStringLiteral("1"), at, true),
        kit::option(&parent, QStringLiteral("optA"), Text::verbatim(QStringLiteral("A")), at),
        kit::frame(&parent, QStringLiteral("Frame1"), Text::verbatim(QStringLiteral("F")), at),
        kit::label(&parent, QStringLiteral("Label1"), Text::verbatim(QStringLiteral("L")), at),
        kit::listBox(&parent, QStringLiteral("lstA"), {Text::verbatim(QStringLiteral("a"))}, at),
        kit::hScrollBar(&parent, QStringLiteral("HSa"), 1, 6, 2, at),
        kit::colourButton(&parent, QStringLiteral("cmdB"), Text::verbatim(QStringLiteral("B")), colours::Cyan, at),
    };
    for (QWidget *w : made) {
        // Each factory sets the object name and the parent, so findChild finds the control by its
        // name.
        EXPECT_EQ(parent.findChild<QWidget *>(w->objectName()), w);
        EXPECT_EQ(w->geometry(), QRect(10, 20, 100, 24)) << qPrintable(w->objectName());
    }
    // The last argument, true, given to kit::textBox is the one that centres its text.
    EXPECT_EQ(static_cast<QLineEdit *>(made[1])->alignment(), Qt::AlignCenter);
}

TEST(Kit, ColoursReachTheToolkitAsTheyAreMeant)
{
    // 0x00BBGGRR: the low byte is red.
    EXPECT_EQ(toQColor(0x0000FF), QColor(255, 0, 0));
    // Read as 0x00BBGGRR: red is FF, green is E0 and blue is C0.
    EXPECT_EQ(toQColor(0xC0E0FF), QColor(255, 0xE0, 0xC0));
    QWidget parent;
    QLabel *label =
        kit::label(&parent, QStringLiteral("Label1"), Text::verbatim(QStringLiteral("Velocitat 1")), {0, 0, 900, 300});
    kit::setBackColour(label, 0xC0E0FF);
    kit::setForeColour(label, colours::Blue);
    // The label must fill its own background, or the Window colour set in its palette would never
    // be painted; the grab below confirms the pixel.
    EXPECT_TRUE(label->autoFillBackground());
    EXPECT_EQ(label->palette().color(QPalette::Window), QColor(255, 0xE0, 0xC0));
    EXPECT_EQ(label->palette().color(QPalette::WindowText), QColor(0, 0, 255));
    // And on screen.
    label->resize(60, 20);
    const QImage shot = label->grab().toImage();
    EXPECT_EQ(shot.pixelColor(1, 1), QColor(255, 0xE0, 0xC0));
}

// A caption on a coloured back is written in black or white, whichever reads
// better on it.
TEST(Kit, ACaptionOnAColourIsWrittenInTheColourThatReadsBetter)
{
    const struct {
        Colour back;
        QColor text;
    } cases[] = {{colours::White, Qt::black},
                 {colours::Black, Qt::white},
                 {0x00FFFF, Qt::black} /* yellow */,
                 {0xFF0000, Qt::white} /* blue */,
                 {0x0000FF, Qt::white} /* red */,
                 {0x00FF00, Qt::black},
                 {0x808080, Qt::black},
                 {0x404040, Qt::white},
                 {0xC0E0FF, Qt::black}};
    QWidget parent;
    for (const auto &c : cases) {
        QLabel *label = kit::label(&parent, QString(), Text::verbatim(QStringLiteral("1")), {0, 0, 900, 300});
        // The back colour is used exactly as given; only the text colour is chosen.
        kit::setBackColourReadable(label, c.back);
        EXPECT_EQ(label->palette().color(QPalette::Window), toQColor(c.back));
        EXPECT_EQ(label->palette().color(QPalette::WindowText), c.text) << std::hex << c.back;
    }
}

// A handler that sets a box whose handler runs it again is cut off at the bound,
// and the depth comes back to nothing.
TEST(Kit, NestedRunsStopAtTheBound)
{
    int depth = 0;
    int deepest = 0;
    int runs = 0;
    // While the guard is held, depth is one higher, and depth goes back down when the guard is
    // destroyed. entered() is false once the bound of 32 is reached, so the 33rd nested call
    // returns at once. The checks follow from this: 32 runs, a deepest depth of 32, and 0 after
    // unwinding.
    std::function<void()> handler = [&] {
        const NestingGuard guard(depth, 32);
        if (!guard.entered())
            return;
        ++runs;
        deepest = std::max(deepest, depth);
        handler(); // as a change handler that sets another box's text
    };
    handler();
    EXPECT_EQ(deepest, 32);
    EXPECT_EQ(runs, 32);
    EXPECT_EQ(depth, 0);
}

TEST(Kit, AControlArrayNamesItsMembersAndGivesHandlersTheIndex)
{
    QWidget parent;
    // Members added at index i are named "cmd(i)". Calling the array with an index it does not
    // hold, such as 0 or 5, gives nullptr.
    ControlArray<QPushButton> cmd(QStringLiteral("cmd"));
    for (int i = 1; i <= 4; ++i)
        cmd.add(i, kit::button(&parent, QString(), Text::verbatim(QString::number(i)), {0, i * 450, 1200, 420}));
    QList<int> clicked;
    // One connect covers every member, and the handler gets the index of the member that sent the
    // signal.
    cmd.connect(&QPushButton::clicked, &parent, [&](int i) { clicked << i; });
    EXPECT_EQ(parent.findChild<QPushButton *>(QStringLiteral("cmd(3)")), cmd(3));
    EXPECT_EQ(cmd(0), nullptr);
    EXPECT_EQ(cmd(5), nullptr);
    EXPECT_EQ(cmd.indices(), (std::vector<int>{1, 2, 3, 4}));
    // A real mouse click and a call to click() both reach the handler with the right index, in
    // that order.
    QTest::mouseClick(cmd(3), Qt::LeftButton);
    cmd(1)->click();
    EXPECT_EQ(clicked, (QList<int>{3, 1}));
}

TEST(Kit, AnOptionsClickTellsWhetherItWasAlreadySelected)
{
    QWidget frame;
    frame.resize(400, 200);
    QRadioButton *a =
        kit::option(&frame, QStringLiteral("optA"), Text::verbatim(QStringLiteral("A")), {0, 0, 1500, 360});
    QRadioButton *b =
        kit::option(&frame, QStringLiteral("optB"), Text::verbatim(QStringLiteral("B")), {0, 450, 1500, 360});
    // a starts out checked, so clicking it reports "a again". Clicking b reports "b new", and
    // b->click() then reports "b again". Setting checked state from code runs nothing.
    a->setChecked(true);
    QStringList log;
    kit::onClick(a, &frame, [&](bool was) { log << (was ? QStringLiteral("a again") : QStringLiteral("a new")); });
    kit::onClick(b, &frame, [&](bool was) { log << (was ? QStringLiteral("b again") : QStringLiteral("b new")); });
    QTest::mouseClick(a, Qt::LeftButton, {}, QPoint(8, a->height() / 2));
    QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(8, b->height() / 2));
    b->click();
    // The arrow key needs the window shown and active; the mouse clicks above did not.
    frame.show();
    EXPECT_TRUE(sinuet::testing::activate(&frame));
    b->setFocus();
    // The Up key moves the selection to a, which counts as a click and reports "a new".
    QTest::keyClick(b, Qt::Key_Up); // the arrow keys select the neighbour
    a->setChecked(false);           // no click: nothing runs
    b->setChecked(true);
    EXPECT_EQ(log,
              (QStringList{QStringLiteral("a again"), QStringLiteral("b new"), QStringLiteral("b again"),
                           QStringLiteral("a new")}));
}

TEST(Kit, AListBoxRunsMouseDownOnAPressButNotOnKeysOrFromTheProgram)
{
    QWidget parent;
    ListBox *list = kit::listBox(&parent, QStringLiteral("lstOpcions"),
                                 {Text::verbatim(QStringLiteral("zero")), Text::verbatim(QStringLiteral("one")),
                                  Text::verbatim(QStringLiteral("two"))},
                                 {0, 0, 1800, 1400});
    parent.show();
    QList<int> seen; // the index selected when MouseDown ran
    // The handler records ListIndex when it runs, and seen shows 1 and 0. So the press has already
    // changed the selection by the time the handler is called.
    list->onMouseDown = [&](int button, int, float, float) {
        EXPECT_EQ(button, 1);
        seen << list->ListIndex();
    };
    // -1 means that no item is selected.
    EXPECT_EQ(list->ListIndex(), -1);
    list->setListIndex(2);
    EXPECT_EQ(list->ListIndex(), 2);
    list->setListIndex(-1);
    EXPECT_EQ(list->ListIndex(), -1);
    // Only this click and the last one run the handler; setListIndex and the Down key do not.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(1)).center());
    EXPECT_EQ(list->ListIndex(), 1);
    list->setFocus();
    QTest::keyClick(list, Qt::Key_Down);
    EXPECT_EQ(list->ListIndex(), 2);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(0)).center());
    EXPECT_EQ(seen, (QList<int>{1, 0}));
}

// A screen reader takes a list's current item for the focused one.
TEST(Kit, AListsSelectedItemIsFocusedForAScreenReaderOnlyWhileTheListHasTheFocus)
{
    QWidget parent;
    ListBox *list = kit::listBox(&parent, QStringLiteral("lstOpcions"),
                                 {Text::verbatim(QStringLiteral("zero")), Text::verbatim(QStringLiteral("one")),
                                  Text::verbatim(QStringLiteral("two")), Text::verbatim(QStringLiteral("three"))},
                                 {0, 0, 1800, 1400});
    auto *other = new QPushButton(&parent);
    other->move(0, 200);
    parent.show();
    EXPECT_TRUE(sinuet::testing::activate(&parent));
    other->setFocus();
    // Asks the accessibility interface for the state of a row, as a screen reader would see it.
    const auto itemState = [list](int row) { return QAccessible::queryAccessibleInterface(list)->child(row)->state(); };
    // The list does not have the focus here, so the item becomes selected but not focused.
    list->setListIndex(2); // as a window does when it loads
    EXPECT_EQ(list->ListIndex(), 2);
    EXPECT_TRUE(itemState(2).selected);
    EXPECT_FALSE(itemState(2).focused);

    list->setFocus();
    // Giving the list the focus makes its selected item the focused one, and Down then moves on
    // from row 2 rather than from the first row.
    EXPECT_TRUE(itemState(2).focused);
    QTest::keyClick(list, Qt::Key_Down); // on from the selected item
    EXPECT_EQ(list->ListIndex(), 3);

    other->setFocus();
    EXPECT_EQ(list->ListIndex(), 3);
    EXPECT_TRUE(itemState(3).selected);
    EXPECT_FALSE(itemState(3).focused);
    // Once chosen, one stays chosen: Ctrl with a click takes nothing away. A choice
    // made through a screen reader (the selection alone) counts.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::ControlModifier,
                      list->visualItemRect(list->item(3)).center());
    // A Ctrl-click on the selected item leaves it selected.
    EXPECT_EQ(list->ListIndex(), 3);
    EXPECT_TRUE(itemState(3).selected);
    // Setting the selection through the model alone also changes ListIndex.
    list->selectionModel()->select(list->model()->index(1, 0), QItemSelectionModel::ClearAndSelect);
    EXPECT_EQ(list->ListIndex(), 1);
    // -1 clears the selection, and the accessibility state follows.
    list->setListIndex(-1);
    EXPECT_EQ(list->ListIndex(), -1);
    EXPECT_FALSE(itemState(1).selected);
}

TEST(Kit, AScrollBarsChangeRunsOnEveryRealChangeNestedInTheSetter)
{
    QWidget parent;
    // The bar is made with minimum 1, maximum 6 and value 2, as the checks below bear out: a
    // setting of 9 is held at 6, and Home goes to 1.
    HScrollBar *bar = kit::hScrollBar(&parent, QStringLiteral("HSncomponents"), 1, 6, 2, {0, 0, 1500, 255});
    QList<int> seen;
    // Runs at once for each real change. Setting 4 twice gives only one 4, then 9 gives 6, and a
    // single step down gives 5.
    bar->onChange = [&] { seen << bar->value(); };
    EXPECT_EQ(bar->value(), 2);
    EXPECT_EQ(bar->orientation(), Qt::Horizontal);
    bar->setValue(4);
    bar->setValue(4); // no change: nothing
    bar->setValue(9); // held within its maximum
    bar->triggerAction(QAbstractSlider::SliderSingleStepSub);
    EXPECT_EQ(seen, (QList<int>{4, 6, 5}));
    // The keys move it the way they point.
    for (auto [key, expected] : {std::pair{Qt::Key_Left, 4},
                                 {Qt::Key_Right, 5},
                                 {Qt::Key_Up, 6},
                                 {Qt::Key_Down, 5},
                                 {Qt::Key_Home, 1},
                                 {Qt::Key_End, 6}}) {
        // Starting from 5: Left and Down lower the value by one, Right and Up raise it by one,
        // Home goes to the minimum and End to the maximum.
        QTest::keyClick(bar, key);
        EXPECT_EQ(bar->value(), expected) << QKeySequence(key).toString().toStdString();
    }
}

TEST(MenuItem, CheckMarkIsSetOnlyByTheHandler)
{
    QMenu menu;
    int clicks = 0;
    // The last argument, true, makes the item checkable. Triggering the item does not change its
    // check mark, so untouched stays unchecked after its handler runs.
    QAction *untouched =
        addMenuItem(&menu, QStringLiteral("a"), Text::verbatim(QStringLiteral("A")), [&] { ++clicks; }, true);
    // Declared first so the lambda can capture the pointer by reference and read it when it runs,
    // after addMenuItem has returned.
    QAction *toggled = nullptr;
    toggled = addMenuItem(
        &menu, QStringLiteral("b"), Text::verbatim(QStringLiteral("B")),
        [&] { toggled->setChecked(!toggled->isChecked()); }, true);
    untouched->trigger();
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(untouched->isChecked());
    toggled->trigger();
    EXPECT_TRUE(toggled->isChecked());
    toggled->trigger();
    EXPECT_FALSE(toggled->isChecked());
    EXPECT_EQ(untouched->objectName(), u"a");
}

TEST(Timer, IntervalZeroStopsIt)
{
    QObject owner;
    Timer t(&owner);
    int ticks = 0;
    t.onTimer = [&] { ++ticks; };
    // With an interval of 0 the timer is stopped, so fire() runs nothing.
    t.fire();
    EXPECT_EQ(ticks, 0);
    t.setInterval(100);
    // Each tickAll call fires the running timer once, whatever its interval.
    Timer::tickAll();
    Timer::tickAll();
    EXPECT_EQ(ticks, 2);
    t.setInterval(0);
    Timer::tickAll();
    EXPECT_EQ(ticks, 2);
}

TEST(Timer, RealClockTicksWhenNotManual)
{
    // Switches to the real clock: an interval of 5 ms fires at least once during the 100 ms wait.
    Timer::setManualClock(false);
    QObject owner;
    Timer t(&owner);
    int ticks = 0;
    t.onTimer = [&] { ++ticks; };
    t.setInterval(5);
    QTest::qWait(100);
    t.setInterval(0);
    // The manual clock is set back before the check, so a failure here does not leave the real
    // clock running for later tests.
    Timer::setManualClock(true);
    EXPECT_GT(ticks, 0);
}

TEST(MsgBox, TheSinkGetsTheExactText)
{
    // While messages is in scope, MsgBox hands it the text unchanged, carriage return and trailing
    // blank included.
    testing::Messages messages;
    MsgBox(QStringLiteral("a\rb "));
    EXPECT_EQ(messages.list, QStringList{QStringLiteral("a\rb ")});
}

TEST(MsgBox, TheRealBoxIsModalWithOkAndShowsCarriageReturnsAsLineBreaks)
{
    // An empty MessageSink in the ScopedMessageSink makes MsgBox show the real modal box.
    ScopedMessageSink real{MessageSink()};
    QString shownText;
    QString title;
    int buttons = 0;
    // Runs inside the box's own event loop while MsgBox blocks. It reads the box and then clicks
    // Ok so that MsgBox returns. A failed ASSERT_NE here only leaves the lambda.
    QTimer::singleShot(0, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        EXPECT_TRUE(messageBoxShowing());
        shownText = box->text();
        title = box->windowTitle();
        buttons = int(box->buttons().size());
        box->button(QMessageBox::Ok)->click();
    });
    MsgBox(QStringLiteral("line 1\rline 2"));
    // The carriage return is shown as a line break.
    EXPECT_EQ(shownText, u"line 1\nline 2");
    EXPECT_EQ(title, u"Sinuet!");
    EXPECT_EQ(buttons, 1);
    // messageBoxShowing is false again once the box has closed.
    EXPECT_FALSE(messageBoxShowing());
}

TEST(MsgBox, NoTickRunsWhileABoxWaits)
{
    ScopedMessageSink real{MessageSink()};
    QObject owner;
    Timer t(&owner);
    int ticks = 0;
    t.onTimer = [&] { ++ticks; };
    t.setInterval(100);
    QTimer::singleShot(0, [&] {
        // This tickAll call, made while the box is open, fires nothing. The same call after the
        // box has closed fires the timer once.
        Timer::tickAll();
        QApplication::activeModalWidget()->close();
    });
    MsgBox(QStringLiteral("wait"));
    EXPECT_EQ(ticks, 0);
    Timer::tickAll();
    EXPECT_EQ(ticks, 1);
}

} // namespace
} // namespace sinuet
