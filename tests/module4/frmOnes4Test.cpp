#include "module4/frmOnes4.h"
#include "kit/TextBox.h"
#include "kit/Timer.h"
#include "module4/InfoTexts.h"
#include "render/PictureWidget.h"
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

const QString invalidData = QStringLiteral("algunes dades numèriques no són vàlides. Només poden contenir xifres, un "
                                           "punt i un signe - .  La freqüència no pot valdre 0");
const QString shortWavelength =
    QStringLiteral("El programa no admet longituds d'ona massa petites per a ser visualitzades a la pantalla");
const QString tooWide = QStringLiteral("l'amplitud màxima admesa és de 1000 unitats");
const QString badPercentage = QStringLiteral("Els valors vàlids estan entre 0 i 100");

class Module4 : public testing::ModuleWindowTest<frmOnes4, 4> {
protected:
    QStringList readOuts() const { return {w->txtLong(0)->text(), w->txtLong(1)->text(), w->txtLong(2)->text()}; }
};

TEST_F(Module4, LoadsStoppedInTheLayoutOfNoReflection)
{
    EXPECT_EQ(w->windowTitle(), u"Ones i medi");
    EXPECT_TRUE(w->isMaximized());
    EXPECT_EQ(w->picture().canvas().BackColor(), Colour(0x808080));
    EXPECT_EQ(w->picture().canvas().FillColor(), Colour(0x0000FF));
    EXPECT_EQ(w->Mig, w->Alçada / 2);
    EXPECT_EQ(w->Pi, 3.14159274f);
    EXPECT_EQ(w->Label1->text(), u"Velocitat 1");
    EXPECT_EQ(w->Label1->palette().color(QPalette::Window), QColor(0xFF, 0xE0, 0xC0));
    EXPECT_EQ(w->Label3->palette().color(QPalette::Window), QColor(0xC0, 0xFF, 0xC0));
    EXPECT_EQ(w->txtVel1->text(), u"800");
    EXPECT_EQ(w->txtVel2->text(), u"1600");
    EXPECT_EQ(w->txtA->text(), u"500");
    EXPECT_EQ(w->txtFreq->text(), u"0.5");
    EXPECT_EQ(w->Label5(0)->text(), u"Amplitud");
    EXPECT_EQ(w->lbl1(0)->text(), u"Freqüència");
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(w->Label4(k)->text(), u"Longitud d'ona ");
        EXPECT_FALSE(w->txtLong(k)->isEnabled());
        EXPECT_TRUE(w->txtLong(k)->text().isEmpty());
    }
    for (QWidget *hidden :
         std::initializer_list<QWidget *>{w->lblR1, w->txtRefl1, w->lblR2, w->txtRefl2, w->lblAbs, w->txtAbsorció})
        EXPECT_FALSE(hidden->isVisibleTo(w)) << qPrintable(hidden->objectName());
    EXPECT_EQ(w->txtAbsorció->text(), u"0.5");
    EXPECT_EQ(w->run().cmdLenta->text(), u"C.Lenta");
    EXPECT_TRUE(w->run().cmdMòdul[1]->toolTip().startsWith(u"Introducció  a les ones"));
    EXPECT_EQ(w->run().Timer1->interval(), 0);
    EXPECT_FALSE(w->mnuGraella->isChecked());
    EXPECT_EQ(w->mnuNoVa->text(), u"&No em funciona...");
    // Each speed over its own third.
    const int third = w->picture().width() / 3;
    EXPECT_LT(w->txtVel1->geometry().center().x(), third);
    EXPECT_GT(w->txtVel2->geometry().center().x(), third);
    EXPECT_LT(w->txtVel2->geometry().center().x(), 2 * third);
    EXPECT_GT(w->txtVel3->geometry().center().x(), 2 * third);
}

TEST_F(Module4, TheDefaultStart)
{
    start();
    EXPECT_TRUE(running());
    EXPECT_EQ(w->txtVel1->text(), u"800");
    EXPECT_EQ(w->txtVel2->text(), u"1600");
    EXPECT_EQ(w->txtVel3->text(), u"800");
    EXPECT_EQ(w->txtA->text(), u"500");
    EXPECT_EQ(w->txtFreq->text(), u" .5");
    EXPECT_EQ(readOuts(), (QStringList{QStringLiteral(" 1600"), QStringLiteral(" 3200"), QStringLiteral(" 1600")}));
    EXPECT_EQ(w->Omega, w->Pi);
    EXPECT_EQ(w->K2, 0.00196349551f); // π / 1600
    EXPECT_EQ(w->IncTemps, 0.1f);
    EXPECT_TRUE(messages.list.isEmpty());
    tick();
    EXPECT_EQ(w->run().txtTemps->text(), u"0.1 s");
}

