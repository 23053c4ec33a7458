#include "platform/Program.h"

#include <QCoreApplication>
#include <QLocale>
#include <QTranslator>

namespace platform {

QString programName() { return QStringLiteral("Zelv Morvik!"); }

void nameApplication()
{
    QCoreApplication::setApplicationName(programName());
    QCoreApplication::setApplicationVersion(QStringLiteral("1.0"));
}

bool speakGerman(const QString& qtTranslations)
{
    const QLocale german(QLocale::German, QLocale::Germany);
    QLocale::setDefault(german);
    // One translator for the run: it must outlive every window that asks it.
    static QTranslator qt;
    QCoreApplication::removeTranslator(&qt);
    return qt.load(german, QStringLiteral("qtbase"), QStringLiteral("_"), qtTranslations) &&
           QCoreApplication::installTranslator(&qt);
}

QString mainWindowTitle()
{
    return QStringLiteral("Lintava - Zelv Morvik! - Version ") + QCoreApplication::applicationVersion();
}

}  // namespace platform
