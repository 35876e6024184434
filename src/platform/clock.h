// The time, as the app sees it. Nothing reads the system's clock but through this.
#pragma once

#include <QDateTime>

#include <chrono>

namespace vellinor {

using std::chrono::milliseconds;
using namespace std::chrono_literals;

class Clock {
public:
    virtual ~Clock() = default;

    // The local date and time.
    virtual QDateTime now() const = 0;
    virtual milliseconds sinceLaunch() const = 0;

    qint64 secondsSinceEpoch() const { return now().toSecsSinceEpoch(); }
};

class SystemClock : public Clock {
public:
    QDateTime now() const override { return QDateTime::currentDateTime(); }

    milliseconds sinceLaunch() const override
    {
        return std::chrono::duration_cast<milliseconds>(std::chrono::steady_clock::now() - launch);
    }

private:
    std::chrono::steady_clock::time_point launch = std::chrono::steady_clock::now();
};

} // namespace vellinor
