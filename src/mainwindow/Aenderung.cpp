#include "mainwindow/Aenderung.h"

#include <QHash>
#include <QVariant>

#include "mainwindow/KundenSpalten.h"
#include "platform/Clock.h"
#include "platform/ModuleState.h"

namespace Aenderung {
namespace {

// A column's last value in the order of writing, as the row ends up holding it.
struct Held {
    QVariant value;
    bool input = true;
};
using Record = QHash<QString, Held>;

Record held(const ClientRecord& record)
{
    Record out;
    for (const RecordValue& v : record.values)
        out.insert(v.column, {v.value, v.input});
    return out;
}

Record snapshot;
qint64 snapshotRow = 0;
bool gaveWay = false;  // the inputs loaded are in no saved offer
const platform::StateResetRegistrar resetSnapshot([] {
    snapshot.clear();
    snapshotRow = 0;
    gaveWay = false;
});

}  // namespace

void takeLoadSnapshot(std::optional<qint64> row)
{
    snapshot = held(KundenSpalten(platform::Clock::now()));
    if (row) {
        snapshotRow = *row;
        gaveWay = false;
    }
}

void loadGaveWay() { gaveWay = true; }

void takeSnapshot(const ClientRecord& saved, qint64 row)
{
    snapshot = held(saved);
    snapshotRow = row;
    gaveWay = false;
}

qint64 savedRow() { return snapshotRow; }

QStringList changedInputs()
{
    const Record now = held(KundenSpalten(platform::Clock::now()));
    QStringList changed;
    for (auto it = now.cbegin(); it != now.cend(); ++it)
        if (it->input && snapshot.value(it.key()).value != it->value)
            changed << it.key();
    // A date the record no longer writes (its field holds no date) is a change as well.
    for (auto it = snapshot.cbegin(); it != snapshot.cend(); ++it)
        if (it->input && !now.contains(it.key()))
            changed << it.key();
    changed.sort();
    return changed;
}

bool differsFromLoad() { return gaveWay || !changedInputs().isEmpty(); }

}  // namespace Aenderung
