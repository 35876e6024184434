// The food diary: days with their meals, the newest day first. Days and meals count from 0.
#pragma once

#include "core/store/tableStore.h"

#include <QDate>

namespace vellinor {

struct MealEntry {
    QString kcal; // as typed; it counts only when it spells a number
    std::optional<QString> name;
    std::optional<QString> note;
};

struct CalorieDay {
    QString title;
    std::vector<MealEntry> meals;

    double total() const;

    // The meal's own name, or one made from its position.
    QString nameOf(size_t meal) const;

    // The meal after the last is a new one.
    void setKcal(size_t meal, const QString& kcal);
};

bool isKcalText(const QString& text);
bool fitsMealLabel(const QString& nameOrNote);
bool isDayTitle(const QString& text);

// Meals and titles lie in two parallel files, which every change holds for one step. A screen whose step
// fails reads the log anew.
class CalorieLog {
public:
    explicit CalorieLog(TableStore& tables);

    const std::vector<CalorieDay>& days() const { return storedDays; }

    // A day that the log lacks reads as empty.
    CalorieDay day(size_t day) const;

    // The new day becomes day 0.
    void startDay(QDate date);
    void replaceDay(size_t day, const CalorieDay& changed);
    void removeDay(size_t day);
    void dropEmptyDays();

private:
    void store(std::vector<CalorieDay> days);

    TableStore& tables;
    std::vector<CalorieDay> storedDays;
    QJsonArray surplusTitles; // kept, since they may belong to a damaged file of meals
};

} // namespace vellinor
