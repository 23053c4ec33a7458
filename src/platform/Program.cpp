#include "platform/Program.h"

#include <QCoreApplication>

namespace platform {

QString programName() { return QStringLiteral("Zelv Morvik!"); }

void nameApplication()
{
    QCoreApplication::setApplicationName(programName());
    QCoreApplication::setApplicationVersion(QStringLiteral("1.0"));
}

QString mainWindowTitle()
{
    return QStringLiteral("Lintava - Zelv Morvik! - Version ") + QCoreApplication::applicationVersion();
}

}  // namespace platform
