// Every numeric box of each window set to extreme values, the window started and
// run for a thousand ticks: every drawn value finite or clipped, every tick of a
// bounded size, and the pictures rasterised without a fault.
#include "module1/frmOnes1.h"
#include "platform/PictureWidget.h"
#include "platform/TextBox.h"
#include "platform/Timer.h"
#include "shell/ModuleFrame.h"
#include "shell/WindowRegistry.h"
#include "support/TestSupport.h"

#include <QAction>
#include <QRadioButton>

#include <gtest/gtest.h>

#include <cmath>

namespace sinuet {
namespace {

const char *const extremes[] = {
    "nan", "inf", "-inf", "0", "-0", "1e-320", "1e38", "1e308", "-1e308", "1e39",
    "0.5",  // the shortest wavelength accepted
    "5",    // the highest frequency accepted
    "1e-9", // a wavelength raised to 0.5 by the start
};

enum class Box { A, F, L, Pulses, Points, Size };
const char *boxName(Box b)
{
    switch (b) {
    case Box::A: return "txtA";
    case Box::F: return "txtF";
    case Box::L: return "txtL";
    case Box::Pulses: return "txtNPolsos";
    case Box::Points: return "points";
    case Box::Size: return "size";
    }
    return "";
}

struct Case {
    Box box;
    const char *text;
    bool em;
};

void PrintTo(const Case &c, std::ostream *os)
{
    *os << boxName(c.box) << "=" << c.text << (c.em ? " (electromagnetic)" : "");
}

class Module1Extremes : public ::testing::TestWithParam<Case> {
protected:
    testing::Messages messages;
    WindowRegistry registry;
};

void expectDrawable(const std::vector<DrawOp> &ops, const std::string &where)
{
    // The heaviest tick makes some 95 000 calls.
    ASSERT_LE(ops.size(), 100'000u) << where;
    for (const DrawOp &op : ops) {
        if (op.clipped)
            continue;
        for (double v : {op.x1, op.y1, op.x2, op.y2, op.r})
            ASSERT_TRUE(std::isfinite(v) && std::fabs(v) <= Canvas::coordinateLimit) << where << " value " << v;
    }
}

TEST_P(Module1Extremes, RunsAThousandTicks)
{
    const Case c = GetParam();
    registry.add(WindowRegistry::moduleName(1), [](WindowRegistry &r) { return new frmOnes1(r); });
    auto *w = static_cast<frmOnes1 *>(registry.show(WindowRegistry::moduleName(1)));
    const QString text = QString::fromUtf8(c.text);
    if (c.em)
        w->optem->click();
    // The densest zig-zag: the shortest wavelength at the highest frequency.
    w->txtL->setText(QStringLiteral("0.5"));
    w->txtF->setText(QStringLiteral("5"));
    w->mnuGraella->trigger();
    switch (c.box) {
    case Box::A: w->txtA->setText(text); break;
    case Box::F: w->txtF->setText(text); break;
    case Box::L: w->txtL->setText(text); break;
    case Box::Pulses:
        w->optPolsos->setChecked(true);
        w->txtNPolsos->setText(text);
        break;
    case Box::Points:
        w->mnuNPunts->trigger();
        w->txtRespostes->setText(text);
        break;
    case Box::Size:
        w->mnuMida->trigger();
        w->txtRespostes->setText(text);
        break;
    }
    w->frame().cmdComença_Click();
    const std::string where = std::string(boxName(c.box)) + "=" + c.text + (c.em ? " em" : "");
    for (int tick = 1; tick <= 1000; ++tick) {
        Timer::tickAll();
        expectDrawable(w->picture().canvas().ops(), where + " tick " + std::to_string(tick));
        if (tick % 100 == 0)
            w->picture().canvas().image(); // and into pixels
    }
    EXPECT_TRUE(std::isfinite(w->A) && std::isfinite(w->Omega) && std::isfinite(w->K) && std::isfinite(w->FaseMax))
        << where;
}

std::vector<Case> allCases()
{
    std::vector<Case> out;
    for (Box b : {Box::A, Box::F, Box::L, Box::Pulses, Box::Points, Box::Size})
        for (const char *t : extremes)
            for (bool em : {false, true})
                out.push_back({b, t, em});
    return out;
}

INSTANTIATE_TEST_SUITE_P(AllBoxes, Module1Extremes, ::testing::ValuesIn(allCases()),
                         [](const ::testing::TestParamInfo<Case> &info) {
                             std::string name = std::string(boxName(info.param.box)) + "_" + std::to_string(info.index)
                                 + (info.param.em ? "_em" : "");
                             return name;
                         });

// The most points with the densest wave, mechanical and electromagnetic: fewer
// ticks, each some thirty to a hundred thousand calls.
TEST(Module1Extremes, MostPointsDensestWave)
{
    testing::Messages messages;
    WindowRegistry registry;
    registry.add(WindowRegistry::moduleName(1), [](WindowRegistry &r) { return new frmOnes1(r); });
    auto *w = static_cast<frmOnes1 *>(registry.show(WindowRegistry::moduleName(1)));
    for (bool em : {false, true}) {
        if (em)
            w->optem->click();
        w->txtL->setText(QStringLiteral("0.5"));
        w->txtF->setText(QStringLiteral("5"));
        w->mnuNPunts->trigger();
        w->txtRespostes->setText(QStringLiteral("31589"));
        w->frame().cmdComença_Click();
        for (int tick = 1; tick <= 50; ++tick) {
            Timer::tickAll();
            expectDrawable(w->picture().canvas().ops(), em ? "em" : "mechanical");
        }
        w->picture().canvas().image();
    }
}

} // namespace
} // namespace sinuet
