/*
 * Loads the diary from two parallel files, answers questions about its days and writes changes
 * back. The methods that change the log edit a copy of the days and pass it to store, which hands
 * both files to the table store together and only then replaces the days in memory. Position alone
 * ties a day to its title, so both lists are written from the same vector.
 */
#include "core/calories/calorieLog.h"

#include "core/base/text.h"

namespace vellinor {
namespace {

constexpr auto mealsFile = "calorieRecord.json";
constexpr auto titlesFile = "calorieDataName.json";
constexpr int longestKcal = 9; // bytes
constexpr int longestLabel = 30;

std::vector<MealEntry> readMeals(const QJsonArray& stored)
{
    std::vector<MealEntry> meals;
    for (const QJsonValue meal : stored) {
        // An entry that is no object is dropped, and the meals after it move up by one. A missing
        // kcal becomes an empty text, which counts 0 in the total.
        if (meal.isObject())
            meals.push_back({textOf(meal["kcal"]).value_or(""), textOf(meal["name"]), textOf(meal["note"])});
    }
    return meals;
}

QJsonArray writeMeals(const std::vector<MealEntry>& meals)
{
    QJsonArray stored;
    for (const auto& meal : meals) {
        QJsonObject json{{"kcal", meal.kcal}};
        // An absent name or note stays absent in the file instead of turning into an empty text.
        if (meal.name)
            json.insert("name", *meal.name);
        if (meal.note)
            json.insert("note", *meal.note);
        stored.append(json);
    }
    return stored;
}

} // namespace

double CalorieDay::total() const
{
    double sum = 0;
    for (const auto& meal : meals)
        sum += parseNumber(meal.kcal).value_or(0);
    return sum;
}

QString CalorieDay::nameOf(size_t meal) const
{
    // An empty name counts as none. The made-up names count from 1, so meal 0 reads "第 1 餐".
    const QString name = meals.at(meal).name.value_or("");
    return name.isEmpty() ? QString("第 %1 餐").arg(meal + 1) : name;
}

void CalorieDay::setKcal(size_t meal, const QString& kcal)
{
    if (meal == meals.size())
        meals.emplace_back();
    // A position beyond the new meal makes at() throw.
    meals.at(meal).kcal = kcal;
}

bool isKcalText(const QString& text)
{
    // Whether the text spells a number is not asked: "abc" passes and adds 0 to the day.
    return !text.isEmpty() && byteLength(text) <= longestKcal;
}

bool fitsMealLabel(const QString& nameOrNote)
{
    // 30 bytes hold ten Chinese characters. An empty text passes here, but not as a day title.
    return byteLength(nameOrNote) <= longestLabel;
}

bool isDayTitle(const QString& text)
{
    return !text.isEmpty() && byteLength(text) <= longestLabel;
}

CalorieLog::CalorieLog(TableStore& tables) : tables(tables)
{
    const QJsonArray calorieRecord = tables.loadArray(mealsFile);
    const QJsonArray calorieDataName = tables.loadArray(titlesFile);
    for (qsizetype i = 0; i < calorieRecord.size(); ++i) {
        // Reading past the last title gives an undefined value, so a day without a title gets an
        // empty one.
        storedDays.push_back(
            {textOf(calorieDataName.at(i)).value_or(""), readMeals(calorieRecord.at(i).toArray())});
    }
    // With 2 days and 5 titles, the last 3 titles are surplus.
    for (qsizetype i = calorieRecord.size(); i < calorieDataName.size(); ++i)
        surplusTitles.append(calorieDataName.at(i));
}

CalorieDay CalorieLog::day(size_t day) const
{
    return day < storedDays.size() ? storedDays[day] : CalorieDay();
}

void CalorieLog::startDay(QDate date)
{
    auto days = storedDays;
    // 5 March becomes "3/5".
    days.insert(days.begin(), {.title = QString("%1/%2").arg(date.month()).arg(date.day())});
    store(std::move(days));
}

void CalorieLog::replaceDay(size_t day, const CalorieDay& changed)
{
    auto days = storedDays;
    // Replacing day 4 of a log with 2 days adds days 2 and 3 as empty ones.
    days.resize(std::max(days.size(), day + 1));
    days[day] = changed;
    store(std::move(days));
}

void CalorieLog::removeDay(size_t day)
{
    if (day >= storedDays.size())
        return;
    auto days = storedDays;
    days.erase(days.begin() + day);
    store(std::move(days));
}

void CalorieLog::dropEmptyDays()
{
    auto days = storedDays;
    const auto dropped = std::erase_if(days, [](const auto& day) { return day.meals.empty(); });
    if (dropped > 0)
        store(std::move(days));
}

void CalorieLog::store(std::vector<CalorieDay> days)
{
    QJsonArray calorieRecord;
    QJsonArray calorieDataName;
    for (const auto& day : days) {
        calorieRecord.append(writeMeals(day.meals));
        calorieDataName.append(day.title);
    }
    // These go after the titles of all days; in front they would shift every title to a wrong day.
    for (const auto& title : std::as_const(surplusTitles))
        calorieDataName.append(title);

    tables.hold({{mealsFile, calorieRecord}, {titlesFile, calorieDataName}});
    // Done last, so that an exception from hold leaves the days in memory as they were.
    storedDays = std::move(days);
}

} // namespace vellinor
