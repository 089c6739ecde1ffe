#pragma once

#include "core/Text.h"

#include <QByteArray>
#include <QJsonValue>
#include <QMap>
#include <QString>

#include <optional>
#include <vector>

namespace sinuet {

// A lesson: a module's set-up as a user makes it (each parameter box's text, each
// option, the menus' marks, the probes), with a title and a teacher's note, kept
// in a file a teacher prepares at home and opens in class. The file is UTF-8
// JSON, indented, its keys in a fixed order, so that it reads well and changes
// little in a diff:
//
//   { "controls": { "optem": true, "txtA": "1", … }, "format": "sinuet-lesson",
//     "frontViews": [0], "module": 1, "note": { "ca": "…", "en": "…" },
//     "probes": [4000], "running": false, "time": 2.5, "title": { … },
//     "version": "1.0" }
//
// A reader of the same major version ignores keys it does not know (a later minor
// version's), and a key missing takes the module's default.
struct Lesson {
    static constexpr const char *formatName = "sinuet-lesson";
    static constexpr int majorVersion = 1;
    static constexpr int minorVersion = 0;
    // The largest file read, known before reading it.
    static constexpr qint64 largestFile = qint64(1) << 20;
    // The longest time a lesson opens at, in the module's seconds (an hour of the
    // wave: reached in moments, ticks unseen).
    static constexpr double latestTime = 3600.0;
    static constexpr int mostProbes = 3;
    // The farthest a probe stands, either way, in the picture's logical units.
    static constexpr double farthestProbe = 1e9;

    int module = 1;
    // By language ("ca", "es", "en").
    QMap<QString, QString> title;
    QMap<QString, QString> note;
    // Each control's setting by the control's name ("txtA", "txtF(2)", "optem",
    // "mnuGraella", "lstOpcions"): a box's text as typed, an option's or a check
    // mark's state, a list's or a scroll bar's choice.
    QMap<QString, QJsonValue> controls;
    std::vector<double> probes;  // the picture's logical x of each
    std::vector<int> frontViews; // Module 2's polarisers shown from the front
    std::optional<double> time;  // where the lesson opens; none: as a module opens
    bool running = false;        // opens running, else paused (or stopped at 0)

    // The text in `language`, else in Catalan, else in any language; empty for none.
    static QString inLanguage(const QMap<QString, QString> &texts, const QString &language);
};

// What reading a lesson's bytes gave: the lesson, or what is wrong and where (the
// key), in the user's language.
struct LessonRead {
    std::optional<Lesson> lesson;
    Text error;
};

LessonRead readLesson(const QByteArray &bytes);
QByteArray writeLesson(const Lesson &lesson);

} // namespace sinuet
