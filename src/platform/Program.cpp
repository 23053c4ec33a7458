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
    QCoreApplication* const app = QCoreApplication::instance();
    if (!app)
        return false;
    // The application owns the catalogue: it serves every window of the run and ends with
    // the application. Deleting the one before also takes it out of the application.
    const QString name = QStringLiteral("qtbase");
    delete app->findChild<QTranslator*>(name, Qt::FindDirectChildrenOnly);
    auto* qt = new QTranslator(app);
    qt->setObjectName(name);
    if (qt->load(german, name, QStringLiteral("_"), qtTranslations) && QCoreApplication::installTranslator(qt))
        return true;
    delete qt;
    return false;
}

QString mainWindowTitle()
{
    return QStringLiteral("Lintava - Zelv Morvik! - Version ") + QCoreApplication::applicationVersion();
}

}  // namespace platform
