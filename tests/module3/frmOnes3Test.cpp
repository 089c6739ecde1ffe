#include "module3/frmOnes3.h"
#include "kit/ColourButton.h"
#include "kit/HScrollBar.h"
#include "kit/TextBox.h"
#include "kit/Timer.h"
#include "module3/InfoTexts.h"
#include "render/PictureWidget.h"
#include "render/QtColour.h"
#include "shell/RunControl.h"
#include "shell/WindowRegistry.h"
#include "support/ModuleWindowTest.h"
#include "support/TestSupport.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace sinuet {
namespace {

const QString comma = QStringLiteral("usa el punt ''.'' com a separador decimal");
const QString tooWide = QStringLiteral("no s'admeten amplituds superiors a 2000");
const QString tooShort =
    QStringLiteral("el programa no admet longituds d'ona massa petites per a ser representades clarament");

QStringList texts(const ControlArray<TextBox> &boxes, int n)
{
    QStringList out;
    for (int i = 0; i < n; ++i)
        out << boxes(i)->text();
    return out;
}

class Module3 : public testing::ModuleWindowTest<frmOnes3, 3> {
protected:
    QList<bool> rowsShown() const
    {
        QList<bool> out;
        for (int i = 0; i < 6; ++i) {
            const bool shown = w->lblComponent(i)->isVisibleTo(w);
            EXPECT_EQ(w->txtA(i)->isVisibleTo(w), shown) << i;
            EXPECT_EQ(w->txtF(i)->isVisibleTo(w), shown) << i;
            EXPECT_EQ(w->txtfi(i)->isVisibleTo(w), shown) << i;
            out << shown;
        }
        return out;
    }
    static QList<bool> firstRows(int n)
    {
        QList<bool> out;
        for (int i = 0; i < 6; ++i)
            out << (i < n);
        return out;
    }
};

TEST_F(Module3, LoadsStoppedWithTwoRows)
{
    EXPECT_EQ(w->windowTitle(), u"Composició d'ones ( Sinuet!) ");
    EXPECT_TRUE(w->isMaximized());
    EXPECT_EQ(w->picture().canvas().BackColor(), Colour(0x808080));
    EXPECT_EQ(w->Mig, w->Alçada / 2);
    EXPECT_GT(w->Amplada, 0.0f);
    EXPECT_EQ(w->VeureSuma, 0);
    EXPECT_EQ(w->VeureComponents, -1);
    EXPECT_EQ(w->IncTemps, 0.1f);
    EXPECT_EQ(w->NComponents, 0);
    EXPECT_EQ(w->Pi, 3.14159274f);
    const Colour colours[6] = {0xFF0000, 0x00FF00, 0xFFFF00, 0x0000FF, 0xFF00FF, 0x00FFFF};
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(Colour(w->ColorOna[std::size_t(i)]), colours[i]);
        EXPECT_EQ(w->lblComponent(i)->text(), QStringLiteral("Ona nº %1").arg(i + 1));
        EXPECT_EQ(w->lblComponent(i)->palette().color(QPalette::Window), toQColor(colours[i]));
        EXPECT_EQ(w->txtF(i)->text(), u"0.5");
        EXPECT_EQ(w->txtfi(i)->text(), u"0");
    }
    EXPECT_EQ(texts(w->txtA, 6),
              (QStringList{QStringLiteral("200"), QStringLiteral("100"), QStringLiteral("0"), QStringLiteral("0"),
                           QStringLiteral("0"), QStringLiteral("0")}));
    EXPECT_EQ(rowsShown(), firstRows(2));
    EXPECT_EQ(w->HSncomponents->value(), 2);
    EXPECT_EQ(w->HSncomponents->minimum(), 1);
    EXPECT_EQ(w->HSncomponents->maximum(), 6);
    EXPECT_EQ(w->txtNComponents->text(), u"2");
    EXPECT_EQ(w->txtV->text(), u"2000");
    EXPECT_EQ(w->Label1->text(), u"Nº Components");
    EXPECT_EQ(w->Label2->text(), u"Velocitat propagació (mm/s)");
    EXPECT_EQ(w->Label4->text(), u"Freqüèn cia (Hz) ");
    EXPECT_EQ(w->cmdMostraSuma->text(), u"Mostra Suma");
    EXPECT_EQ(w->cmdOcultaComponents->text(), u"Oculta Components");
    EXPECT_EQ(w->cmdMostraSuma->palette().color(QPalette::Button), toQColor(0xC0FFFF));
    EXPECT_EQ(w->run().cmdLenta->text(), u"C.Lenta");
    EXPECT_TRUE(w->run().cmdMòdul[2]->toolTip().startsWith(u"Ones a un món en 3D"));
    EXPECT_EQ(w->run().Timer1->interval(), 0);
    EXPECT_FALSE(w->mnuGraella->isChecked());
    EXPECT_FALSE(w->mnuestacionàries->isChecked());
    EXPECT_EQ(w->mnuNoVa->text(), u"No em funciona");
    EXPECT_EQ(w->mnuestacionàries->text(), u"ones estacionàries");
    EXPECT_TRUE(w->picture().canvas().ops().empty());
}

