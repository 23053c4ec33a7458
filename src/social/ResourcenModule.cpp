#include "social/ResourcenModule.h"

#include <QFile>

// The resources live in a static library: pull them in before the first read.
// (Q_INIT_RESOURCE must be used outside any namespace.)
static void initResources()
{
    static const bool done = [] {
        Q_INIT_RESOURCE(resources);
        return true;
    }();
    (void)done;
}

namespace {
QByteArray readResource(const char* name)
{
    initResources();
    QFile file(QStringLiteral(":/") + QLatin1String(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
}  // namespace

namespace ResourcenModule {

// The function-local statics are the once-flags: each file is read at most once a run.
const QByteArray& Ablauf_50()
{
    static const QByteArray bytes = readResource("Ablauf_50.xls");
    return bytes;
}

const QByteArray& Ablauf_242()
{
    static const QByteArray bytes = readResource("Ablauf_242.xls");
    return bytes;
}

const QByteArray& RentenfakGR()
{
    static const QByteArray bytes = readResource("RentenfakGR.xls");
    return bytes;
}

const QByteArray& ProgrammbeschreibungZelvMorvik()
{
    static const QByteArray bytes = readResource("ProgrammbeschreibungZelvMorvik.pdf");
    return bytes;
}

QImage Hemro_Originaljpg()
{
    static QImage cached;
    if (cached.isNull())
        cached.loadFromData(readResource("Hemro_Original.jpg"), "JPEG");
    return cached;
}

}  // namespace ResourcenModule