TEST_F(Module4, SpeedsBelowTheSmallestAreRaised)
{
    w->txtVel1->setText(QStringLiteral("400"));
    w->txtVel3->setText(QStringLiteral("500")); // exactly the smallest: passes
    start();
    EXPECT_EQ(w->txtVel1->text(), u"500");
    EXPECT_EQ(w->Vel1, 500.0f);
    EXPECT_EQ(messages.list, QStringList{shortWavelength});
    EXPECT_EQ(w->txtLong(0)->text(), u" 1000");
}

// A start that meets a value it cannot store says so once, undoes nothing it
// already wrote and leaves the timer stopped.
TEST_F(Module4, TheFailurePathUndoesNothingAndLeavesTheTimerAsItWas)
{
    struct Case {
        const char *why;
        const char *vel1, *vel2, *freq; // typed before the start
        const char *vel2After, *freqAfter;
    };
    const Case cases[] = {
        // The speeds are written back, then the first wavelength divides by 0.
        {"frequency 0", "800", "1600.0", "0", "1600", " 0"},
        // The lowest speed overflows before any speed is touched.
        {"frequency 40", "800", "1600.0", "40", "1600.0", "40"},
        // A tiny frequency lets a speed of 0 through, which then divides.
        {"speed 0", "0", "1600", "0.0004", "1600", " .0004"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.why);
        messages.list.clear();
        w->txtVel1->setText(QString::fromUtf8(c.vel1));
        w->txtVel2->setText(QString::fromUtf8(c.vel2));
        w->txtFreq->setText(QString::fromUtf8(c.freq));
        start();
        EXPECT_EQ(messages.list, QStringList{invalidData});
        EXPECT_FALSE(running());
        EXPECT_EQ(w->txtVel2->text(), QString::fromUtf8(c.vel2After));
        EXPECT_EQ(w->txtFreq->text(), QString::fromUtf8(c.freqAfter));
    }
}

// Choosing another option while the wave runs sets the percentages to 0, which
// starts again in the option shown until then: only after those starts does the
// absorption box (and its reading) come or go.
TEST_F(Module4, AnOptionChosenWhileRunningStartsAgainInTheOldOne)
{
    w->mnuabsorció->trigger();
    w->txtAbsorció->setText(QStringLiteral("abc"));
    w->mnuRT->trigger();
    w->txtRefl1->setText(QStringLiteral("20"));
    start();
    ASSERT_TRUE(running());
    const float alfa = w->Alfa;
    messages.list.clear();
    w->mnuabsorció->trigger();
    // Only the option's own strict reading of the box refuses it.
    EXPECT_EQ(messages.list, QStringList{invalidData});
    EXPECT_EQ(w->txtAbsorció->text(), u"abc");
    EXPECT_EQ(w->Alfa, alfa);

    // Back to no reflection while absorbing: the nested starts still absorb.
    w->txtAbsorció->setText(QStringLiteral("2"));
    messages.list.clear();
    w->mnusense->trigger();
    EXPECT_EQ(w->Alfa, 0.002f);
    EXPECT_EQ(w->txtAbsorció->text(), u" 2");
    EXPECT_TRUE(messages.list.isEmpty());
    EXPECT_EQ(w->mode(), module4::MediaMode::Plain);
}

TEST_F(Module4, AFailureWhileRunningLeavesTheWaveGoing)
{
    start();
    tick(5);
    const float omega = w->Omega;
    w->txtVel2->setText(QStringLiteral("1e39")); // no float holds it
    EXPECT_EQ(messages.list, QStringList{invalidData});
    EXPECT_TRUE(running());
    EXPECT_EQ(w->Omega, omega);
    tick();
    EXPECT_EQ(w->run().txtTemps->text(), u"0.6 s");
}