TEST_F(Module3, AStartReadsTheRowsAndRunsFromZero)
{
    start();
    EXPECT_EQ(w->run().Timer1->interval(), 100);
    EXPECT_EQ(w->NComponents, 2);
    EXPECT_EQ(w->A[0], 200.0f);
    EXPECT_EQ(w->A[1], 100.0f);
    EXPECT_EQ(w->Omega[0], 3.14159274f); // 2π × 0.5
    EXPECT_EQ(w->K[0], 0.00157079636f);  // Omega / 2000
    EXPECT_EQ(w->A[2], 0.0f);            // rows beyond the count are not read
    tick(3);
    EXPECT_EQ(w->run().txtTemps->text(), u"0.3");
    start(); // while running: from 0 again, the texts read again
    EXPECT_EQ(w->Temps, 0.0f);
    tick();
    EXPECT_EQ(w->run().txtTemps->text(), u"0.1");
    EXPECT_TRUE(messages.list.isEmpty());
}

TEST_F(Module3, AmplitudesAboveTwoThousandAreCorrectedRowByRow)
{
    w->txtNComponents->setText(QStringLiteral("4"));
    const char *typed[4] = {"2000", "2000.5", "-3000", "1e39"};
    for (int i = 0; i < 4; ++i)
        w->txtA(i)->setText(QString::fromUtf8(typed[i]));
    start();
    EXPECT_EQ(
        texts(w->txtA, 4),
        (QStringList{QStringLiteral("2000"), QStringLiteral("2000"), QStringLiteral("-3000"), QStringLiteral("2000")}));
    EXPECT_EQ(messages.list, (QStringList{tooWide, tooWide}));
    EXPECT_EQ(w->A[2], -3000.0f);
    EXPECT_EQ(w->A[3], 2000.0f);
}

TEST_F(Module3, FrequenciesTooHighForTheSpeedAreCorrected)
{
    struct Case {
        const char *speed;
        const char *frequency;
        const char *after;
        bool message;
    };
    w->txtNComponents->setText(QStringLiteral("1"));
    const Case cases[] = {
        {"2000", "2.98", "2.98", false}, {"2000", "3", "2.86", true}, {"2000", "2.86", "2.86", false},
        {"700", "1.5", "1", true},       {"2000", "-7", "-7", false}, {"50", "0.1", "0.07", true},
    };
    for (const Case &c : cases) {
        messages.list.clear();
        w->txtV->setText(QString::fromUtf8(c.speed));
        w->txtF(0)->setText(QString::fromUtf8(c.frequency));
        start();
        EXPECT_EQ(w->txtF(0)->text(), QString::fromUtf8(c.after)) << c.speed << " " << c.frequency;
        EXPECT_EQ(messages.list, c.message ? QStringList{tooShort} : QStringList{}) << c.speed << " " << c.frequency;
    }
    // With a decimal comma the corrected text is written with it and turned into a
    // point at once, before it is read.
    testing::LocaleScope ca(testing::catalan());
    w->txtNComponents->setText(QStringLiteral("2"));
    w->txtV->setText(QStringLiteral("2000"));
    w->txtF(1)->setText(QStringLiteral("3"));
    start();
    EXPECT_EQ(w->txtF(1)->text(), u"2.86");
    EXPECT_EQ(w->Omega[1], 17.9699097f); // 2π × 2.86
}

