/*
 * Fills a scratch directory with the documents of a user who has some weeks of study behind them,
 * for the pictures of the app. writeLivedInUser calls one writer for each kind of data and adds
 * the backup date and two settings itself. The writers share only the directory and pass nothing
 * on to one another. The content is fixed, apart from stars and hearts, whose random numbers start
 * from a constant.
 */
#include "screenshots/livedInUser.h"

#include "core/backup/backupBundle.h"
#include "core/base/random.h"
#include "core/edition/editionConfig.h"
#include "core/questions/questionMarks.h"
#include "driver/appDriver.h"

namespace vellinor {
namespace {

// The newer the paper, the more stars it has.
void writeMarks(const ScratchDirectory& documents)
{
    Random random(3);
    QJsonObject stars;
    QJsonObject hearts;
    for (const auto& paper : mainInfo(Directory(AppDriver::shippedEdition())).input_level0ccc) {
        // An A of 113 gives maxStars and each step down takes one star off. The floor of 1 also
        // catches papers without an A, which count as 0.
        const int most = std::max(maxStars - (113 - paper.A.value_or(0)), 1);
        for (int number = 1; number <= 10; ++number) {
            const QString key = paper.P + '_' + QString::number(number);
            stars[key] = random.bounded(most / 2, most + 1);
            // With most at 5 the draws 0, 1 and 2 give a heart; with most at 2 or less no draw
            // does.
            if (random.bounded(10) < most - 2)
                hearts[key] = 1;
        }
    }
    // Set after the loop, so that a drawn value cannot replace it. The first note below belongs to
    // the same question.
    stars["113_1_1_1"] = 3;
    hearts["113_1_1_1"] = 1;
    documents.writeTable(starsFile, stars);
    documents.writeTable(heartsFile, hearts);
    // In a raw string the "\n" stays a backslash and a letter, which JSON then reads as a line
    // break; a real line break inside a JSON string would be invalid.
    documents.write(notesFile, R"({"113_1_1_1": "中軸骨 80 塊，附肢骨 126 塊。\n肩帶和骨盆帶都算附肢骨！",
        "113_1_1_5": "只有 IgG 過得了胎盤", "111030_1101_2": "考前再看一次"})");
}

void writeProgress(const ScratchDirectory& documents)
{
    // The position is raised before it is used, so 104 goes to 1_starCount.json and 35 to
    // 5_starCount.json.
    for (int position = 0; const int stars : {104, 131, 88, 62, 35}) {
        documents.writeTable(QString("%1_starCount.json").arg(++position),
                             QJsonObject{{"starCount", stars}, {"allStarCount", 200}});
    }
    // The delimiter j is needed because the text holds a closing bracket followed by a quote, as
    // after "113年(一", which would end a plain raw string.
    documents.write("statistics.json", R"j({"Vellinor_基礎醫學": [
        {"n": "113年(一)", "r": 10, "w": 0, "t": "2024-03-08 21:40"},
        {"n": "隨機試題", "r": 31, "w": 8, "t": "2024-03-07 22:15"},
        {"n": "112年(二)", "r": 6, "w": 4, "t": "2024-03-05 07:52"},
        {"n": "111年(一)", "r": 3, "w": 6, "t": "2024-02-28 12:31"}]})j");
    documents.write("sumUsedTime", "26000000");
    documents.write("sumRightNum", "640");
    documents.write("sumAllNum", "910");
}

void writeBanks(const ScratchDirectory& documents)
{
    const QByteArray bank = R"([
        {"N": "9_1", "Q": "人體最長的骨是哪一塊？", "A": "肱骨", "B": "股骨", "C": "脛骨", "D": "腓骨", "R": "B",
         "Link": "股骨約佔身高的四分之一。"},
        {"N": "9_2", "Q": "頸椎共有幾塊？", "A": "五塊", "B": "七塊", "C": "十塊", "D": "十二塊", "R": "B"}])";
    // The id has to agree with the number in the name of the bank's file, as the code of the
    // downloaded bank does with its own.
    documents.write("myQuizList.json", R"([{"title": "骨骼系統小考", "id": 9, "code": "48151623"}])");
    documents.write("myQuiz_9.json", bank);
    documents.write("downloadedList.json", R"([{"code": "27182818", "fileName": "讀書會第三週"}])");
    documents.write("downloadedQuiz_27182818.json", bank);
}

void writeCalorieDays(const ScratchDirectory& documents)
{
    // Three days here and three lists in calorieRecord: a day added to one needs its entry in the
    // other.
    documents.write("calorieDataName.json", R"(["3/8", "3/7", "3/6"])");
    documents.write("calorieRecord.json", R"([
        [{"kcal": "420", "name": "蛋餅和豆漿"}, {"kcal": "780", "name": "雞腿便當", "note": "飯少一半"}, {"kcal": "560"}],
        [{"kcal": "650"}, {"kcal": "900"}, {"kcal": "820"}],
        [{"kcal": "1100"}, {"kcal": "900"}]])");
}

} // namespace

void writeLivedInUser(const ScratchDirectory& documents)
{
    writeMarks(documents);
    writeProgress(documents);
    writeBanks(documents);
    writeCalorieDays(documents);
    documents.write("backupDate", backupDateText({2024, 3, 2}).toUtf8());
    documents.write("setting_random", "1");
    documents.write("setting_random_answer", "1");
}

} // namespace vellinor
