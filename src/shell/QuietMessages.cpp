#include "QuietMessages.h"

#include <QString>
#include <QtGlobal>

namespace sinuet {
namespace {

QtMessageHandler previousHandler = nullptr;

void quietHandler(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (message.startsWith(QStringLiteral("This plugin does not support"))
        || message.startsWith(QStringLiteral("QStandardPaths: XDG_RUNTIME_DIR")))
        return;
    if (previousHandler)
        previousHandler(type, context, message);
}

} // namespace

void quietOffscreenWarnings()
{
    if (!previousHandler)
        previousHandler = qInstallMessageHandler(quietHandler);
}

} // namespace sinuet
