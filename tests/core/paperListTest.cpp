/*
 * Covers the way from an edition folder to the list of papers a reader sees. The fixture writes
 * paper files and a catalogue, reads them back through mainInfo, and passes the configuration with
 * a selection to loadPaperList or examinationQuestions. Changes that loading makes to tables and
 * settings are only held, so tests call saveHeld before they look at the stored documents. Further
 * tests cover what hangs on the list: tallies of marks, bank lists, data warnings, the answer key
 * and the subjects on offer.
 */
#include "core/banks/bankFiles.h"
#include "core/edition/bookList.h"
#include "core/edition/examinationQuestions.h"
#include "core/edition/sameImage.h"
#include "core/questions/paperLoading.h"
#include "core/questions/proofreading.h"
#include "core/questions/quizFilter.h"
#include "core/store/ratingPrompt.h"
#include "support/storeFixture.h"

namespace vellinor {
namespace {

constexpr auto oneQuestion = R"([{"N": 1, "Q": "q"}])";

struct PaperListTest : StoreFixture {
    ScratchDirectory edition;
    QJsonArray catalogue;
    Selection selection{.select0 = "Vellinor", .select1 = "甲", .select11 = 1};

    // The paper file is written at once, but its entry waits in memory until config() writes the
    // catalogue. The order of calls is therefore the order of the catalogue, and an entry without
    // a C belongs to 甲.
    void givenPaper(const QString& id, const QByteArray& records, QJsonObject entry = {})
    {
        entry.insert("P", id);
        if (!entry.contains("C"))
            entry.insert("C", "甲");
        catalogue.append(entry);
        edition.write("papers/" + id + ".json", records);
    }

    EditionConfig config() const
    {
        // The catalogue is written anew on each call, so papers given between two loads are seen
        // by the second.
        edition.writeTable("catalogue.json", catalogue);
        return mainInfo(edition.directory());
    }

    PaperList load(bool isDesktop = false)
    {
        return loadPaperList({edition.directory(), config(), settings, tables, isDesktop}, selection);
    }

    QStringList rowLabels()
    {
        const PaperList list = load();
        QStringList labels;
        // Papers start at row 1, and rowCount() includes the row before them: one listed paper
        // makes a count of 2.
        for (int row = 1; row < list.rowCount(); ++row)
            labels << list.rowLabel(row);
        return labels;
    }

    QString decodedPapers(const Selection& chosen) const
    {
        QStringList ids;
        // The papers come back sorted by id, not in catalogue order, so expected texts must list
        // them that way.
        for (const auto& [id, questions] : examinationQuestions(edition.directory(), config(), chosen))
            ids << id;
        return ids.join(' ');
    }
};

TEST_F(PaperListTest, OnlyTheChosenGroupIsDecoded)
{
    givenPaper("113_1_1", oneQuestion);
    givenPaper("113_1_2", oneQuestion, {{"C", "乙"}});
    // The renamed paper still belongs to group 2 although its C matches no subject, whereas
    // mock-exam has no number in its id and gets there by its C.
    givenPaper("112110_2102", oneQuestion, {{"C", "renamed"}});
    givenPaper("112110_5105", oneQuestion, {{"C", "戊"}});
    givenPaper("mock-exam", oneQuestion, {{"C", "乙"}});
    edition.write("entrance.json", R"([{"C": "甲", "P": "nurse2y1_113"}, {"C": "甲", "P": "nurse4y1_113"}])");

    EXPECT_EQ(decodedPapers({.select0 = "Vellinor", .select11 = 1}), "113_1_1");
    EXPECT_EQ(decodedPapers({.select0 = "Vellinor", .select11 = 2}), "112110_2102 113_1_2 mock-exam");
    // Without a select11 the choice is not narrowed to one subject, so a paper that groups 1 and 2
    // both leave out is decoded too.
    EXPECT_THAT(decodedPapers({.select0 = "Vellinor"}).split(' '), Contains("112110_5105"));
    EXPECT_EQ(decodedPapers({.select0 = twoYearCategory, .select11 = 2}), "nurse2y1_113");
    EXPECT_EQ(decodedPapers({.select0 = fourYearCategory, .select11 = 1}), "nurse4y1_113");
}

TEST_F(PaperListTest, FixedCorrectionsGoByPositionAndInTheirOrder)
{
    givenPaper("113_1_1", R"([{"N": 7, "Q": "q", "QQ": "old"}, {"N": 1, "Q": "q", "D": "old"}])");
    // Positions count from 1 in file order and ignore N, so position 1 is the record numbered 7.
    // The second correction copies "new" rather than "old" because the first has already been
    // applied. A position past the end, a copy from 0, another paper's id and the bare 7 all
    // change nothing.
    edition.write("fixedCorrections.json", R"([
        {"paper": "113_1_1", "position": 1, "field": "QQ", "text": "new"},
        {"paper": "113_1_1", "position": 2, "field": "QQ", "copyFrom": 1},
        {"paper": "113_1_1", "position": 2, "field": "D", "text": "d"},
        {"paper": "113_1_1", "position": 3, "field": "Q", "text": "beyond"},
        {"paper": "113_1_1", "position": 1, "field": "Q", "copyFrom": 0},
        {"paper": "113_1_2", "position": 1, "field": "Q", "text": "elsewhere"}, 7])");

