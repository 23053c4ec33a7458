#pragma once
// Today and now, with an override so tests can fix the date.
#include <QDate>
#include <QDateTime>
#include <optional>

namespace platform::Clock {
QDate today();
QDateTime now();
void setOverride(const QDateTime& fixed);
void clearOverride();
}  // namespace platform::Clock
