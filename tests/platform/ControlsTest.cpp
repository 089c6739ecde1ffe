/*
 * Exercises the platform's controls through Qt: change signals and key handling on TextBox, a
 * Form's default and cancel buttons, radio buttons grouped by parent, menu items made by
 * addMenuItem, the Timer's manual and real clocks, and MsgBox with both a test sink and the real
 * modal box. Most tests build their own widgets; TestForm's SetUp shows one form with three
 * buttons and a text box, and each click appends that button's name to a shared log. The
 * real-clock test switches the manual clock back on before its check, because the other Timer
 * tests drive ticks by hand with tickAll.
 */
#include "platform/Form.h"
#include "platform/MenuItem.h"
#include "platform/MessageBox.h"
#include "platform/TextBox.h"
#include "platform/Timer.h"
#include "support/TestSupport.h"

#include <QAction>
#include <QApplication>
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
    // The handler sets b's text partway through. b's textChanged is delivered inside it, which is
    // why "b:from a" lands between "a:x" and "a done".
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
    a.setText(QStringLiteral("y")); // b already reads "from a": only a changes
    EXPECT_EQ(log, (QStringList{QStringLiteral("a:y"), QStringLiteral("a done")}));
}

TEST(TextBox, KeyDownSeesKeysFirst)
{
    TextBox t;
    QList<int> keys;
    QList<int> shifts;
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
    // Shift counts 1 and Control 2 in the mask. The Shift key itself arrives with 1, the Control
    // key with both already held (3), then B with 3.
    EXPECT_EQ(shifts, (QList<int>{0, 0, 0, 1, 3, 3}));
    EXPECT_EQ(t.text(), u"a1");
}

class TestForm : public ::testing::Test {
protected:
    // Cancel, Other and the text box are moved down 40 pixels each, so none of them sits on top of
    // OK at the origin.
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
        QApplication::setActiveWindow(form.get());
    }

    std::unique_ptr<Form> form;
    QPushButton *ok = nullptr;
    QPushButton *cancel = nullptr;
    QPushButton *other = nullptr;
    TextBox *text = nullptr;
    // Button names in click order, appended by the handlers connected in SetUp.
    QStringList log;
};

TEST_F(TestForm, EnterPressesTheDefaultAndEscapeTheCancelButton)
{
    text->setFocus();
    // Return and keypad Enter both press the default button and Escape presses the cancel button,
    // while focus stays on the text box.
    QTest::keyClick(text, Qt::Key_Return);
    QTest::keyClick(text, Qt::Key_Escape);
    QTest::keyClick(text, Qt::Key_Enter);
    EXPECT_EQ(log, (QStringList{QStringLiteral("ok"), QStringLiteral("cancel"), QStringLiteral("ok")}));
}

TEST_F(TestForm, EnterOnAFocusedButtonPressesThatButton)
{
    // With a button focused, Return presses that button instead of the default ok.
    other->setFocus();
    QTest::keyClick(other, Qt::Key_Return);
    EXPECT_EQ(log, QStringList{QStringLiteral("other")});
}

TEST_F(TestForm, ADisabledDefaultButtonIsNotPressed)
{
    // With the default button disabled, Return presses nothing at all: no other button takes its
    // place.
    ok->setEnabled(false);
    text->setFocus();
    QTest::keyClick(text, Qt::Key_Return);
    EXPECT_TRUE(log.isEmpty());
}

TEST(OptionButtons, ExcludeEachOtherWithinTheirParent)
{
    // Exclusion is per parent. Checking a2 unchecks a1 in frameA, while b1 in frameB stays
    // checked.
    QWidget frameA;
    QWidget frameB;
    auto *a1 = new QRadioButton(&frameA);
    auto *a2 = new QRadioButton(&frameA);
    auto *b1 = new QRadioButton(&frameB);
    a1->setChecked(true);
    b1->setChecked(true);
    a2->setChecked(true);
    EXPECT_FALSE(a1->isChecked());
    EXPECT_TRUE(b1->isChecked());
}

TEST(MenuItem, CheckMarkIsSetOnlyByTheHandler)
{
    QMenu menu;
    int clicks = 0;
    QAction *untouched = addMenuItem(&menu, QStringLiteral("a"), QStringLiteral("A"), [&] { ++clicks; }, true);
    QAction *toggled = nullptr;
    // toggled is assigned before any trigger, so the lambda, which captures it by reference, sees
    // the action.
    toggled = addMenuItem(
        &menu, QStringLiteral("b"), QStringLiteral("B"), [&] { toggled->setChecked(!toggled->isChecked()); }, true);
    untouched->trigger();
    EXPECT_EQ(clicks, 1);
    // Even though true was passed, a trigger leaves the mark off. The check changes only when a
    // handler sets it, as toggled shows.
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
    // Before an interval is set, fire() calls nothing.
    t.fire();
    EXPECT_EQ(ticks, 0);
    t.setInterval(100);
    Timer::tickAll();
    Timer::tickAll();
    EXPECT_EQ(ticks, 2);
    // An interval of zero stops the timer: the next tickAll leaves the count at 2.
    t.setInterval(0);
    Timer::tickAll();
    EXPECT_EQ(ticks, 2);
}

TEST(Timer, RealClockTicksWhenNotManual)
{
    // With a 5 ms interval over a 100 ms wait, at least one tick is expected. The manual clock is
    // restored before the check, so later tests again drive ticks by hand.
    Timer::setManualClock(false);
    QObject owner;
    Timer t(&owner);
    int ticks = 0;
    t.onTimer = [&] { ++ticks; };
    t.setInterval(5);
    QTest::qWait(100);
    t.setInterval(0);
    Timer::setManualClock(true);
    EXPECT_GT(ticks, 0);
}

TEST(MsgBox, TheSinkGetsTheExactText)
{
    // testing::Messages catches MsgBox text while it lives. The text arrives unchanged, carriage
    // return and trailing space included.
    testing::Messages messages;
    MsgBox(QStringLiteral("a\rb "));
    EXPECT_EQ(messages.list, QStringList{QStringLiteral("a\rb ")});
}

TEST(MsgBox, TheRealBoxIsModalWithOkAndShowsCarriageReturnsAsLineBreaks)
{
    // The default MessageSink shows the real box. MsgBox waits in its modal loop, so the
    // single-shot lambda runs inside it, inspects the box and clicks OK to end it.
    ScopedMessageSink real{MessageSink()};
    QString shownText;
    QString title;
    int buttons = 0;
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
    // The "\r" became "\n" in the shown text; the title is fixed and OK is the only button.
    EXPECT_EQ(shownText, u"line 1\nline 2");
    EXPECT_EQ(title, u"Sinuet!");
    EXPECT_EQ(buttons, 1);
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
        // tickAll runs while the box is open yet yields no tick. After the box closes, one tickAll
        // yields exactly one.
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