    EXPECT_EQ(
        QJsonValue(toJson(examinationQuestions(edition.directory(), config(), selection).at("113_1_1"))),
        json(R"([{"N": 7, "Q": "q", "QQ": "new"}, {"N": 1, "Q": "q", "QQ": "new", "D": "d"}])"));
}

// The shelf keeps the decoded papers, but neither a correction nor a file that has changed since.
TEST_F(PaperListTest, APaperOnTheShelfIsDecodedAnewOnceItsFileChanges)
{
    givenPaper("113_1_1", R"([{"N": 1, "Q": "old"}])");
    edition.write("fixedCorrections.json",
                  R"([{"paper": "113_1_1", "position": 1, "field": "D", "text": "d"}])");
    PaperShelf shelf;
    const auto questionOf = [&] {
        // The result of examinationQuestions is a temporary, so the paper is copied out of it
        // before it is gone.
        const Questions paper =
            examinationQuestions(edition.directory(), config(), selection, &shelf).at("113_1_1");
        return QJsonValue(toJson(paper));
    };
    EXPECT_EQ(questionOf(), json(R"([{"N": 1, "Q": "old", "D": "d"}])"));
    // The second call finds the paper on the shelf and must still give the same corrected record.
    EXPECT_EQ(questionOf(), json(R"([{"N": 1, "Q": "old", "D": "d"}])"));
    // The new text is longer, so the size of the file changes even if both writes fall into one
    // tick of the clock.
    edition.write("papers/113_1_1.json", R"([{"N": 1, "Q": "newer"}])");
    EXPECT_EQ(questionOf(), json(R"([{"N": 1, "Q": "newer", "D": "d"}])"));
}

TEST_F(PaperListTest, TheDesktopImportsThePapersOfTheSubjectThatHaveNoQuestions)
{
    givenPaper("113_1_1", oneQuestion);
    givenPaper("112_1_1", "[]");
    givenPaper("112_1_2", "[]", {{"C", "乙"}});
    // One question with its first option marker, and below it the key, are all the import needs to
    // fill the empty paper 112_1_1.
    edition.write("data/112_1_1.txt", "1 題\uE18C");
    edition.write("data/112_1_1_A.txt", "A");

    EXPECT_EQ(load().listedPapers.size(), 1U);
    // The import adds 112_1_1 as the second paper. 112_1_2 is just as empty but belongs to 乙, and
    // 113_1_1 already has its question.
    EXPECT_EQ(load(true).listedPapers.size(), 2U);
    EXPECT_FALSE(documents.contains("113_1_1.json"));
    EXPECT_FALSE(documents.contains("112_1_2.json"));
}

TEST_F(PaperListTest, RecordsGetTheirKeysAndSubjectsAndTheUnusableAreLeftOut)
{
    // A plain number gets the paper id in front, a key such as 9_2 stays, and a record without N
    // is named by its position, here 3. An empty Q is usable, but a missing one or a list is not.
    // Records 8 and 9 drop out for their 承上題 and their # answer.
    givenPaper("113_1_1", R"([{"N": 5, "Q": "q"}, {"N": "9_2", "Q": ""}, {"Q": "unnumbered"},
        {"N": 6, "Q": "q", "科目": "藥理", "QQ": ""}, {"N": 7, "Q": "q", "科目": "藥理", "QQ": "case"},
        {"N": 8, "Q": "承上題，", "R": "A"}, {"N": 9, "Q": "q", "R": "#"}, {"N": 10}, {"N": 11, "Q": []}, null])");

