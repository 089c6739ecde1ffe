#include "kit/TextBox.h"
#include "module3/frmOnes3.h"
#include "module4/frmOnes4.h"
#include "shell/ProbeChart.h"
#include "shell/Probes.h"
#include "support/ModuleWindowTest.h"

#include <QAction>
#include <QMenu>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace sinuet {
namespace {

// The probes' chart on the picture of Module 3 or 4, on whatever screen the test
// runs on (it runs again on the design's screen and a full-HD one): clear of every
// control and of every place the wave was drawn over a whole period, with three
// probes across the picture.
template <class Window, int module>
class ChartPlace : public testing::ModuleWindowTest<Window, module> {
protected:
    // After `prepare` (an option, an example), three probes and two seconds of
    // the wave (a whole period of every case here): the chart's place checked
    // against what was drawn.
    // `crowded`: the wave and the controls leave no room at this size; the chart
    // may then stand over controls, below the wave.
    void check(const char *what, bool crowded = false)
    {
        SCOPED_TRACE(what);
        auto *w = this->w;
        PictureWidget &picture = w->picture();
        ProbeSet &probes = *w->run().probes();
        probes.clear();
        for (double f : {0.2, 0.5, 0.85})
            ASSERT_TRUE(probes.add(double(w->Amplada) * f));
        if (!this->running())
            this->start();
        const PictureCanvas &canvas = picture.canvas();
        double top = HUGE_VAL, bottom = -HUGE_VAL;
        for (int k = 0; k < 21; ++k) {
            this->tick();
            for (const DrawOp &op : this->ops()) {
                if (op.kind == DrawOp::Kind::Circle) {
                    top = std::min(top, op.y1 - std::abs(op.r));
                    bottom = std::max(bottom, op.y1 + std::abs(op.r));
                } else if (op.kind == DrawOp::Kind::Line) {
                    top = std::min({top, op.y1, op.y2});
                    bottom = std::max({bottom, op.y1, op.y2});
                }
            }
        }
        const double perUnit = canvas.yTwipsPerUnit() / 15.0;
        const QRect wave(0, int(std::floor(top * perUnit)), picture.width(),
                         int(std::ceil((bottom - top) * perUnit)) + 1);

        auto *chart = picture.findChild<QWidget *>(QStringLiteral("frmSonda"), Qt::FindDirectChildrenOnly);
        ASSERT_NE(chart, nullptr);
        ASSERT_TRUE(chart->isVisible());
        ASSERT_EQ(chart->parentWidget(), &picture);
        const QRect place = chart->geometry();
        EXPECT_TRUE(picture.rect().contains(place)) << place.x() << ' ' << place.y();
        EXPECT_FALSE(place.intersects(wave))
            << "chart " << place.x() << "," << place.y() << " " << place.width() << "x" << place.height() << " in "
            << picture.width() << " " << place.y() << " to " << place.bottom() << ", wave " << wave.y() << " to "
            << wave.bottom() << " of " << picture.height();
        for (QWidget *c : picture.findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
            if (c == chart || c->isHidden() || c->objectName() == u"sonda")
                continue;
            if (crowded && place.intersects(c->geometry()))
                EXPECT_GT(place.top(), wave.bottom()) << c->objectName().toStdString();
            else
                EXPECT_FALSE(place.intersects(c->geometry())) << c->objectName().toStdString();
        }
        // Not smaller than it must be: at least six tenths of its size in height.
        EXPECT_GE(place.height(), chart->sizeHint().height() * 6 / 10);
    }
};

class ChartPlace3 : public ChartPlace<frmOnes3, 3> {};
class ChartPlace4 : public ChartPlace<frmOnes4, 4> {};

TEST_F(ChartPlace3, ClearOfTheWaveAndTheControlsInEveryExampleAndWithSixRows)
{
    check("as it loads");
    for (const char *item :
         {"mnuconstructiva", "mnudestructiva", "mnuquasidestr", "mnubatements", "mnuexemple1", "mnuexemple2"}) {
        auto *a = w->findChild<QAction *>(QString::fromUtf8(item));
        ASSERT_NE(a, nullptr) << item;
        a->trigger();
        check(item);
    }
    // Six rows of parameters along the foot, each at the largest amplitude.
    this->stop();
    w->txtNComponents->setText(QStringLiteral("6"));
    for (int c = 0; c < 6; ++c)
        w->txtA(c)->setText(QStringLiteral("300"));
    check("six rows");
}

TEST_F(ChartPlace4, ClearOfTheWaveAndTheControlsInEveryOption)
{
    for (const char *item : {"mnusense", "mnuRT", "mnuabsorció"}) {
        this->stop();
        auto *a = w->findChild<QAction *>(QString::fromUtf8(item));
        ASSERT_NE(a, nullptr) << item;
        a->trigger();
        check(item);
        // The largest amplitude, reflected the most: the wave takes the middle
        // of the picture and the chart goes below it, over controls if it must
        // on a small screen.
        this->stop();
        if (std::string(item) == "mnuRT") {
            w->txtRefl1->setText(QStringLiteral("40"));
            w->txtRefl2->setText(QStringLiteral("60"));
        }
        w->txtA->setText(QStringLiteral("1000"));
        check(item, w->picture().height() < 900);
        w->txtA->setText(QStringLiteral("500"));
    }
}

} // namespace
} // namespace sinuet
