/*
 * Reads and writes lesson files as JSON. readLesson checks the bytes in a fixed order (size,
 * byte-order mark, JSON syntax, format name and version, then each known key) and returns at the
 * first problem with a translated message naming the key; the helpers in the anonymous namespace
 * supply the shared checks and message forms. Keys a file leaves out keep the defaults of a fresh
 * Lesson. writeLesson builds the JSON object back from a Lesson, writing optional parts only when
 * they hold something.
 */
#include "Lesson.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>

namespace sinuet {

namespace {

// Every message text in this file is passed through this struct's tr.
struct Words {
    SINUET_TEXTS(Lesson)
};

constexpr qsizetype longestText = 20000;  // a note, in characters
constexpr qsizetype longestValue = 32767; // a box's text: the most a box holds
constexpr qsizetype longestName = 64;     // a control's or a language's name
// Counts of entries are checked before any entry is read, so a file within largestFile still
// cannot fill a map with thousands of keys.
constexpr qsizetype mostControls = 500;
constexpr qsizetype mostLanguages = 50;

// The failed result: no lesson, only the message.
LessonRead refused(const Text &why)
{
    return {std::nullopt, why};
}

// The common message form: the key in guillemets, then what it must be.
Text mustBe(const QString &key, const Text &what)
{
    return Words::tr("«%1» ha de ser %2").arg(key).arg(what);
}

// A name a key may have: printable, not too long.
bool fitName(const QString &name)
{
    // A name is refused when empty, longer than 64 characters, or holding a control or format
    // character such as a tab.
    if (name.isEmpty() || name.size() > longestName)
        return false;
    return std::none_of(name.begin(), name.end(), [](QChar c) {
        return c.category() == QChar::Other_Control || c.category() == QChar::Other_Format;
    });
}

// A whole number within an int's range.
std::optional<int> wholeNumber(const QJsonValue &v)
{
    if (!v.isDouble())
        return std::nullopt;
    const double d = v.toDouble();
    // Fractions, infinities and magnitudes above 2147483647 are refused, so the cast below stays
    // in range; this refuses -2147483648 too.
    if (!std::isfinite(d) || d != std::floor(d) || std::abs(d) > 2147483647.0)
        return std::nullopt;
    return int(d);
}

// A title or a note: a text by language.
bool readTexts(const QJsonObject &root, const QString &key, QMap<QString, QString> &out, Text &error)
{
    const QJsonValue v = root.value(key);
    // An absent key is no error: `out` stays as it was, so the field keeps its default.
    if (v.isUndefined())
        return true;
    if (!v.isObject()) {
        error = mustBe(key, Words::tr("un objecte amb un text per llengua (\"ca\", \"es\", \"en\")"));
        return false;
    }
    const QJsonObject texts = v.toObject();
    if (texts.size() > mostLanguages) {
        error = Words::tr("«%1» té massa llengües").arg(key);
        return false;
    }
    // The first bad entry stops the read; entries already inserted stay in `out`, but the caller
    // then refuses the whole lesson.
    for (auto it = texts.begin(); it != texts.end(); ++it) {
        const QString where = key + u'.' + it.key();
        if (!fitName(it.key())) {
            error = Words::tr("«%1» té una llengua sense un nom vàlid").arg(key);
            return false;
        }
        if (!it.value().isString()) {
            error = mustBe(where, Words::tr("un text"));
            return false;
        }
        if (it.value().toString().size() > longestText) {
            error = Words::tr("«%1» és massa llarg").arg(where);
            return false;
        }
        out.insert(it.key(), it.value().toString());
    }
    return true;
}

} // namespace

// Empty texts count as missing at every step. Example: {"en": "Hi", "es": ""} asked for "es" has
// an empty "es" and no "ca", so the map's key order yields "Hi".
QString Lesson::inLanguage(const QMap<QString, QString> &texts, const QString &language)
{
    if (const auto it = texts.constFind(language); it != texts.constEnd() && !it->isEmpty())
        return *it;
    if (const auto it = texts.constFind(QStringLiteral("ca")); it != texts.constEnd() && !it->isEmpty())
        return *it;
    for (const QString &text : texts)
        if (!text.isEmpty())
            return text;
    return {};
}

LessonRead readLesson(const QByteArray &bytes)
{
    // The size is checked before any parsing.
    if (bytes.size() > Lesson::largestFile)
        return refused(Words::tr("el fitxer és massa gran per ser una lliçó (més d'1 MB)"));
    QByteArray json = bytes;
    if (json.startsWith("\xEF\xBB\xBF"))
        json.remove(0, 3); // a byte-order mark some editors write
    QJsonParseError parse{};
    const QJsonDocument document = QJsonDocument::fromJson(json, &parse);
    if (parse.error != QJsonParseError::NoError)
        return refused(Words::tr("no és un fitxer JSON vàlid (error al caràcter %1)").arg(std::max(1, parse.offset)));
    if (!document.isObject())
        return refused(Words::tr("no és una lliçó de Sinuet: el fitxer no és un objecte JSON"));
    const QJsonObject root = document.object();

    // A missing or non-text "format" reads as an empty string and is refused like a wrong one.
    if (root.value(QStringLiteral("format")).toString() != QLatin1String(Lesson::formatName))
        return refused(
            Words::tr("no és una lliçó de Sinuet: «format» no és \"%1\"").arg(QString::fromLatin1(Lesson::formatName)));
    const QJsonValue version = root.value(QStringLiteral("version"));
    // Static, so it is compiled once. Each part holds 1 to 6 digits, so toInt below cannot
    // overflow: "1.0" and "12.345" match; "1", "1.0.0" and " 1.0" do not.
    static const QRegularExpression versionForm(QStringLiteral("^([0-9]{1,6})\\.([0-9]{1,6})$"));
    const QRegularExpressionMatch match = versionForm.match(version.toString());
    if (!version.isString() || !match.hasMatch())
        return refused(mustBe(QStringLiteral("version"), Words::tr("un text com \"1.0\"")));
    const int major = match.captured(1).toInt();
    // Only the major number is compared: "1.7" opens here, "2.0" is refused as newer and "0.9" as
    // too old.
    if (major > Lesson::majorVersion)
        return refused(
            Words::tr("la lliçó és d'una versió més nova del format (%1): cal un Sinuet més nou per obrir-la")
                .arg(version.toString()));
    if (major < 1)
        return refused(mustBe(QStringLiteral("version"), Words::tr("una versió a partir de \"1.0\"")));

    Lesson lesson;
    // The module must be a whole number from 1 to 4; 2.0 passes, 2.5 and "2" do not.
    const std::optional<int> module = wholeNumber(root.value(QStringLiteral("module")));
    if (!module || *module < 1 || *module > 4)
        return refused(mustBe(QStringLiteral("module"), Words::tr("el número d'un mòdul: 1, 2, 3 o 4")));
    lesson.module = *module;

    Text error;
    if (!readTexts(root, QStringLiteral("title"), lesson.title, error)
        || !readTexts(root, QStringLiteral("note"), lesson.note, error))
        return refused(error);

    // Control names are not matched against any list here: every name that passes fitName is kept
    // with its value.
    if (const QJsonValue controls = root.value(QStringLiteral("controls")); !controls.isUndefined()) {
        if (!controls.isObject())
            return refused(mustBe(QStringLiteral("controls"), Words::tr("un objecte amb el valor de cada control")));
        const QJsonObject values = controls.toObject();
        if (values.size() > mostControls)
            return refused(Words::tr("«controls» té massa controls"));
        for (auto it = values.begin(); it != values.end(); ++it) {
            const QString where = QStringLiteral("controls.") + it.key();
            if (!fitName(it.key()))
                return refused(Words::tr("«controls» té un control sense un nom vàlid"));
            const QJsonValue v = it.value();
            // A value is accepted as a text up to 32767 characters, true or false, or a whole
            // number: "1", true and 3 pass; 2.5, null, arrays and objects are refused.
            if (v.isString()) {
                if (v.toString().size() > longestValue)
                    return refused(Words::tr("«%1» és massa llarg").arg(where));
            } else if (v.isDouble()) {
                if (!wholeNumber(v))
                    return refused(mustBe(where, Words::tr("un text, cert o fals, o un nombre enter")));
            } else if (!v.isBool()) {
                return refused(mustBe(where, Words::tr("un text, cert o fals, o un nombre enter")));
            }
            lesson.controls.insert(it.key(), v);
        }
    }

    if (const QJsonValue probes = root.value(QStringLiteral("probes")); !probes.isUndefined()) {
        if (!probes.isArray())
            return refused(mustBe(QStringLiteral("probes"), Words::tr("una llista de llocs")));
        const QJsonArray places = probes.toArray();
        if (places.size() > Lesson::mostProbes)
            return refused(Words::tr("«probes» té més de %1 sondes").arg(Lesson::mostProbes));
        for (qsizetype k = 0; k < places.size(); ++k) {
            // The NaN default makes a non-number fail the finiteness test as well as isDouble.
            const double x = places.at(k).toDouble(std::nan(""));
            if (!places.at(k).isDouble() || !std::isfinite(x) || std::abs(x) > Lesson::farthestProbe)
                return refused(mustBe(QStringLiteral("probes[%1]").arg(k),
                                      Words::tr("un nombre entre -%1 i %1").arg(qint64(Lesson::farthestProbe))));
            lesson.probes.push_back(x);
        }
    }

    if (const QJsonValue views = root.value(QStringLiteral("frontViews")); !views.isUndefined()) {
        // At most two entries, each 0 or 1 and none twice, so the list is [], [0], [1], [0, 1] or
        // [1, 0].
        if (!views.isArray() || views.toArray().size() > 2)
            return refused(mustBe(QStringLiteral("frontViews"), Words::tr("una llista de polaritzadors (0, 1)")));
        const QJsonArray stations = views.toArray();
        for (qsizetype k = 0; k < stations.size(); ++k) {
            const std::optional<int> station = wholeNumber(stations.at(k));
            if (!station || *station < 0 || *station > 1
                || std::find(lesson.frontViews.begin(), lesson.frontViews.end(), *station) != lesson.frontViews.end())
                return refused(mustBe(QStringLiteral("frontViews[%1]").arg(k), Words::tr("0 o 1, un cop")));
            lesson.frontViews.push_back(*station);
        }
    }

    // A null time is treated like a missing one, leaving `time` empty.
    if (const QJsonValue time = root.value(QStringLiteral("time")); !time.isUndefined() && !time.isNull()) {
        const double t = time.toDouble(std::nan(""));
        if (!time.isDouble() || !std::isfinite(t) || t < 0 || t > Lesson::latestTime)
            return refused(
                mustBe(QStringLiteral("time"),
                       Words::tr("un temps entre 0 i %1, en les unitats del mòdul").arg(qint64(Lesson::latestTime))));
        lesson.time = t;
    }
    // The reader accepts "running" whether or not "time" is present.
    if (const QJsonValue running = root.value(QStringLiteral("running")); !running.isUndefined()) {
        if (!running.isBool())
            return refused(mustBe(QStringLiteral("running"), Words::tr("cert o fals")));
        lesson.running = running.toBool();
    }
    // Success carries an empty error text.
    return {std::move(lesson), {}};
}

// Writes the lesson as indented UTF-8 JSON, the version always as the current "major.minor".
QByteArray writeLesson(const Lesson &lesson)
{
    QJsonObject root;
    root.insert(QStringLiteral("format"), QString::fromLatin1(Lesson::formatName));
    root.insert(QStringLiteral("version"), QStringLiteral("%1.%2").arg(Lesson::majorVersion).arg(Lesson::minorVersion));
    root.insert(QStringLiteral("module"), lesson.module);
    const auto texts = [](const QMap<QString, QString> &byLanguage) {
        QJsonObject o;
        for (auto it = byLanguage.begin(); it != byLanguage.end(); ++it)
            o.insert(it.key(), it.value());
        return o;
    };
    // An empty title or note is left out; reading the file back gives an empty map again.
    if (!lesson.title.isEmpty())
        root.insert(QStringLiteral("title"), texts(lesson.title));
    if (!lesson.note.isEmpty())
        root.insert(QStringLiteral("note"), texts(lesson.note));
    QJsonObject controls;
    for (auto it = lesson.controls.begin(); it != lesson.controls.end(); ++it)
        controls.insert(it.key(), it.value());
    // "controls" is written even when empty, as {}.
    root.insert(QStringLiteral("controls"), controls);
    if (!lesson.probes.empty()) {
        QJsonArray probes;
        for (double x : lesson.probes)
            probes.append(x);
        root.insert(QStringLiteral("probes"), probes);
    }
    if (!lesson.frontViews.empty()) {
        QJsonArray views;
        for (int station : lesson.frontViews)
            views.append(station);
        root.insert(QStringLiteral("frontViews"), views);
    }
    // "running" is written only with a time, so a lesson without one reads back with running
    // false.
    if (lesson.time) {
        root.insert(QStringLiteral("time"), *lesson.time);
        root.insert(QStringLiteral("running"), lesson.running);
    }
    // The object's keys come out in order: the same lesson, the same bytes.
    return QJsonDocument(root).toJson(QJsonDocument::Indented);
}

} // namespace sinuet