    EXPECT_EQ(QJsonValue(toJson(load().paperAt(1)->paperRecords)), json(R"([
        {"N": "113_1_1_5", "Q": "q"}, {"N": "9_2", "Q": ""}, {"N": "113_1_1_3", "Q": "unnumbered"},
        {"N": "113_1_1_6", "Q": "q", "科目": "藥理", "QQ": "科目:藥理\n"},
        {"N": "113_1_1_7", "Q": "q", "科目": "藥理", "QQ": "科目:藥理\n\ncase"}])"));
}

TEST_F(PaperListTest, APaperIsListedWhenItHoldsAnyRecord)
{
    givenPaper("113_1_1", oneQuestion, {{"A", 113}, {"B", 2}, {"版本", "1"}});
    // A record with nothing but a number is enough to list the paper, though it adds nothing to
    // the tally.
    givenPaper("112_1_1", R"([{"N": 1}])", {{"A", 112}, {"B", ""}});
    givenPaper("111_1_1", "[{", {{"A", 111}, {"版本", "2"}});
    givenPaper("110_1_1", "[]", {{"A", 110}, {"版本", ""}});
    givenPaper("113_1_2", oneQuestion, {{"C", "乙"}, {"版本", "3"}});

    EXPECT_THAT(rowLabels(), ElementsAre("113年第2次考古題", "112年考古題"));
    EXPECT_EQ(load().tallyOf(2), PaperTally());
    // Version 2 comes from 111_1_1, whose broken file keeps it off the list. The empty version
    // after it does not replace it, and the 3 belongs to another subject.
    EXPECT_EQ(load().cccVersion, "2");
}

TEST_F(PaperListTest, ASetIsNamedAfterItsExam)
{
    const std::pair<const char*, const char*> cases[] = {
        {"", "112年"}, {"1", "112年(一)"}, {"2", "112年(二)"}, {"3", "112年(三)"}, {"9", "112年(四)"}};
    for (const auto& [exam, label] : cases) {
        // The list is built in memory, since a label needs nothing but the year and the exam of
        // the entry.
        const PaperList list{.listedPapers = {{.entry = {.A = 112, .B = exam}}}};
        EXPECT_EQ(list.setLabel(1), label);
    }
}

TEST_F(PaperListTest, TheYearRangeCountsBackFromTheFirstEntryOfTheCatalogue)
{
    givenPaper("113_1_2", oneQuestion, {{"A", 113}, {"C", "乙"}});
    givenPaper("109_1_1", oneQuestion, {{"A", 109}});
    givenPaper("108_1_1", oneQuestion, {{"A", 108}});
    // This entry has no year. It is listed while the range is off and drops out as soon as the
    // range is on.
    givenPaper("0_1_1", oneQuestion);
    EXPECT_THAT(rowLabels(), SizeIs(3));
    ASSERT_TRUE(tables.saveHeld());
    // Loading has stored the default range by itself, as no test code has written this setting
    // yet.
    EXPECT_EQ(documents.text("setting_selectRangeNum"), "5");

    // The newest year is 113, taken from the first entry although that paper belongs to 乙. Five
    // years back from it are 113 to 109, so 108 needs a range of 6.
    settings.writeSetting("setting_selectRange", 1);
    EXPECT_THAT(rowLabels(), ElementsAre("109年考古題"));
    settings.writeSetting("setting_selectRangeNum", 6);
    EXPECT_THAT(rowLabels(), ElementsAre("109年考古題", "108年考古題"));
}

