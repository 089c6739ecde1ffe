// Every editable text box of every module window the program registers, set to
// extreme values; the window started and run, then run again under each of its
// options: every drawn value finite or clipped, every tick of a bounded size, and
// the pictures rasterised without a fault. A new module joins by registering.
#include "app/Windows.h"
#include "kit/Form.h"
#include "kit/TextBox.h"
#include "kit/Timer.h"
#include "module1/frmOnes1.h"
#include "render/PictureWidget.h"
#include "shell/RunControl.h"
#include "shell/WindowRegistry.h"
#include "support/TestSupport.h"

#include <QAction>
#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

#include <cmath>

namespace sinuet {
namespace {

// Beyond every range, and each window's limits with one past them.
const char *const extremes[] = {
    "nan",  "inf",    "-inf", "0",   "-0",  "1e-320", "1e38", "1e308", "-1e308", "1e39", "-1e39", "32768",
    "1e-9",                                        // raised or refused by every window
    "0.5",  "0.4",    "5",    "5.1",               // Module 1: shortest wavelength, highest frequency
    "3000", "3000.5", "20",   "21",  "500", "499", // Module 2: amplitude, angular frequency, wavelength
};

void expectDrawable(const std::vector<DrawOp> &ops, const std::string &where)
{
    // The heaviest tick of any window makes some 95 000 calls.
    ASSERT_LE(ops.size(), 100'000u) << where;
    for (const DrawOp &op : ops) {
        if (op.clipped)
            continue;
        for (double v : {op.x1, op.y1, op.x2, op.y2, op.r})
            ASSERT_TRUE(std::isfinite(v) && std::fabs(v) <= Canvas::coordinateLimit) << where << " value " << v;
    }
}

// Starts the window and runs it for a number of ticks, checking every picture.
void runFor(Form *w, int ticks, const std::string &where)
{
    w->findChild<QPushButton *>(QStringLiteral("cmdComença"))->click();
    PictureCanvas &canvas = w->findChild<PictureWidget *>()->canvas();
    for (int tick = 1; tick <= ticks; ++tick) {
        Timer::tickAll();
        expectDrawable(canvas.ops(), where + " tick " + std::to_string(tick));
        if (::testing::Test::HasFatalFailure())
            return;
        if (tick % 100 == 0)
            canvas.image(); // and into pixels
    }
}

class Extremes : public ::testing::TestWithParam<const char *> {
protected:
    testing::Messages messages;
};

TEST_P(Extremes, EveryBoxOfEveryModuleWindow)
{
    const QString text = QString::fromUtf8(GetParam());
    const QStringList modules = makeRegistry()->moduleNames();
    QStringList finelyRasterised;
    ASSERT_FALSE(modules.isEmpty());
    for (const QString &name : modules) {
        // The boxes a user can type into, as the window loads.
        QStringList boxes;
        {
            auto registry = makeRegistry();
            for (TextBox *box : registry->show(name)->findChildren<TextBox *>())
                if (!box->isReadOnly() && !box->objectName().isEmpty())
                    boxes << box->objectName();
        }
        for (const QString &boxName : boxes) {
            auto registry = makeRegistry();
            registry->onQuit = [] {};
            Form *w = registry->show(name);
            auto *box = w->findChild<TextBox *>(boxName);
            // Every view option that adds to the picture on (the grid). The fine
            // trace only puts more points of the same curve between the samples, at
            // several times a tick's cost: it gets a short run of its own below.
            // It is one choice for every window: off here, whatever the last left.
            auto *fineTrace = w->findChild<QAction *>(QStringLiteral("actTraçFi"));
            if (fineTrace && fineTrace->isChecked())
                fineTrace->trigger();
            for (QAction *item : w->findChildren<QAction *>())
                if (item->isCheckable() && !item->isChecked() && item->isEnabled() && item != fineTrace)
                    item->trigger();
            const std::string where = name.toStdString() + " " + boxName.toStdString() + "=" + GetParam();
            if (box->isVisibleTo(w)) {
                box->setText(text);
                runFor(w, 1000, where);
            } else {
                // A box shown by a menu item (a prompt): typed into after each item.
                for (QAction *item : w->findChildren<QAction *>()) {
                    if (item->objectName().isEmpty() || !item->isEnabled() || item == fineTrace)
                        continue;
                    item->trigger();
                    if (!box->isVisibleTo(w))
                        continue;
                    box->setText(text);
                    runFor(w, 50, where + " after " + item->objectName().toStdString());
                    if (HasFatalFailure())
                        return;
                }
            }
            if (HasFatalFailure())
                return;
            // The same values under each option of the window.
            for (QRadioButton *option : w->findChildren<QRadioButton *>()) {
                if (!option->isEnabled() || !option->isVisibleTo(w))
                    continue;
                option->click();
                runFor(w, 30, where + " with " + option->objectName().toStdString());
                if (HasFatalFailure())
                    return;
            }
            if (fineTrace && fineTrace->isEnabled()) {
                fineTrace->trigger();
                runFor(w, 5, where + " finely traced");
                if (HasFatalFailure())
                    return;
                // Its runs of strokes into pixels, once a window for each value.
                if (!finelyRasterised.contains(name)) {
                    finelyRasterised << name;
                    w->findChild<PictureWidget *>()->canvas().image();
                }
                fineTrace->trigger();
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Values, Extremes, ::testing::ValuesIn(extremes),
                         [](const ::testing::TestParamInfo<const char *> &info) {
                             return "value_" + std::to_string(info.index);
                         });

// Module 1's heaviest pictures, mechanical and electromagnetic: the most points
// with the densest wave, some thirty to a hundred thousand calls a tick.
TEST(Module1Extremes, MostPointsDensestWave)
{
    testing::Messages messages;
    auto registry = makeRegistry();
    auto *w = static_cast<frmOnes1 *>(registry->show(WindowRegistry::moduleName(1)));
    for (bool em : {false, true}) {
        if (em)
            w->optem->click();
        w->txtL->setText(QStringLiteral("0.5"));
        w->txtF->setText(QStringLiteral("5"));
        w->mnuNPunts->trigger();
        w->txtRespostes->setText(QStringLiteral("31589"));
        w->run().cmdComença_Click();
        for (int tick = 1; tick <= 50; ++tick) {
            Timer::tickAll();
            expectDrawable(w->picture().canvas().ops(), em ? "em" : "mechanical");
        }
        w->picture().canvas().image();
    }
}

} // namespace
} // namespace sinuet
