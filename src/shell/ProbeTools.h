#pragma once

#include "core/Text.h"

#include <QMetaObject>
#include <QPointer>
#include <QRect>
#include <QString>

#include <optional>
#include <vector>

class QAction;
class QWidget;

namespace sinuet {

class ClassroomTools;
class Form;
class PictureWidget;
class ProbeChart;
class ProbeMarker;
class ProbeSet;
class RunClient;
class ToolWindow;

// What a user does with a window's probes: puts them from the picture's context
// menu, sees each marked on the picture and drags it (where the window does not
// use the mouse itself), reads them on a chart, and takes their data to a
// spreadsheet. The chart stands in the window, in a corner of the picture clear of
// every control, or, where there is none (or the window asks so), in a small
// window of its own beside it.
class ProbeTools {
    SINUET_TEXTS(ProbeTools)

public:
    ProbeTools(Form &window, RunClient &client, PictureWidget &picture, ProbeSet &probes, ClassroomTools &classroom,
               int module, bool chartApart, QString timePattern = QStringLiteral("##0.0"));
    ~ProbeTools();

    QAction *actPosaSonda = nullptr;
    QAction *actTreuSondes = nullptr;
    QAction *actCopiaDades = nullptr;
    QAction *actDesaDades = nullptr;

    // A probe at the picture's logical x; false with three already.
    bool put(double x);
    void removeAll();

    // The data on the clipboard: tab-separated, the system's decimal separator.
    void copyData();
    // Asks where, then saves the data as CSV.
    void saveDataAs();
    // The two kinds of CSV: comma-separated with the decimal point, or, as
    // spreadsheets set to a language that writes a decimal comma read it,
    // semicolon-separated with the decimal comma.
    enum class Csv { Commas, Semicolons };
    // The kind offered first: the one the system's decimal separator calls for.
    static Csv usualCsv();
    // UTF-8, whole or not at all; on failure says why in a message box and
    // returns false.
    bool saveData(const QString &path, Csv kind = Csv::Commas);
    // The data as saved or copied.
    QString dataTable(QChar separator, QChar decimal) const;
    QString suggestedDataName() const;

    ProbeChart &chart() { return *chart_; }
    // Each probe's value, place and period, as a screen reader is told them (the
    // chart's description, and the picture's S key).
    QString readingsSaid() const;
    // "x = 4000 mm": a place of the picture in the module's units.
    QString placeSaid(double x) const;
    // The window the chart stands in: the module window's, or its own.
    QWidget *chartWindow() const;
    // Refreshes the chart, the markers and the chart's place now.
    void update();

private:
    void placeMarkers();
    // The menu's items as the probes stand (the menu and a script see the same).
    void enableItems();
    void placeChart();
    // A place of `size` on the picture, down its right-hand side, clear of every
    // control and the probes' tags (and, with `band`, of the band the wave can
    // reach); null where there is none.
    QRect freeSpot(QSize size, bool band = false) const;
    // What the chart must leave clear: the controls and the marks' tags (with a
    // margin), and with `band` the wave's band.
    std::vector<QRect> taken(bool band) const;
    // Where the chart goes in the picture: the largest of a few sizes that has a
    // free spot; where none has, the smallest below the wave's band (never over
    // its rest line).
    QRect chartSpot() const;
    // A free spot clear of the wave's band for `size`, or for a size down to six
    // tenths of it; null where there is none.
    QRect clearSpot(QSize size) const;
    // The wave's band in DIPs of the picture, and its rest line.
    struct BandDip {
        int top, bottom, rest;
    };
    std::optional<BandDip> bandDip() const;
    void showChart();
    QString unit() const;
    QString timeUnit() const;

    Form &window_;
    RunClient &client_;
    PictureWidget &picture_;
    ProbeSet &probes_;
    ClassroomTools &classroom_;
    int module_;
    bool chartApart_;
    QString timePattern_; // as the time's read-out writes it
    ProbeChart *chart_ = nullptr;
    QPointer<ToolWindow> apart_; // the chart's own window, when it has one
    std::vector<ProbeMarker *> markers_;
    std::vector<QMetaObject::Connection> connections_;
    std::vector<QPointer<QObject>> watches_;
};

} // namespace sinuet