TEST_F(Module4, AmplitudeAndPercentageChecks)
{
    struct Case {
        TextBox *frmOnes4::*box;
        const char *typed;
        const char *after;
        QString message;
    };
    w->mnuRT->trigger();
    const Case cases[] = {
        {&frmOnes4::txtA, "1500", "1000", tooWide},
        {&frmOnes4::txtA, "-1500", "-1500", {}},
        {&frmOnes4::txtA, "1000", "1000", {}},
        {&frmOnes4::txtRefl1, "101", "0", badPercentage},
        {&frmOnes4::txtRefl2, "-1", "0", badPercentage},
        {&frmOnes4::txtRefl1, "100", "100", {}},
        {&frmOnes4::txtRefl2, "0", "0", {}},
        {&frmOnes4::txtRefl2, "37.5", "37.5", {}},
    };
    for (const Case &c : cases) {
        messages.list.clear();
        TextBox *box = w->*c.box;
        box->setText(QString::fromUtf8(c.typed));
        EXPECT_EQ(box->text(), QString::fromUtf8(c.after)) << c.typed;
        EXPECT_EQ(messages.list, c.message.isEmpty() ? QStringList{} : QStringList{c.message}) << c.typed;
    }
}

TEST_F(Module4, EditingWhileRunningTakesEffectAtOnceAndWhilePausedAtTheNextStart)
{
    start();
    tick(12);
    w->txtVel2->setText(QStringLiteral("2400"));
    EXPECT_EQ(w->txtLong(1)->text(), u" 4800");
    EXPECT_EQ(w->Vel2, 2400.0f);
    tick();
    EXPECT_EQ(w->run().txtTemps->text(), u"1.3 s"); // the time goes on

    QTest::mouseClick(w->run().cmdPausa, Qt::LeftButton);
    w->txtVel2->setText(QStringLiteral("800"));
    EXPECT_EQ(w->txtLong(1)->text(), u" 4800");
    EXPECT_EQ(w->Vel2, 2400.0f);
    start(); // from 0, with the new speed
    EXPECT_EQ(w->Temps, 0.0f);
    EXPECT_EQ(w->txtLong(1)->text(), u" 1600");
    EXPECT_EQ(w->run().cmdComença->text(), u"Continua");
    EXPECT_TRUE(messages.list.isEmpty());
}

TEST_F(Module4, StopResetsTheTimeButNotTheReadOut)
{
    start();
    tick(5);
    QTest::mouseClick(w->run().cmdPara, Qt::LeftButton);
    EXPECT_EQ(w->Temps, 0.0f);
    EXPECT_EQ(w->run().txtTemps->text(), u"0.5 s");
    start();
    tick();
    EXPECT_EQ(w->run().txtTemps->text(), u"0.1 s");
}

TEST_F(Module4, TheOptionsShowAndHideTheirBoxes)
{
    struct Case {
        QAction *frmOnes4::*item;
        bool reflection, absorption;
        module4::MediaMode mode;
    };
    using enum module4::MediaMode;
    EXPECT_EQ(w->mode(), Plain);
    for (const Case c :
         {Case{&frmOnes4::mnuRT, true, false, ReflectionTransmission},
          Case{&frmOnes4::mnuabsorció, false, true, Absorption}, Case{&frmOnes4::mnusense, false, false, Plain},
          Case{&frmOnes4::mnuRT, true, false, ReflectionTransmission}}) {
        (w->*c.item)->trigger();
        // The mode the window keeps, read by its start and its ticks.
        EXPECT_EQ(w->mode(), c.mode);
        EXPECT_EQ(w->mediaOptions().mode, c.mode);
        for (QWidget *r : std::initializer_list<QWidget *>{w->txtRefl1, w->txtRefl2, w->lblR1, w->lblR2})
            EXPECT_EQ(r->isVisibleTo(w), c.reflection) << qPrintable(r->objectName());
        EXPECT_EQ(w->txtAbsorció->isVisibleTo(w), c.absorption);
        EXPECT_EQ(w->lblAbs->isVisibleTo(w), c.absorption);
        for (QWidget *third : std::initializer_list<QWidget *>{w->Label3, w->txtVel3, w->txtLong(2), w->Label4(2)})
            EXPECT_EQ(third->isVisibleTo(w), !c.absorption);
        // The option in force carries the mark, and only it.
        for (QAction *item : {w->mnusense, w->mnuRT, w->mnuabsorció})
            EXPECT_EQ(item->isChecked(), item == w->*c.item) << qPrintable(item->objectName());
    }
    EXPECT_EQ(w->txtRefl1->text(), u"0");
    // Reflection keeps the percentages; the others set them to 0.
    w->txtRefl1->setText(QStringLiteral("30"));
    w->txtRefl2->setText(QStringLiteral("40"));
    w->mnuRT->trigger();
    EXPECT_EQ(w->txtRefl1->text(), u"30");
    w->mnusense->trigger();
    EXPECT_EQ(w->txtRefl1->text(), u"0");
    EXPECT_EQ(w->txtRefl2->text(), u"0");
    w->mnuabsorció->trigger();
    EXPECT_EQ(w->Alfa, 0.0005f);
    EXPECT_TRUE(messages.list.isEmpty());
}

