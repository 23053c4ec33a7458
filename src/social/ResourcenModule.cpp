#include "social/ResourcenModule.h"

#include <QFile>
#include <map>
#include <string>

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
// Reads a resource file on its first request and keeps it for the run; the map's entries
// never move, so the returned reference stays valid.
const QByteArray& cachedResource(const char* name)
{
    static std::map<std::string, QByteArray> cache;
    auto [entry, first] = cache.try_emplace(name);
    if (first) {
        initResources();
        QFile file(QStringLiteral(":/") + QLatin1String(name));
        if (file.open(QIODevice::ReadOnly))
            entry->second = file.readAll();
    }
    return entry->second;
}
}  // namespace

namespace ResourcenModule {

const QByteArray& Ablauf_50() { return cachedResource("Ablauf_50.xls"); }
const QByteArray& Ablauf_242() { return cachedResource("Ablauf_242.xls"); }
const QByteArray& RentenfakGR() { return cachedResource("RentenfakGR.xls"); }
const QByteArray& ProgrammbeschreibungZelvMorvik() { return cachedResource("ProgrammbeschreibungZelvMorvik.pdf"); }

QImage Hemro_Originaljpg()
{
    // Decoded once; a failed decoding is not kept, so the next call tries again.
    static QImage picture;
    if (picture.isNull())
        picture.loadFromData(cachedResource("Hemro_Original.jpg"), "JPEG");
    return picture;
}

}  // namespace ResourcenModule
