/*
 * Gives callers the machine's local time through one shared, stateless Clock, built on first use.
 */
#include "core/clock.h"

namespace lavrix::core {

namespace {
class SystemClock final : public Clock {
public:
    QDateTime now() const override { return QDateTime::currentDateTime(); }
};
} // namespace

const Clock& systemClock()
{
    static const SystemClock c;
    return c;
}

} // namespace lavrix::core
