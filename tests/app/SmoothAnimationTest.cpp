#include "core/Canvas.h"
#include "module1/frmOnes1.h"
#include "module2/frmOnes2.h"
#include "module3/frmOnes3.h"
#include "module4/frmOnes4.h"
#include "shell/ClassroomTools.h"
#include "shell/Settings.h"
#include "support/ModuleWindowTest.h"

#include <QAction>

#include <QLineEdit>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iterator>

namespace sinuet {
namespace {

// The largest distance between the coordinates of two pictures of the same calls;
// infinite when the calls differ in number or kind.
double largestDifference(const std::vector<DrawOp> &a, const std::vector<DrawOp> &b)
{
    if (a.size() != b.size())
        return HUGE_VAL;
    double d = 0;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (a[i].kind != b[i].kind || a[i].colour != b[i].colour || a[i].fill != b[i].fill)
            return HUGE_VAL;
        for (double diff :
             {a[i].x1 - b[i].x1, a[i].y1 - b[i].y1, a[i].x2 - b[i].x2, a[i].y2 - b[i].y2, a[i].r - b[i].r})
            d = std::max(d, std::fabs(diff));
    }
    return d;
}

// Every window-level value, as text.
QStringList allValues(const Form &w)
{
    QStringList out;
    for (const QString &name : w.values().names())
        out << name + u'=' + w.windowValue(name).toString();
    return out;
}

template <class M>
class SmoothAnimation : public testing::ModuleWindowTest<typename M::Window, M::number> {};

using Modules = ::testing::Types<testing::Module<frmOnes1, 1>, testing::Module<frmOnes2, 2>,
                                 testing::Module<frmOnes3, 3>, testing::Module<frmOnes4, 4>>;
TYPED_TEST_SUITE(SmoothAnimation, Modules);

// A frame half a step after the tick at T is the picture of a tick at T + step / 2,
// reached here by stepping once from T − step / 2; the frame changes no value and
// pausing puts the tick's own picture back.
TYPED_TEST(SmoothAnimation, AFrameIsTheTickOfItsTimeAndChangesNothing)
{
    auto *w = this->w;
    RunControl &run = w->run();
    this->start();
    this->tick(3);
    const std::vector<DrawOp> tickOps = this->ops();
    const QStringList values = allValues(*w);
    const QString readOut = run.txtTemps->text();
    const float T = w->Temps;

    ASSERT_TRUE(run.drawInBetween(0.0));
    EXPECT_EQ(largestDifference(this->ops(), tickOps), 0.0);
    ASSERT_TRUE(run.drawInBetween(0.5));
    const std::vector<DrawOp> frameOps = this->ops();
    EXPECT_GT(largestDifference(frameOps, tickOps), 0.0); // the wave moved
    EXPECT_EQ(allValues(*w), values);
    EXPECT_EQ(run.txtTemps->text(), readOut);
    EXPECT_TRUE(this->messages.list.isEmpty());

    this->pause();
    EXPECT_EQ(largestDifference(this->ops(), tickOps), 0.0);
    EXPECT_EQ(allValues(*w), values);

    w->Temps = float(double(T) - 0.05);
    run.stepOnce();
    EXPECT_NEAR(w->Temps, double(T) + 0.05, 1e-6);
    EXPECT_LE(largestDifference(this->ops(), frameOps), 0.5);
}

std::vector<DrawOp> circlesOf(const std::vector<DrawOp> &ops)
{
    std::vector<DrawOp> out;
    std::copy_if(ops.begin(), ops.end(), std::back_inserter(out),
                 [](const DrawOp &op) { return op.kind == DrawOp::Kind::Circle; });
    return out;
}

// "Traç fi" (off where the choices are kept in memory, as in a script): turned on
// in one window it draws the wave finely there at once, paused, and in every
// frame and tick after; the particles and every value stay as they were, and
// turned off the picture is the designed one again, call for call. Module 1 draws
// particles only and does not offer it.
TYPED_TEST(SmoothAnimation, AFineTraceRedrawsTheWaveAtOnceAndOffGivesTheDesignAgain)
{
    auto *w = this->w;
    ClassroomTools &tools = w->run().classroom();
    if (TypeParam::number == 1) {
        EXPECT_EQ(tools.actTraçFi, nullptr);
        return;
    }
    ASSERT_NE(tools.actTraçFi, nullptr);
    EXPECT_FALSE(tools.actTraçFi->isChecked());
    EXPECT_EQ(tools.fineStep(1000), 0.0);
    this->start();
    this->tick(3);
    this->pause();
    const std::vector<DrawOp> designed = this->ops();
    const QStringList values = allValues(*w);

    tools.actTraçFi->trigger();
    EXPECT_TRUE(Settings::instance().fineTrace());
    const PictureCanvas &canvas = w->picture().canvas();
    EXPECT_DOUBLE_EQ(tools.fineStep(1000), 15.0 / (canvas.xTwipsPerUnit() * canvas.devicePixelRatio()));
    const std::vector<DrawOp> fine = this->ops();
    EXPECT_GT(fine.size(), 3 * designed.size());
    EXPECT_EQ(largestDifference(circlesOf(fine), circlesOf(designed)), 0.0);
    EXPECT_EQ(allValues(*w), values);
    tools.actTraçFi->trigger();
    EXPECT_FALSE(Settings::instance().fineTrace());
    EXPECT_EQ(largestDifference(this->ops(), designed), 0.0);

    tools.actTraçFi->trigger();
    this->start();
    this->tick();
    EXPECT_GT(this->ops().size(), 3 * designed.size());
    ASSERT_TRUE(w->run().drawInBetween(0.5));
    EXPECT_GT(this->ops().size(), 3 * designed.size());
    tools.actTraçFi->trigger();
    EXPECT_EQ(this->ops().size(), designed.size());
}

} // namespace
} // namespace sinuet
