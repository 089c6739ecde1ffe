// The lesson file: what is written reads back the same, byte for byte when
// written again; a file that is not a lesson of this version says what is wrong
// and where.

#include "core/Lesson.h"

#include <QJsonValue>
#include <QString>

#include <string>

#include <gtest/gtest.h>

namespace sinuet {
namespace {

using namespace Qt::StringLiterals;

Lesson sample()
{
    Lesson l;
    l.module = 2;
    l.title = {{u"ca"_s, u"Polarització circular"_s}, {u"en"_s, u"Circular polarisation"_s}};
    l.note = {{u"ca"_s, u"Observa el segon polaritzador.\nQuè hi passa?"_s}};
    l.controls = {{u"txtA(1)"_s, QJsonValue(u"1.5"_s)},
                  {u"optVertical(1)"_s, QJsonValue(true)},
                  {u"lstOpcions"_s, QJsonValue(4)},
                  {u"mnuGraella"_s, QJsonValue(false)}};
    l.probes = {4000, 12000.5};
    l.frontViews = {1};
    l.time = 2.5;
    l.running = true;
    return l;
}

TEST(Lesson, WhatIsWrittenReadsBackTheSameAndWritesTheSameBytes)
{
    const QByteArray bytes = writeLesson(sample());
    const LessonRead read = readLesson(bytes);
    ASSERT_TRUE(read.lesson) << read.error.shown().toStdString();
    const Lesson &l = *read.lesson;
    EXPECT_EQ(l.module, 2);
    EXPECT_EQ(l.title, sample().title);
    EXPECT_EQ(l.note, sample().note);
    EXPECT_EQ(l.controls, sample().controls);
    EXPECT_EQ(l.probes, sample().probes);
    EXPECT_EQ(l.frontViews, sample().frontViews);
    EXPECT_EQ(l.time, 2.5);
    EXPECT_TRUE(l.running);
    EXPECT_EQ(writeLesson(l), bytes);
    // Readable: indented, the format named first among its keys' neighbours.
    EXPECT_TRUE(bytes.contains("\n    \"format\": \"sinuet-lesson\",\n"));
    EXPECT_TRUE(bytes.contains("\"version\": \"1.0\""));

    // The least a lesson holds; the rest takes the module's defaults.
    const LessonRead least =
        readLesson(R"({"format": "sinuet-lesson", "version": "1.0", "module": 3, "later": {"x": [1]}})");
    ASSERT_TRUE(least.lesson) << least.error.shown().toStdString();
    EXPECT_EQ(least.lesson->module, 3);
    EXPECT_TRUE(least.lesson->controls.isEmpty());
    EXPECT_FALSE(least.lesson->time);
    // A later minor version of the format is read; its new keys are left.
    EXPECT_TRUE(readLesson(R"({"format": "sinuet-lesson", "version": "1.7", "module": 1, "colour": "red"})").lesson);
    // A byte-order mark before it, as some editors write.
    EXPECT_TRUE(readLesson("\xEF\xBB\xBF" + writeLesson(sample())).lesson);
}

TEST(Lesson, AFileThatIsNotALessonOfThisVersionSaysWhatAndWhere)
{
    const auto lesson = [](const char *rest) {
        return QByteArray(R"({"format": "sinuet-lesson", "version": "1.0", )") + rest + '}';
    };
    const struct {
        QByteArray bytes;
        const char16_t *says;
    } cases[] = {
        {"", u"no és un fitxer JSON vàlid"},
        {"<html></html>", u"no és un fitxer JSON vàlid (error al caràcter 1)"},
        {"[1, 2]", u"no és una lliçó de Sinuet"},
        {R"({"module": 1})", u"«format» no és \"sinuet-lesson\""},
        {R"({"format": "sinuet-lesson", "module": 1})", u"«version» ha de ser un text com \"1.0\""},
        {R"({"format": "sinuet-lesson", "version": 1, "module": 1})", u"«version» ha de ser"},
        {R"({"format": "sinuet-lesson", "version": "2.0", "module": 1})", u"versió més nova del format (2.0)"},
        {lesson(R"("module": 5)"), u"«module» ha de ser el número d'un mòdul"},
        {lesson(R"("module": "1")"), u"«module» ha de ser"},
        {lesson(R"("module": 1.5)"), u"«module» ha de ser"},
        {lesson(R"("module": 1, "controls": [])"), u"«controls» ha de ser un objecte"},
        {lesson(R"("module": 1, "controls": {"txtA": [1]})"), u"«controls.txtA» ha de ser un text, cert o fals"},
        {lesson(R"("module": 1, "controls": {"txtA": 1.5})"), u"«controls.txtA» ha de ser"},
        {lesson(R"("module": 1, "controls": {"": "1"})"), u"un control sense un nom vàlid"},
        {lesson(R"("module": 1, "probes": [1, 2, 3, 4])"), u"«probes» té més de 3 sondes"},
        {lesson(R"("module": 1, "probes": [1, "x"])"),
         u"«probes[1]» ha de ser un nombre entre -1000000000 i 1000000000"},
        {lesson(R"("module": 1, "probes": {"a": 1})"), u"«probes» ha de ser una llista"},
        {lesson(R"("module": 2, "frontViews": [0, 0])"), u"«frontViews[1]» ha de ser 0 o 1"},
        {lesson(R"("module": 1, "time": -1)"), u"«time» ha de ser un temps entre 0 i 3600, en les unitats del mòdul"},
        {lesson(R"("module": 1, "time": 1e300)"), u"«time» ha de ser"},
        {lesson(R"("module": 1, "time": 1, "running": "yes")"), u"«running» ha de ser cert o fals"},
        {lesson(R"("module": 1, "title": "Ones")"), u"«title» ha de ser un objecte amb un text per llengua"},
        {lesson(R"("module": 1, "note": {"ca": 3})"), u"«note.ca» ha de ser un text"},
        {QByteArray(Lesson::largestFile + 1, ' '), u"massa gran"},
    };
    for (const auto &c : cases) {
        const LessonRead read = readLesson(c.bytes);
        EXPECT_FALSE(read.lesson) << c.bytes.left(80).toStdString();
        EXPECT_TRUE(read.error.shown().contains(QString::fromUtf16(c.says)))
            << c.bytes.left(80).toStdString() << " says: " << read.error.shown().toStdString();
    }
}

TEST(Lesson, TheTitleAndNoteInTheLanguageShownElseCatalanElseAny)
{
    const QMap<QString, QString> texts = {{u"ca"_s, u"Ones"_s}, {u"es"_s, u"Ondas"_s}};
    EXPECT_EQ(Lesson::inLanguage(texts, u"es"_s), u"Ondas");
    EXPECT_EQ(Lesson::inLanguage(texts, u"en"_s), u"Ones");
    EXPECT_EQ(Lesson::inLanguage({{u"en"_s, u"Waves"_s}}, u"es"_s), u"Waves");
    EXPECT_EQ(Lesson::inLanguage({}, u"ca"_s), QString());
}

} // namespace
} // namespace sinuet
