#include "app/Windows.h"
#include "automation/ScriptRunner.h"
#include "shell/Application.h"
#include "shell/WindowRegistry.h"
#include "support/TestSupport.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

namespace sinuet {
namespace {

class Script : public ::testing::Test {
protected:
    void SetUp() override
    {
        registry = makeRegistry();
        registry->show(WindowRegistry::principal);
        runner = std::make_unique<ScriptRunner>(*registry, [this](const QString &line) { out << line; });
    }

    // Runs the lines and returns the JSON objects they printed.
    QList<QJsonObject> run(const QStringList &lines)
    {
        out.clear();
        for (int k = 0; k < lines.size(); ++k)
            if (!runner->runLine(lines[k], k + 1))
                break;
        QList<QJsonObject> objects;
        for (const QString &line : out) {
            const QJsonDocument doc = QJsonDocument::fromJson(line.toUtf8());
            EXPECT_TRUE(doc.isObject()) << line.toStdString();
            objects << doc.object();
        }
        return objects;
    }

    testing::LocaleScope locale{testing::pointLocale()};
    std::unique_ptr<WindowRegistry> registry;
    std::unique_ptr<ScriptRunner> runner;
    QStringList out;
};

TEST_F(Script, DrivesAWindowAndReportsItsState)
{
    const auto r = run({
        QStringLiteral("# comments and blank lines are skipped"),
        QString(),
        QStringLiteral("click cmd(1)"),
        QStringLiteral("active"),
        QStringLiteral("set txtF 7"),
        QStringLiteral("click cmdComença"),
        QStringLiteral("tick 3"),
        QStringLiteral("get txtTemps"),
        QStringLiteral("get txtF"),
        QStringLiteral("get optmecanica"),
        QStringLiteral("get mnuGraella"),
        QStringLiteral("value frmOnes1 EsEM"),
        QStringLiteral("value frmOnes1 Omega"),
    });
    ASSERT_EQ(r.size(), 11);
    EXPECT_EQ(r[0][QStringLiteral("ok")].toString(), u"click");
    EXPECT_EQ(r[1][QStringLiteral("active")].toString(), u"frmOnes1");
    EXPECT_EQ(r[5][QStringLiteral("text")].toString(), u"0.3s");
    EXPECT_EQ(r[6][QStringLiteral("text")].toString(), u"5");
    EXPECT_EQ(r[7][QStringLiteral("value")].toBool(), true);
    EXPECT_EQ(r[8][QStringLiteral("checked")].toBool(), false);
    EXPECT_EQ(r[8][QStringLiteral("caption")].toString(), u"&Graella");
    EXPECT_EQ(r[9][QStringLiteral("value")].toDouble(), 0);
    EXPECT_NEAR(r[10][QStringLiteral("value")].toDouble(), 31.4159, 1e-3);
    EXPECT_FALSE(runner->failed());
}

TEST_F(Script, ErrorsNameTheLineAndTheRunGoesOn)
{
    const auto r = run({
        QStringLiteral("click cmd(2)"),      // disabled
        QStringLiteral("frobnicate"),        // unknown command
        QStringLiteral("click nothing"),     // unknown control
        QStringLiteral("click cmd(1)"),
        QStringLiteral("set txtDist 3"),     // hidden
        QStringLiteral("tick -1"),
        QStringLiteral("value frmOnes1 Nope"),
        QStringLiteral("value frmOnes3 Temps"), // not loaded
        QStringLiteral("mouse sideways 1 2"),
        QStringLiteral("show frmOnes1"),
    });
    ASSERT_EQ(r.size(), 10);
    const int errorLines[] = {1, 2, 3, 5, 6, 7, 8, 9};
    int e = 0;
    for (const auto &o : r) {
        if (o.contains(QStringLiteral("error"))) {
            ASSERT_LT(e, 8);
            EXPECT_EQ(o[QStringLiteral("line")].toInt(), errorLines[e++]);
        }
    }
    EXPECT_EQ(e, 8);
    EXPECT_TRUE(runner->failed());
    EXPECT_TRUE(r[0][QStringLiteral("error")].toString().contains(QStringLiteral("disabled")));
    EXPECT_TRUE(r[4][QStringLiteral("error")].toString().contains(QStringLiteral("hidden")));
}

TEST_F(Script, MessagesAreReportedAndTextsTakeEscapes)
{
    const auto r = run({
        QStringLiteral("click cmd(1)"),
        QStringLiteral("set txtL 0\\\\1\\t"),
        QStringLiteral("get txtL"),
        QStringLiteral("click cmdComença"),
        QStringLiteral("click mnuUnitats"),
    });
    EXPECT_EQ(r[2][QStringLiteral("text")].toString(), u"0\\1\t");
    EXPECT_EQ(r[3][QStringLiteral("message")].toString(),
              u"la longitud d'ona ha de tenir un valor numèric superior a 0.5 ");
    EXPECT_EQ(r[5][QStringLiteral("message")].toString().count(u'\r'), 2);
}

TEST_F(Script, TypesKeyByKeyAndPressesKeys)
{
    const auto r = run({
        QStringLiteral("click cmd(1)"),
        QStringLiteral("click mnuNPunts"),
        QStringLiteral("type txtRespostes 8ж0"),
        QStringLiteral("value frmOnes1 NPunts"),
        QStringLiteral("type txtA 2"),
        QStringLiteral("key txtA Enter"),
        QStringLiteral("value frmOnes1 A"),
        QStringLiteral("key txtA 27"),
        QStringLiteral("get cmdComença"),
        QStringLiteral("type txtNPolsos 𝟙ж"),
        QStringLiteral("get txtNPolsos"),
    });
    EXPECT_EQ(r[10][QStringLiteral("text")].toString(), u"𝟙ж"); // a pair stays whole
    EXPECT_EQ(r[3][QStringLiteral("value")].toInt(), 8); // "8ж" and "8ж0" are not numbers
    EXPECT_EQ(r[6][QStringLiteral("value")].toDouble(), 2000);
    EXPECT_EQ(r[8][QStringLiteral("caption")].toString(), u"Comença");
    EXPECT_FALSE(runner->failed());
}

TEST_F(Script, OpsListThePictureSinceTheLastCls)
{
    const auto r = run({
        QStringLiteral("click cmd(1)"),
        QStringLiteral("click mnuMesurar"),
        QStringLiteral("mouse down 1000 5000"),
        QStringLiteral("mouse move 1500 5500"),
        QStringLiteral("mouse up 2000 6000"),
        QStringLiteral("get txtDist"),
        QStringLiteral("ops"),
    });
    ASSERT_EQ(r.size(), 8);
    EXPECT_EQ(r[5][QStringLiteral("text")].toString(), u"Distància=1.41 m");
    EXPECT_EQ(r[6][QStringLiteral("op")].toString(), u"line");
    EXPECT_NEAR(r[6][QStringLiteral("x1")].toDouble(), 1000, 1e-3);
    EXPECT_NEAR(r[6][QStringLiteral("y2")].toDouble(), 5500, 1e-3);
    EXPECT_EQ(r[6][QStringLiteral("color")].toInt(), 0);
    EXPECT_NEAR(r[7][QStringLiteral("x2")].toDouble(), 2000, 1e-3);
}

TEST_F(Script, AWindowWithoutAPictureSaysSo)
{
    // The main menu's widgets are not pictures, whatever their class derives from.
    const auto r = run({QStringLiteral("ops"), QStringLiteral("mouse down 1 1")});
    ASSERT_EQ(r.size(), 2);
    EXPECT_EQ(r[0][QStringLiteral("error")].toString(), u"the active window has no picture");
    EXPECT_EQ(r[1][QStringLiteral("error")].toString(), u"the active window has no picture");
}

TEST_F(Script, EndsWhenTheProgramEnds)
{
    const auto r = run({
        QStringLiteral("click cmdSortir"),
        QStringLiteral("active"),
    });
    ASSERT_EQ(r.size(), 2);
    EXPECT_TRUE(r[1][QStringLiteral("ended")].toBool());
    EXPECT_TRUE(runner->ended());
}

} // namespace
} // namespace sinuet