TEST_F(Module3, CommasInTheBoxes)
{
    // A frequency's commas become points at once, silently.
    w->txtF(0)->setText(QStringLiteral("2,5"));
    EXPECT_EQ(w->txtF(0)->text(), u"2.5");
    w->txtF(1)->setText(QString(20000, u','));
    EXPECT_EQ(w->txtF(1)->text(), QString(20000, u'.'));
    EXPECT_TRUE(messages.list.isEmpty());
    // An amplitude typed with a comma: the message after the comma and after the 5.
    w->txtA(0)->setFocus();
    w->txtA(0)->selectAll();
    QTest::keyClicks(w->txtA(0), QStringLiteral("1,5"));
    EXPECT_EQ(messages.list, (QStringList{comma, comma}));
    w->txtF(1)->setText(QStringLiteral("1"));
    start();
    EXPECT_EQ(w->A[0], 1.0f);
    messages.list.clear();
    w->txtfi(1)->setText(QStringLiteral("0,5"));
    w->txtV->setText(QStringLiteral("2000,5"));
    EXPECT_EQ(messages.list, (QStringList{comma, comma}));
    // An empty or unreadable speed is 1 at once.
    for (const char *speed : {"", "abc", "0.5", "-3"}) {
        w->txtV->setText(QString::fromUtf8(speed));
        EXPECT_EQ(w->txtV->text(), u"1") << speed;
    }
}

TEST_F(Module3, TheCountAndItsScrollBarStayInStep)
{
    struct Case {
        const char *typed;
        const char *after;
        int rows;
    };
    for (const Case c : {Case{"9", "6", 6}, Case{"0", "1", 1}, Case{"", "1", 1}, Case{"3", "3", 3}, Case{"4.6", "5", 5},
                         Case{"1e400", "6", 6}, Case{"inf", "1", 1}}) {
        w->txtNComponents->setText(QString::fromUtf8(c.typed));
        EXPECT_EQ(w->txtNComponents->text(), QString::fromUtf8(c.after)) << c.typed;
        EXPECT_EQ(w->HSncomponents->value(), c.rows) << c.typed;
        EXPECT_EQ(rowsShown(), firstRows(c.rows)) << c.typed;
    }
    w->HSncomponents->setValue(4);
    for (int i = 0; i < 4; ++i)
        w->txtA(i)->setText(QStringLiteral("150"));
    w->txtF(3)->setText(QStringLiteral("0.7"));
    w->HSncomponents->triggerAction(QAbstractSlider::SliderSingleStepSub);
    w->HSncomponents->triggerAction(QAbstractSlider::SliderSingleStepSub);
    EXPECT_EQ(w->txtNComponents->text(), u"2");
    EXPECT_EQ(rowsShown(), firstRows(2));
    EXPECT_EQ(texts(w->txtA, 4),
              (QStringList{QStringLiteral("150"), QStringLiteral("150"), QStringLiteral("0"), QStringLiteral("0")}));
    w->HSncomponents->setValue(4);
    EXPECT_EQ(rowsShown(), firstRows(4));
    EXPECT_EQ(w->txtA(3)->text(), u"0");
    EXPECT_EQ(w->txtF(3)->text(), u"0.7"); // its frequency kept
}

TEST_F(Module3, StandingWaveModeSendsTheSecondComponentLeftOnEveryStart)
{
    w->mnuestacionàries_Click();
    ASSERT_TRUE(w->mnuestacionàries->isChecked());
    for (int k = 0; k < 3; ++k) {
        start();
        EXPECT_EQ(w->K[1], -0.00094247784f) << k; // −(2π × 0.3) / 2000
    }
    EXPECT_EQ(w->K[0], 0.00094247784f);
}

