/*
 * Reads the system clock unless a fixed time is set, which then serves both now() and today()
 * until cleared.
 */
#include "platform/Clock.h"

namespace platform::Clock {
namespace {
std::optional<QDateTime>& fixedNow()
{
    static std::optional<QDateTime> v;
    return v;
}
}  // namespace

QDateTime now() { return fixedNow() ? *fixedNow() : QDateTime::currentDateTime(); }
QDate today() { return now().date(); }
void setOverride(const QDateTime& fixed) { fixedNow() = fixed; }
void clearOverride() { fixedNow().reset(); }
}  // namespace platform::Clock
