#pragma once
// The time services read: the system clock in the program, a fixed or
// advancing clock in tests (logon suspension and expiry, deadline counts).
#include <QDateTime>

namespace lavrix::core {

class Clock {
public:
    virtual ~Clock() = default;
    virtual QDateTime now() const = 0;
};

// The workstation's local time.
const Clock& systemClock();

// A clock that stands still until moved.
class ManualClock final : public Clock {
public:
    explicit ManualClock(QDateTime start) : m_now(std::move(start)) {}
    QDateTime now() const override { return m_now; }
    void set(const QDateTime& t) { m_now = t; }
    void advanceMinutes(int m) { m_now = m_now.addSecs(qint64(m) * 60); }
    void advanceDays(int d) { m_now = m_now.addDays(d); }

private:
    QDateTime m_now;
};

} // namespace lavrix::core