TEST_F(PaperListTest, MarksAreTalliedAndResetOverUsableQuestionsOnly)
{
    givenPaper("2_1_1", R"([{"N": 1, "Q": "q"}, {"N": 2, "Q": "q"}, {"N": 3, "Q": "q", "R": "#"}])");
    givenPaper("1_1_1", oneQuestion);
    // A heart counts when it is the number 1, not the text "1". For a note it is enough that the
    // key exists, so both the empty one and the 7 count. Question 3 has the answer # and is
    // unusable, so its heart and its stars are ignored.
    documents.write(heartsFile, R"({"2_1_1_1": 1, "2_1_1_2": "1", "2_1_1_3": 1, "1_1_1_1": 1})");
    documents.write(notesFile, R"({"2_1_1_1": "", "2_1_1_2": 7})");
    documents.write(starsFile, R"({"2_1_1_1": 5, "2_1_1_3": 5, "1_1_1_1": 2, "other": 1})");

    const PaperList list = load();
    EXPECT_EQ(list.tallyOf(1), (PaperTally{1, 2, {5, 10}}));
    // Each usable question can hold five stars: three questions make 15, of which 5 + 2 are
    // earned.
    EXPECT_EQ(list.tallyOf(randomRow), (PaperTally{2, 2, {7, 15}}));
    ASSERT_TRUE(tables.saveHeld());
    EXPECT_EQ(documents.table("1_starCount.json"), json(R"({"starCount": 7, "allStarCount": 15,
        "starCount2_1_1": 5, "allStarCount2_1_1": 10, "starCount1_1_1": 2, "allStarCount1_1_1": 5})"));
    // 7 of 15 is 46.67 percent, and the fraction is cut off.
    EXPECT_EQ(loadStarSummary(tables, 1).percentage(), 46);

    resetMarks(tables, starsFile, list.keysOf(randomRow));
    ASSERT_TRUE(tables.saveHeld());
    // Stars go only for the keys the list hands over, so the unusable question and the foreign key
    // keep theirs.
    EXPECT_EQ(documents.table(starsFile), json(R"({"2_1_1_3": 5, "other": 1})"));
}

TEST_F(PaperListTest, OnlyABankThatIsMissingOrEmptyLosesItsEntry)
{
    selection = {.select0 = bankCategory, .select1 = ownBanksSubject, .select11 = 2};
    holdBankList(tables,
                 std::vector<OwnBankEntry>{
                     {"missing", 1}, {"empty", 2}, {"damaged", 3}, {"locked", 4}, {"sound", 5, "12345"}});
    ASSERT_TRUE(tables.saveHeld());
    // An empty list is proof that the bank holds nothing. Broken text or a file that cannot be
    // opened is no such proof, so those banks keep their entry and the reader can still get at
    // them later.
    documents.write("myQuiz_2.json", "[]");
    documents.write("myQuiz_3.json", R"([{"N": "3_1", "Q")");
    documents.makeUnreadable("myQuiz_4.json");
    documents.write("myQuiz_5.json", R"([{"N": "5_1", "Q": "q"}])");

    const PaperList list = load();
    // Looked up before saveHeld: loading by itself has put no star file on disk.
    EXPECT_FALSE(documents.contains("2_starCount.json"));
    ASSERT_TRUE(tables.saveHeld());
    EXPECT_EQ(documents.table("myQuizList.json"), json(R"([{"title": "damaged", "id": 3},
        {"title": "locked", "id": 4}, {"title": "sound", "id": 5, "code": "12345"}])"));
    ASSERT_EQ(list.rowCount(), 2);
    EXPECT_THAT(*list.paperAt(1)->bank, FieldsAre("sound", "5", "12345"));
    // The records of a bank carry its id in Y, and a key that is already complete stays as it is.
    EXPECT_EQ(QJsonValue(toJson(list.paperAt(1)->paperRecords)),
              json(R"([{"N": "5_1", "Q": "q", "Y": "5"}])"));
}

TEST_F(PaperListTest, DownloadedBanksAreMovedAndRemovedByTheirCode)
{
    selection = {.select0 = bankCategory, .select1 = downloadedBanksSubject, .select11 = 1};
    holdBankList(tables, std::vector<SharedBankEntry>{{"11111", "a"}, {"22222", "b"}, {"03333", "c"}});
    ASSERT_TRUE(tables.saveHeld());
    for (const char* code : {"11111", "22222", "03333"})
        documents.write(QString("downloadedQuiz_%1.json").arg(code), oneQuestion);

    // Codes are compared as text, so the leading zero matters and 3333 finds nothing. A call that
    // finds nothing returns false.
    EXPECT_FALSE(moveDownloadedBankToTop(tables, "3333"));
    EXPECT_FALSE(removeDownloadedBank(tables, "3333"));
    EXPECT_TRUE(moveDownloadedBankToTop(tables, "03333"));
    EXPECT_THAT(rowLabels(), ElementsAre("c", "a", "b"));

    EXPECT_TRUE(removeDownloadedBank(tables, "11111"));
    EXPECT_THAT(loadDownloadedBankList(tables),
                ElementsAre(FieldsAre("03333", "c"), FieldsAre("22222", "b")));
    // The removal is visible through the tables at once, while the file itself goes with the next
    // saveHeld.
    EXPECT_TRUE(tables.load("downloadedQuiz_11111.json").isNull());
    ASSERT_TRUE(tables.saveHeld());
    EXPECT_FALSE(documents.contains("downloadedQuiz_11111.json"));
}

TEST_F(PaperListTest, EachDefectIsReportedUntilItsRecordIsSilenced)
{
    // This is the longest option text without a warning. Question 2 uses it as it is, and option E
    // of question 1 adds one x to go over the limit. A single arg() call fills both places.
    const QString longest(440, 'x');
    givenPaper("1_1_1", QString(R"([{"N": 1, "Q": "承上題\uF02D", "A": "①①②②", "E": "%1x", "R": "A B"},
        {"N": 2, "Q": "q", "A": "%1", "R": "?"}, {"N": 3, "Q": "recall", "A": "", "R": ""}])")
                            .arg(longest)
                            .toUtf8());
    const auto warnings = [&] {
        QStringList texts;
        // The last character of the key is the question number, which shows in front of each
        // message whose warning it is.
        for (const auto& warning : dataWarnings(load(true), tables))
            texts << warning.checkKey.back() + warning.message;
        return texts;
    };

    // Answers such as "A B" and "?" count as none. Question 3 has an empty option and an empty
    // answer and draws no warning.
    EXPECT_THAT(warnings(), ElementsAre("1題目有<承上題>", "1沒有答案", "1②②", "1①①", "1選項E的字數太多",
                                        "1題目有<\uF02D>", "2沒有答案"));
    // One call with the key of the record silences all six of its warnings.
    silenceWarnings(tables, "1_1_1_1");
    EXPECT_THAT(warnings(), ElementsAre("2沒有答案"));
}