TEST_F(Module4, AbsorptionWithACoefficientTheStrictReadingRefuses)
{
    w->mnuabsorció->trigger();
    ASSERT_EQ(w->Alfa, 0.0005f);
    w->mnusense->trigger();
    w->txtAbsorció->setText(QStringLiteral("1,5"));
    w->mnuabsorció->trigger();
    EXPECT_EQ(messages.list, QStringList{invalidData});
    EXPECT_EQ(w->Alfa, 0.0005f); // kept
    start();                     // the start reads it leniently, and rewrites it
    EXPECT_EQ(w->Alfa, 0.001f);
    EXPECT_EQ(w->txtAbsorció->text(), u" 1");
}

TEST_F(Module4, AbsorptionUnderADecimalCommaTakesTheBoxsOwnText)
{
    testing::LocaleScope ca(testing::catalan());
    w->mnuabsorció->trigger(); // the initial "0.5"
    EXPECT_EQ(w->Alfa, 0.0005f);
    start();
    EXPECT_EQ(w->txtAbsorció->text(), u" .5");
    w->run().cmdPara_Click(); // stopped: edits are not read at once
    w->mnusense->trigger();
    w->mnuabsorció->trigger(); // and the " .5" written back
    EXPECT_EQ(w->Alfa, 0.0005f);
    w->txtAbsorció->setText(QStringLiteral("1,5"));
    w->mnusense->trigger();
    w->mnuabsorció->trigger(); // the system's own notation
    EXPECT_EQ(w->Alfa, 0.0015f);
    w->mnusense->trigger();
    w->txtAbsorció->setText(QStringLiteral("0,5 1/m"));
    w->mnuabsorció->trigger();
    EXPECT_EQ(messages.list, QStringList{invalidData});
    EXPECT_EQ(w->Alfa, 0.0015f);
}

// Under a decimal comma the speeds and the amplitude are written back with it; the
// value in use stays the one typed, start after start and through the nested runs.
TEST_F(Module4, TypedDecimalsSurviveTheirOwnWriteBackUnderADecimalComma)
{
    testing::LocaleScope ca(testing::catalan());
    w->txtVel1->setText(QStringLiteral("812.5"));
    w->txtA->setText(QStringLiteral("250.5"));
    start();
    EXPECT_EQ(w->txtVel1->text(), u"812,5");
    EXPECT_EQ(w->txtA->text(), u"250,5");
    EXPECT_EQ(w->Vel1, 812.5f);
    EXPECT_EQ(w->A, 250.5f);
    EXPECT_EQ(w->txtFreq->text(), u" .5"); // the sign-place text keeps the point
    EXPECT_EQ(w->txtLong(0)->text(), u" 1625");
    start();
    EXPECT_EQ(w->Vel1, 812.5f);
    w->txtVel2->setText(QStringLiteral("1700")); // a nested run while running
    EXPECT_EQ(w->Vel1, 812.5f);
    EXPECT_EQ(w->A, 250.5f);
    tick();
    EXPECT_EQ(w->run().txtTemps->text(), u"0,1 s");
    EXPECT_TRUE(messages.list.isEmpty());
}

TEST_F(Module4, TheGridItemDrawsTheGridUnderTheWave)
{
    start();
    w->mnuGraella->trigger();
    EXPECT_TRUE(w->mnuGraella->isChecked());
    tick();
    const auto &ops = w->picture().canvas().ops();
    ASSERT_GT(ops.size(), 2u);
    EXPECT_EQ(ops[1].kind, DrawOp::Kind::Line);
    EXPECT_EQ(ops[1].x1, 0);
    EXPECT_TRUE(running());
}

} // namespace
} // namespace sinuet
