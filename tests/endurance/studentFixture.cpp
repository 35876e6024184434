#include "endurance/studentFixture.h"

#include <QDir>

namespace vellinor {
namespace {

constexpr auto paper = R"([
    {"N": 1, "Q": "第1題", "A": "甲", "B": "乙", "C": "丙", "D": "丁", "R": "A", "Link": "(A)才對"},
    {"N": 2, "Q": "第2題", "A": "甲", "B": "乙", "C": "丙", "D": "丁", "R": "A"},
    {"N": 3, "Q": "第3題", "A": "甲", "B": "乙", "C": "丙", "D": "丁", "R": "A"},
    {"N": 4, "Q": "第4題", "A": "甲", "B": "乙", "C": "丙", "D": "丁", "R": "A"}])";

Contents filesOfTheRun(Contents contents)
{
    std::erase_if(contents, [](const auto& file) {
        const QString& name = file.first;
        return !name.startsWith("continueQuiz") && name != "repliedOptions.json" &&
               name != "wrongQuizArray.json";
    });
    return contents;
}

} // namespace

const std::vector<StoredFile>& studentsFiles()
{
    static const std::vector<StoredFile> files = {
        {"saveProgress.json", R"({"113_1_1_1": 3, "113_1_1_2": 5, "113_1_1_3": 1, "9_1": 2})"},
        {"pastExam.json", R"({"113_1_1_2": 1, "113_1_1_3": 1})"},
        {"notebook.json", R"({"113_1_1_2": "要再看", "113_1_1_3": "常考"})"},
        {"statistics.json",
         R"({"Vellinor_基礎醫學": [{"n": "隨機試題", "r": 3, "w": 1, "t": "2024-03-08 09:30"},
                                                    {"n": "113年第1次", "r": 2, "w": 2, "t": "2024-03-07 21:00"}]})"},
        {"1_starCount.json", R"({"starCount": 9, "allStarCount": 20})"},
        {"select1.json", R"({"Vellinor": "基礎醫學"})"},
        {"select2.json", R"({"Vellinor基礎醫學": 1})"},
        {"continueQuiz.json",
         R"({"nowNum": 2, "rightNum": 0, "wrongNum": 1, "addStar": -1, "select0": "Vellinor",
            "select1": "基礎醫學", "select2": "隨機試題", "gameoverStarCount": 10, "gameoverStarCountAll": 20})"},
        {"continueQuizArray.json", R"([
            {"N": "113_1_1_4", "Q": "第4題", "A": "甲", "B": "乙", "R": "A", "SE": 1, "Link": "(A)才對"},
            {"N": "113_1_1_2", "Q": "Which one", "A": "one", "B": "two", "C": "ten", "R": "AC", "EN": 1}])",
         1},
        {"continueQuizSequence.json", "[[2, 1], [3, 1, 2]]", 2},
        {"repliedOptions.json", "[2, null]", 2},
        {"wrongQuizArray.json", R"([{"N": "113_1_1_4", "Q": "第4題", "A": "甲", "B": "乙", "R": "A"}])", 2},
        {"myQuizList.json", R"([{"title": "解剖", "id": 9, "code": "10001"}])"},
        {"myQuiz_9.json", R"([
            {"N": "9_1", "Q": "最長的骨", "A": "肱骨", "B": "股骨", "C": "脛骨", "D": "腓骨", "R": "B", "fileName": "解剖"},
            {"N": "9_2", "Q": "最小的骨", "A": "鐙骨", "B": "砧骨", "C": "鎚骨", "D": "舌骨", "R": "A", "SE": 2}])",
         1},
        {"downloadedList.json", R"([{"code": "20002", "fileName": "藥理"}])"},
        {"downloadedQuiz_20002.json", R"([
            {"N": "20002_1", "Q": "解毒劑", "A": "甲", "B": "乙", "C": "丙", "D": "丁", "R": "C", "SE": 2}])",
         1},
        {"downloadedQuestions.json", R"({"113_1_1_3": {"Link": "已更正", "R": "A", "SE": 0}})"},
        {"addDetailText.json", R"({"113_1_1_2": {"Link": "自己寫的"}})"},
        {"dontShowProblem.json", R"(["113_1_1_4"])"},
        {"LLLLL.json", R"({"select11": 1, "select1": "基礎醫學", "select2": 1, "nowNum": 2})", 2},
        {"rgbs.json", "[0.2, 0.5, 0.8]", 1},
        {"calorieRecord.json",
         R"([[{"kcal": "600", "name": "早餐", "note": "蛋餅"}, {"kcal": 900}], [{"kcal": "80"}]])"},
        {"calorieDataName.json", R"(["3/8", "3/7"])", 1},
        {"tdeeData.json", R"({"sex": 1, "age": 22, "height": 160, "weight": 52, "move": 1.375})"},

        {"select0", "Vellinor"},
        {"versionDate", "20190603"},
        {"openTimes", "40"},
        {"level0YYYYY", "0", 1},
        {"sumUsedTime", "7200000"},
        {"sumAllNum", "420"},
        {"sumRightNum", "300"},
        {"rewardStarNum", "30"},
        {"rewardStarNum1", "600"},
        {"starType", "1"},
        {"page07_mode11", "0"},
        {"quizLabelSize", "16.5"},
        {"setting_random", "1"},
        {"setting_random_answer", "0"},
        {"setting_showAnswer", "0"},
        {"setting_selectRange", "1"},
        {"setting_selectRangeNum", "5", 1},
        {"setting_quiz_number", "20"},
        {"autoSaveWrong", "1"},
        {"autoNextQuestion", "0"},
        {"autoNextQuestionType", "1"},
        {"queryBrowser", "0"},
        {"selectDic", "2"},
        {"myQuizNum", "1"},
        {"addExampleNumber", "30"},
        {"lastUploadQuizTime", "1700000000"},
        {"lastDownloadTime", "1700000000"},
        {"myUUID", "ABCDEFGH12"},
        {"backupDate", "2024.3.1"},
        {"dailyKcal", "1800"},
        {"showDataNum", "7"},
        {"cardGameRecordEasy", "41"},
        {"cardGameRecordNormal", "83"},
        {"cardGameRecordHard", "150"},
    };
    return files;
}