TEST(AnswerKeyTest, AnswersAreGroupedByTheirPositionInThePaper)
{
    ListedPaper paper{.storedRecords = Questions(12)};
    EXPECT_EQ(answerKey(paper), "沒有答案");

    paper.storedRecords[1].R = "AE";
    // A 承上題 question shows ＃ in place of its answer B.
    paper.storedRecords[9] = {.Q = "承上題", .R = "B"};
    paper.storedRecords[10].R = "C";
    paper.storedRecords[11].R = "F";
    // Questions without an answer leave no gap, but the break after the tenth position stays, so C
    // and F start a new group. Letters of the key such as A, E and C are printed wide, and F is
    // left as it is.
    EXPECT_EQ(answerKey(paper), "ＡＥ  ＃  \n\nＣ  F");
}

TEST_F(PaperListTest, EachCategoryOffersItsOwnSubjects)
{
    for (const char* subject : {"1", "2", "3", "4", "5", "6"})
        givenPaper(subject, oneQuestion, {{"C", subject}});
    edition.write("entrance.json", R"([{"C": "a", "P": "nurse2y1"}, {"C": "b", "P": "nurse4y1"},
                                       {"C": "c", "P": "nurse4y2"}, {"C": "d", "P": "nurse4y3"}])");

    // Six subjects are in the catalogue and the sixth is not offered. In the same way nurse4y3
    // adds no subject to the four-year category, and an unknown or empty category offers none.
    const std::pair<const char*, const char*> cases[] = {{"Vellinor", "12345"},
                                                         {fourYearCategory, "bc"},
                                                         {bankCategory, "我下載的試題我製作的試題"},
                                                         {"?", ""},
                                                         {"", ""}};
    for (const auto& [category, expected] : cases) {
        QString subjects;
        for (const auto& entry : bookList(config(), category))
            subjects += entry.C;
        EXPECT_EQ(subjects, expected);
    }
}

TEST_F(PaperListTest, AFigureAliasAnswersToItsExactName)
{
    edition.write("dataImage/sameImage.json", R"({"1_8_Q": "1_7_Q.png"})");
    const SameImage aliases(edition.directory());
    EXPECT_EQ(aliases.nameArray("1_8_Q"), "1_7_Q.png");
    // A name that is merely the beginning of an alias finds nothing.
    EXPECT_EQ(aliases.nameArray("1_8"), std::nullopt);
}

TEST_F(PaperListTest, ARatingIsAskedForAtSetVisits)
{
    // The stored number is that of the visits before this one, so 99 makes this the hundredth. A
    // text that is no number does not ask.
    const std::pair<const char*, bool> cases[] = {{"x", false},  {"98", false}, {"99", true},  {"100", false},
                                                  {"299", true}, {"499", true}, {"2499", true}};
    for (const auto& [visits, isAsked] : cases) {
        documents.write("openTimes", visits);
        EXPECT_EQ(countHomeVisit(settings), isAsked) << visits;
        // The new count must leave the tables here, or the next round could read it instead of the
        // number written to the file.
        ASSERT_TRUE(tables.saveHeld());
    }
}

} // namespace
} // namespace vellinor
