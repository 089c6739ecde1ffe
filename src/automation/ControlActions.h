#pragma once

#include <QJsonObject>
#include <QString>

class QObject;
class QWidget;

namespace sinuet {

class Form;
class PictureWidget;

// What a user can do to the controls of a window, found by their object names.
// Shared by the automation mode and the random-input driver. Each action returns
// an empty string when done, or why it could not be done.
namespace actions {

QObject *find(Form *window, const QString &name);
// A control the user can reach: visible in its window and enabled.
bool usable(QObject *control);

QString click(QObject *control);
// Replaces the whole text in one edit.
QString setText(QObject *control, const QString &text);
// Selects all and types the text key by key.
QString typeText(QObject *control, const QString &text);
// Enter, Escape, F1, or a key code; sent to the control, which has the focus.
QString pressKey(QObject *control, const QString &key);
QString selectItem(QObject *control, int index);
QString scrollTo(QObject *control, int value);

enum class Mouse { Down, Move, Up };
// A left-button mouse event on the picture at logical units x, y.
QString mouse(PictureWidget *picture, Mouse kind, double x, double y);

// The state of a control as `get` reports it.
QJsonObject describe(QObject *control);

} // namespace actions
} // namespace sinuet
