#pragma once

// The heaviest picture each module window can draw, set up on a window already
// shown: the benchmark times these and the picture tests draw them every way.
#include "app/Windows.h"
#include "kit/ListBox.h"
#include "kit/TextBox.h"
#include "kit/Timer.h"
#include "module1/frmOnes1.h"
#include "module2/frmOnes2.h"
#include "module3/frmOnes3.h"
#include "module4/frmOnes4.h"
#include "render/PictureWidget.h"
#include "shell/RunControl.h"
#include "shell/WindowRegistry.h"

#include <QAction>
#include <QRadioButton>
#include <QString>

#include <functional>
#include <memory>
#include <ostream>

namespace sinuet::heavy {

// The most points Module 1's prompt accepts: a step of 1, about 15 800 particles.
constexpr int mostPoints = 31589;

// Module 1 with the given number of points, started, well into its run (the wave
// across the whole chain).
inline void module1(Form *form, bool electromagnetic, int points = mostPoints)
{
    auto *w = static_cast<frmOnes1 *>(form);
    if (electromagnetic)
        w->optem->click();
    w->mnuNPunts->trigger();
    w->txtRespostes->setText(QString::number(points));
    w->run().cmdComença_Click();
    w->Temps = electromagnetic ? 60.0f : 6.0f;
}

// Every component at its largest amplitude and fastest, shortest wave, and both
// stations inclined: the most calls a tick can make.
inline void module2(Form *form)
{
    auto *w = static_cast<frmOnes2 *>(form);
    w->lstOpcions->setListIndex(6);
    w->run().cmdComença_Click();
    for (int i = 0; i < 3; ++i) {
        w->txtA(i)->setText(QStringLiteral("3000"));
        w->txtW(i)->setText(QStringLiteral("20"));
        w->txtL(i)->setText(QStringLiteral("500"));
    }
    w->optInclinat(0)->setChecked(true);
    w->txtInclinació(0)->setText(QStringLiteral("30"));
    w->optInclinat(1)->setChecked(true);
    w->txtInclinació(1)->setText(QStringLiteral("60"));
    w->Temps = 5.0f;
}

// Six components, their sum and the grid.
inline void module3(Form *form)
{
    auto *w = static_cast<frmOnes3 *>(form);
    w->mnuexemple2->trigger();
    w->mnuGraella->trigger();
    w->Temps = 5.0f;
}

// Reflections at both changes and the grid.
inline void module4(Form *form)
{
    auto *w = static_cast<frmOnes4 *>(form);
    w->run().cmdComença_Click();
    w->mnuRT->trigger();
    w->txtRefl1->setText(QStringLiteral("50"));
    w->txtRefl2->setText(QStringLiteral("50"));
    w->mnuGraella->trigger();
    w->Temps = 5.0f;
}

// A picture to test: a module window, its picture's pixel ratio and how to set it
// up.
struct Case {
    const char *name;
    int module;
    double dpr;
    std::function<void(Form *)> prepare;
    // Its lines' width in DIPs ("Línies gruixudes": 2).
    double lineWidth = 1;
};

inline void PrintTo(const Case &c, std::ostream *os)
{
    *os << c.name;
}

// The case's window shown through a registry of its own, set up and ticked once.
struct Started {
    std::unique_ptr<WindowRegistry> registry = makeRegistry();
    Form *window = nullptr;
    PictureCanvas *canvas = nullptr;
    Timer *timer = nullptr;

    explicit Started(const Case &c)
    {
        registry->onQuit = [] {};
        window = registry->show(WindowRegistry::moduleName(c.module));
        canvas = &window->findChild<PictureWidget *>()->canvas();
        canvas->setDevicePixelRatio(c.dpr);
        canvas->setLineWidth(c.lineWidth);
        c.prepare(window);
        timer = window->findChild<Timer *>(QStringLiteral("Timer1"));
        timer->fire();
    }
};

} // namespace sinuet::heavy
