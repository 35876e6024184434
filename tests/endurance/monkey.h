// Uses the app at random, but prefers what it has tapped least, and so gets everywhere in time.
// The same seed makes the same steps.
#pragma once

#include "driver/appDriver.h"

#include <map>
#include <set>

namespace vellinor {

class Monkey {
public:
    Monkey(AppDriver& app, quint32 seed) : app(app), random(seed) {}

    void step();

    // By taps alone, since only one of the devices has a back key.
    bool findsWayHome();

    std::set<std::string_view> scenesSeen;

private:
    struct Target {
        QPointF point;
        QString name;
    };

    struct Memory {
        int taps = 0;
        QString ledTo;
    };

    void tapTarget();
    void tapAnywhere();
    void drag();
    void interruptTouch();
    void turnWheel();
    void type();
    void pressKey();
    void wait();
    void restart();

    void settle();
    QString place() const;
    void tap(const Target& target);
    std::optional<Target> targetAt(QPointF point) const;
    std::vector<Target> targets();
    std::vector<Target> exits() const;
    bool isHome() const;
    QPointF anyPoint();

    template <typename Choices>
    const auto& anyOf(const Choices& choices)
    {
        return choices[random.bounded(static_cast<int>(std::size(choices)))];
    }

    AppDriver& app;
    Random random;
    std::map<QString, Memory> memories; // by the name of a target
    std::map<QString, int> tapsIn;      // by place
};

} // namespace vellinor
