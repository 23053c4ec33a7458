#pragma once
// Change detection: the client record as the save would write it now against the record
// as it was last loaded or saved. The compared columns are the save's own, so the two
// cannot drift apart; only what the clock or the calculation fills is left out.
#include <QStringList>
#include <optional>

struct ClientRecord;

namespace Aenderung {

// After a load (and at start-up) has filled every input and its calculation the year table:
// the record as the save would write it becomes the state compared with, held as saved in
// row `row` of kd.db (without one, in the row it was held in before).
void takeLoadSnapshot(std::optional<qint64> row = std::nullopt);
// After a load whose one message named what it took other than the row holds (a payment mode,
// tariff, model, coupling, increase or payment plan this edition does not offer): the inputs
// count as changed until the next save or load.
void loadGaveWay();
// After a save: the record just written into row `row`.
void takeSnapshot(const ClientRecord& saved, qint64 row);
// The row of kd.db that holds the compared state; 0 before any load.
qint64 savedRow();

// True when a value the save would write differs from that state, or the load gave way.
// Values are compared as stored: a text also by its letter case, an amount to the tenth of a
// cent.
bool differsFromLoad();

// The columns that differ (for tests and diagnosis).
QStringList changedInputs();

}  // namespace Aenderung