TEST_F(Module3, SlowMotionAndTheReadOut)
{
    start();
    QTest::mouseClick(w->run().cmdLenta, Qt::LeftButton);
    QTest::mouseClick(w->run().cmdLenta, Qt::LeftButton);
    EXPECT_FLOAT_EQ(w->IncTemps, 0.001f);
    tick(40);
    EXPECT_EQ(w->run().txtTemps->text(), u"0.0");
    start();
    EXPECT_EQ(w->IncTemps, 0.1f);
    tick(2);
    testing::LocaleScope ca(testing::catalan());
    tick();
    EXPECT_EQ(w->run().txtTemps->text(), u"0,3");
}

TEST_F(Module3, DisplayButtonsAndTheGrid)
{
    start();
    tick();
    QTest::mouseClick(w->cmdMostraSuma, Qt::LeftButton);
    EXPECT_EQ(w->VeureSuma, -1);
    EXPECT_EQ(w->cmdMostraSuma->text(), u"Oculta Suma");
    QTest::mouseClick(w->cmdOcultaComponents, Qt::LeftButton);
    EXPECT_EQ(w->VeureComponents, 0);
    EXPECT_EQ(w->cmdOcultaComponents->text(), u"Mostra Components");
    QTest::mouseClick(w->cmdOcultaComponents, Qt::LeftButton);
    EXPECT_EQ(w->cmdOcultaComponents->text(), u"Oculta Components");

    // The grid at once over the picture there is; cleared with the wave.
    w->run().cmdPausa_Click();
    const std::size_t before = w->picture().canvas().ops().size();
    w->mnuGraella->trigger();
    EXPECT_TRUE(w->mnuGraella->isChecked());
    const auto &ops = w->picture().canvas().ops();
    ASSERT_GT(ops.size(), before);
    EXPECT_EQ(ops[before].kind, DrawOp::Kind::Line);
    EXPECT_EQ(ops[before].x1, 0);
    EXPECT_EQ(ops[before].y1, 0);
    w->mnuGraella->trigger();
    EXPECT_FALSE(w->mnuGraella->isChecked());
    EXPECT_EQ(w->picture().canvas().ops().size(), 1u); // the Cls alone
}

struct PresetCase {
    const char *name;
    QAction *frmOnes3::*item;
    bool mark;
    int count;
    QStringList amplitudes, frequencies, phases;
    bool sum;
};

TEST_F(Module3, EachExampleWritesItsValuesAndGoesOnFromTheTimeThere)
{
    const auto L = [](std::initializer_list<const char *> items) {
        QStringList out;
        for (const char *s : items)
            out << QString::fromUtf8(s);
        return out;
    };
    const PresetCase cases[] = {
        {"constructiva", &frmOnes3::mnuconstructiva, false, 2, L({"200", "300"}), L({"0.5", "0.5"}), L({"0", "0"}),
         true},
        {"destructiva", &frmOnes3::mnudestructiva, false, 2, L({"200", "200"}), L({"0.5", "0.5"}), L({"0", "3.141592"}),
         true},
        {"quasidestr", &frmOnes3::mnuquasidestr, false, 2, L({"500", "500"}), L({"0.5", "0.5"}), L({"0", "3"}), true},
        {"batements", &frmOnes3::mnubatements, false, 2, L({"300", "300"}), L({"1.5", "1.8"}), L({"0", "0"}), true},
        {"exemple1", &frmOnes3::mnuexemple1, false, 4, L({"400", "200", "100", "50"}), L({"0.3", "0.6", "0.9", "1.2"}),
         L({"0", "3.1416", "0", "3.1416"}), false},
        {"exemple2", &frmOnes3::mnuexemple2, false, 6, L({"200", "200", "200", "200", "200", "200"}),
         L({"0.3", "0.6", "0.9", "1.2", "1.5", "1.8"}), L({"0", "0", "0", "0", "0", "0"}), true},
        {"estacionàries", &frmOnes3::mnuestacionàries, true, 2, L({"400", "400"}), L({"0.3", "0.3"}), L({"0", "0"}),
         false},
    };
    start();
    tick(123);
    w->txtV->setText(QStringLiteral("1500"));
    for (const PresetCase &c : cases) {
        const float temps = w->Temps;
        w->VeureSuma = 0; // what each example itself does to the sum, not what the last left
        (w->*c.item)->trigger();
        EXPECT_EQ(w->Temps, temps) << c.name; // the time goes on
        EXPECT_EQ(w->mnuestacionàries->isChecked(), c.mark) << c.name;
        EXPECT_EQ(w->txtNComponents->text(), QString::number(c.count)) << c.name;
        EXPECT_EQ(rowsShown(), firstRows(c.count)) << c.name;
        EXPECT_EQ(texts(w->txtA, c.count), c.amplitudes) << c.name;
        EXPECT_EQ(texts(w->txtF, c.count), c.frequencies) << c.name;
        EXPECT_EQ(texts(w->txtfi, c.count), c.phases) << c.name;
        EXPECT_EQ(w->VeureSuma, c.sum ? -1 : 0) << c.name;
        EXPECT_EQ(w->run().Timer1->interval(), 100) << c.name;
        EXPECT_EQ(w->IncTemps, 0.1f) << c.name;
        tick();
    }
    EXPECT_EQ(w->txtV->text(), u"2000"); // written by the first four
    EXPECT_TRUE(messages.list.isEmpty());
}

