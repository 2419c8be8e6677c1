#pragma once
// Answers a modal dialog that a test's call opens.
#include <QApplication>
#include <QTimer>
#include <functional>

namespace lavrix::test {

// Runs `action` on the first modal dialog of type T that opens (or on each
// one, with everyTime).
template <typename T>
class OnModal {
public:
    explicit OnModal(std::function<void(T*)> action, bool everyTime = false) : m_action(std::move(action))
    {
        m_timer.setInterval(10);
        QObject::connect(&m_timer, &QTimer::timeout, [this, everyTime] {
            if (auto* d = qobject_cast<T*>(QApplication::activeModalWidget())) {
                if (!everyTime) m_timer.stop();
                ++m_seen;
                m_action(d);
            }
        });
        m_timer.start();
    }
    int seen() const { return m_seen; }

private:
    QTimer m_timer;
    std::function<void(T*)> m_action;
    int m_seen = 0;
};

} // namespace lavrix::test
