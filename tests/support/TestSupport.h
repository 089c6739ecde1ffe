#pragma once

#include "kit/MessageBox.h"

#include <QLocale>
#include <QString>
#include <QStringList>

namespace sinuet::testing {

// Collects the messages shown while it lives.
class Messages {
public:
    Messages() : sink_([this](const QString &text) { list << text; }) {}
    QStringList list;

private:
    ScopedMessageSink sink_;
};

// Sets the system locale for the life of the object.
class LocaleScope {
public:
    explicit LocaleScope(const QLocale &locale) : previous_(QLocale()) { QLocale::setDefault(locale); }
    ~LocaleScope() { QLocale::setDefault(previous_); }

private:
    QLocale previous_;
};

inline QLocale catalan()
{
    return QLocale(QLocale::Catalan, QLocale::Spain);
}

inline QLocale pointLocale()
{
    return QLocale::c();
}

} // namespace sinuet::testing