TEST_F(Module3, TheStandingWaveMarkAcrossExamples)
{
    w->mnuestacionàries->trigger();
    EXPECT_TRUE(w->mnuestacionàries->isChecked());
    EXPECT_EQ(w->VeureSuma, 0); // the sum stays hidden
    EXPECT_LT(w->K[1], 0.0f);
    w->mnubatements->trigger(); // keeps the mark: its second wave goes left
    EXPECT_TRUE(w->mnuestacionàries->isChecked());
    EXPECT_LT(w->K[1], 0.0f);
    w->mnuestacionàries->trigger(); // a second time: cleared
    EXPECT_FALSE(w->mnuestacionàries->isChecked());
    EXPECT_GT(w->K[1], 0.0f);
    w->mnuestacionàries->trigger();
    w->mnuexemple2->trigger();
    EXPECT_FALSE(w->mnuestacionàries->isChecked());
    w->mnuconstructiva->trigger(); // hides rows 2 to 5, their amplitudes "0"
    EXPECT_EQ(rowsShown(), firstRows(2));
    for (int i = 2; i < 6; ++i)
        EXPECT_EQ(w->txtA(i)->text(), u"0") << i;
}

TEST_F(Module3, ExampleTwoWritesRowByRowWithTheSystemSeparator)
{
    for (int i = 0; i < 6; ++i)
        w->txtA(i)->setText(QStringLiteral("1"));
    QStringList order;
    for (int i = 0; i < 6; ++i) {
        QObject::connect(w->txtA(i), &QLineEdit::textChanged, [&order, i] { order << QStringLiteral("A%1").arg(i); });
        QObject::connect(w->txtF(i), &QLineEdit::textChanged, [&order, i] { order << QStringLiteral("F%1").arg(i); });
        QObject::connect(w->txtfi(i), &QLineEdit::textChanged, [&order, i] { order << QStringLiteral("fi%1").arg(i); });
    }
    testing::LocaleScope ca(testing::catalan());
    w->mnuexemple2->trigger();
    // Row by row, each frequency written with a comma and turned into a point at
    // once.
    EXPECT_EQ(order.first(), u"A0");
    EXPECT_EQ(order.indexOf(QStringLiteral("F0")), 1);
    EXPECT_LT(order.indexOf(QStringLiteral("fi0")), order.indexOf(QStringLiteral("A1")));
    EXPECT_EQ(w->txtF(2)->text(), u"0.9");
    EXPECT_EQ(w->Omega[5], 11.3097343f); // 2π × 1.8
}

TEST_F(Module3, ExampleOneMeetsALowSpeed)
{
    w->txtV->setText(QStringLiteral("700"));
    w->mnuexemple1->trigger();
    EXPECT_EQ(texts(w->txtF, 4),
              (QStringList{QStringLiteral("0.3"), QStringLiteral("0.6"), QStringLiteral("0.9"), QStringLiteral("1")}));
    EXPECT_EQ(messages.list, QStringList{tooShort});
}

} // namespace
} // namespace sinuet