StudentFixture::StudentFixture()
{
    app.edition.write("papers/113_1_1.json", paper);
    resetDocuments();
}

void StudentFixture::resetDocuments()
{
    app.close();
    const Directory documents = app.documents.directory();
    QStringList others = QDir(app.documents.path()).entryList(QDir::Files);
    for (const StoredFile& file : studentsFiles())
        others.removeOne(file.name);
    for (const QString& name : others)
        documents.remove(name);
    for (const StoredFile& file : studentsFiles()) {
        if (documents.read(file.name) != file.content)
            app.documents.write(file.name, file.content);
    }
}

Contents StudentFixture::readContents() const
{
    Contents contents;
    for (const StoredFile& file : studentsFiles())
        contents[file.name] = app.documents.directory().read(file.name).value_or("(missing)");
    return contents;
}

void StudentFixture::openPaper()
{
    app.tap("基礎醫學");
    app.tap("113年第1次考古題");
}

void StudentFixture::openBankEditor()
{
    chooseCategory(bankCategory);
    app.tap(ownBanksSubject);
    app.tapImage("images/edit.png");
    app.tap("修改試題");
}

void StudentFixture::chooseCategory(const QString& title)
{
    app.goTo(scene::covermenu);
    app.tap(title);
}

void StudentFixture::submit(const QString& text, const QString& button)
{
    app.advance(100ms);
    app.replaceText(text);
    app.tap(button);
}

QStringList differences(const Contents& one, const Contents& other)
{
    QStringList names;
    for (const auto& [name, bytes] : one) {
        if (bytes != other.at(name))
            names << name;
    }
    return names;
}

void expectBeforeOrAfter(const Contents& found, const Contents& before, const Contents& after)
{
    for (const auto& [name, bytes] : found)
        EXPECT_THAT(bytes, AnyOf(before.at(name), after.at(name))) << name.toStdString();
    const Contents run = filesOfTheRun(found);
    EXPECT_TRUE(differences(run, before).isEmpty() || differences(run, after).isEmpty())
        << "half a run is saved";
}

} // namespace vellinor
