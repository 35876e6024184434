#include "core/questions/setBuilder.h"

#include "core/questions/borrowedExplanations.h"
#include "core/questions/markup.h"
#include "support/storeFixture.h"

#include <QRegularExpression>

#include <set>

namespace vellinor {
namespace {

using Kind = QuizFilter::Kind;

// The papers are called a, b, c and so on. Their records are numbered, and have a text unless one is given.
struct SetBuilderTest : StoreFixture {
    ScratchDirectory edition;
    CorrectionTables corrections;
    Random random{1};
    PaperList list;

    SetBuilderTest() { settings.writeSetting("setting_random", 1); }

    void givenPaper(Questions records)
    {
        for (auto& record : records)
            record.Q = record.Q.value_or("q");
        const CatalogueEntry entry{.A = 113, .P = QChar('a' + list.rowCount() - 1)};
        list.listedPapers.push_back(preparePaper(entry, records, QuestionMarks(tables)));
    }

    void givenPaper(const QByteArray& records) { givenPaper(readQuestions(json(records).toArray())); }

    Questions build(int row, const QuizFilter& filter = {})
    {
        return buildQuizSet(list, row, filter, {edition.directory(), settings, tables, corrections, random})
            .quizArray;
    }

    // "a1 a2" for the questions a_1 and a_2.
    QString order(int row, const QuizFilter& filter = {})
    {
        QStringList keys;
        for (const auto& question : build(row, filter))
            keys << QString(question.N).remove('_');
        return keys.join(' ');
    }
};

TEST_F(SetBuilderTest, EachFilterChoosesItsQuestionsAndPlacesTheHiddenAndTheMultiple)
{
    givenPaper(R"([{}, {"R": "AB"}, {"R": "A"}, {"R": "BC"}, {}])");
    documents.write(heartsFile, R"({"a_1": 1, "a_2": 1, "a_3": 1, "a_5": 2})");
    documents.write(notesFile, R"({"a_1": "太難（此題已隱藏）", "a_4": "note"})");
    documents.write(starsFile, R"({"a_3": 2, "a_4": 4, "a_5": 5})");

    EXPECT_EQ(order(1), "a3 a5 a2 a4");
    EXPECT_EQ(order(1, {Kind::heartFilter}), "a2 a3 a1");
    EXPECT_EQ(order(1, {Kind::noteFilter}), "a4 a1");
    EXPECT_EQ(order(1, {Kind::starFilter, 0}), "a2");
    EXPECT_EQ(order(1, {Kind::starFilter, 2}), "a2 a3");
    EXPECT_EQ(order(1, {Kind::starFilter, 4}), "a2 a3 a4");
    EXPECT_EQ(order(2), "");
    EXPECT_EQ(order(-1), "");
}

TEST_F(SetBuilderTest, TheOrderingClassOutranksTheMultipleAnswersAndMustBeOneOfFiftyOne)
{
    givenPaper(R"([{"SE": 50}, {"SE": "10"}, {"SE": 9}, {"R": "AB"}, {"SE": 0},
                   {"SE": 51}, {"SE": -1}, {"SE": 2.5}, {"SE": "x"}])");
    EXPECT_EQ(order(1), "a5 a4 a3 a2 a1");
}

TEST_F(SetBuilderTest, AShuffleMovesWholeCaseBlocks)
{
    settings.writeSetting("setting_random", 0);
    givenPaper(
        R"([{"QQ": ""}, {"QQ": "lone"}, {"QQ": "x"}, {"QQ": "x"}, {"QQ": " "}, {"QQ": " "}, {"QQ": "last"}])");

    std::set<QString> orders;
    for (int run = 0; run < 100; ++run)
        orders.insert(order(1).replace("a1 a2", "1").replace("a3 a4", "2").replace("a5 a6 a7", "3"));
    EXPECT_THAT(orders, ElementsAre("1 2 3", "1 3 2", "2 1 3", "2 3 1", "3 1 2", "3 2 1"));
}

TEST_F(SetBuilderTest, TheRandomSetMixesAllPapersAndIsCutToSize)
{
    givenPaper(Questions(60));
    givenPaper(Questions(60));
    const std::pair<const char*, int> sizes[] = {{"0", 80}, {"10", 10}, {"500", 120}, {"-3", 80}, {"x", 80}};
    for (const auto& [setting, size] : sizes) {
        settings.writeSetting("setting_quiz_number", setting);
        EXPECT_THAT(build(randomRow), SizeIs(size)) << setting;
    }

    settings.writeSetting("setting_quiz_number", 20);
    EXPECT_THAT(order(randomRow).toStdString(), ContainsRegex("b.*a"));
    EXPECT_THAT(build(randomRow, {Kind::starFilter, 0}), SizeIs(20));
    EXPECT_THAT(build(1), SizeIs(60));
    list.listedPapers[0].bank = {.Title = "隨機試題"};
    EXPECT_THAT(build(1), SizeIs(20));
}

TEST_F(SetBuilderTest, BuiltInCorrectionsComeBeforeOrderAndMarkupAndDownloadedOnesAfter)
{
    givenPaper(R"([{"Link": "old", "A": "a"}, {"Link": "old"}, {"Link": "old"}, {}, {}])");
    edition.write("corrections.json",
                  R"({"a_1": {"Q": "x^2", "SE": 1, "Link": "", "A": [], "G": "g", "N": "n"},
                                          "a_2": {"Link": "built in"}, "a_3": 7, "a_4": {"R": "#"}})");
    documents.write("addDetailText.json", R"({"a_2": {"Link": "desktop", "R": "#"}})");
    documents.write("downloadedQuestions.json", R"({"a_2": {"Q": "x^2", "SE": 51}, "a_5": {"R": "#"}})");

    EXPECT_EQ(QJsonValue(toJson(build(1))), json(R"([{"N": "a_2", "Q": "x^2", "SE": "51", "Link": "desktop"},
                                         {"N": "a_3", "Q": "q", "Link": "old"},
                                         {"N": "a_1", "Q": "x²", "SE": "1", "Link": "", "A": "a"}])"));
}

TEST_F(SetBuilderTest, AFeedThatArrivesAfterTheFirstSetWaitsForTheNextStart)
{
    givenPaper("[{}, {}]");
    build(1);
    documents.write("downloadedQuestions.json", R"({"a_1": {"R": "#"}})");
    EXPECT_EQ(order(1), "a1 a2");
    corrections = {};
    EXPECT_EQ(order(1), "a2");
}

TEST_F(SetBuilderTest, OnlyBanksLoseTheirIncompleteQuestions)
{
    givenPaper(R"([{"A": "a", "R": "A"}, {"D": "", "R": "A"}, {"A": "a", "R": ""}, {"E": "", "R": "A"}])");
    EXPECT_EQ(order(1), "a1 a2 a3 a4");
    list.listedPapers[0].bank = BankRow();
    EXPECT_EQ(order(1), "a1 a4");
}

TEST_F(SetBuilderTest, WhatAPaperFiltersOutLendsNothingToItsOwnSet)
{
    const QuestionRecord twin{.options = {"1", "2", "3"}, .R = "A"};
    givenPaper(Questions{twin});
    givenPaper(Questions{twin, twin});
    edition.write("corrections.json", R"({"a_1": {"Link": "earlier"}, "b_2": {"Link": "later"}})");
    documents.write(heartsFile, R"({"b_1": 1})");

    const QuestionRecord fromPaper = build(2, {Kind::heartFilter}).at(0);
    EXPECT_EQ(fromPaper.Link, "earlier");
    EXPECT_EQ(fromPaper.From, "a_1");
    EXPECT_EQ(build(randomRow, {Kind::heartFilter}).at(0).Link, "later");
}

bool lends(const QuestionRecord& s, const QuestionRecord& q)
{
    const auto same = [](OptionalText one, OptionalText other, const QRegularExpression& blanks) {
        return one && other && one->remove(blanks) == other->remove(blanks);
    };
    static const QRegularExpression anyBlank("[ \n\u3000]");
    static const QRegularExpression space(" ");
    return q.Q != "" && hasText(s.Link) && s.N != q.N && s.R == q.R && same(s.Q, q.Q, anyBlank) &&
           same(s.options[0], q.options[0], space) && same(s.options[1], q.options[1], space) &&
           same(s.options[2], q.options[2], space);
}

void borrowByComparingEveryPair(const QuestionPicks& set, const QuestionPicks& lenders)
{
    for (QuestionRecord* q : set) {
        for (const QuestionRecord* s : lenders) {
            if (lends(*s, *q)) {
                q->Link = s->Link;
                q->From = s->N;
            }
        }
    }
}

Questions nearTwins(Random& random)
{
    const auto oneOf = [&](const std::vector<OptionalText>& texts) {
        return texts[random.bounded(static_cast<int>(texts.size()))];
    };
    const auto option = [&] { return oneOf({"x", "x", "x", "x", "x", " x", "x ", "x\n", "", {}}); };
    Questions questions(120);
    for (int index = 0; auto& question : questions) {
        question = {.N = QString::number(random.bounded(100)),
                    .Q = oneOf({"ab", "a b", "a\u3000b\n", "a\tb", "", " "}),
                    .options = {option(), option(), option(), option()},
                    .R = oneOf({"A", "A", "", {}}),
                    .Link = oneOf({QString::number(++index), "", {}})};
    }
    return questions;
}

TEST(BorrowedExplanationsTest, TheIndexGivesWhatComparingEveryPairGives)
{
    const auto borrowed = [](quint32 seed, auto borrow) {
        Random random(seed);
        Questions questions = nearTwins(random);
        QuestionPicks lenders;
        for (auto& question : questions)
            lenders.push_back(&question);
        QuestionPicks set = lenders;
        shuffleTable(set, random);
        set.resize(60);
        borrow(set, lenders);
        return questions;
    };
    for (quint32 seed = 0; seed < 20; ++seed) {
        const Questions expected = borrowed(seed, borrowByComparingEveryPair);
        ASSERT_THAT(expected, Contains(Field(&QuestionRecord::From, Ne(std::nullopt))));
        ASSERT_EQ(toJson(borrowed(seed, borrowExplanations)), toJson(expected)) << "seed " << seed;
    }
}

TEST(MarkupTest, AnOptionIsMarkedUpAndTrimmed)
{
    const std::pair<const char*, const char*> cases[] = {
        {"^0^1^2^3^4^5^6^7^8^9^+^＋^-^−^－^.", "⁰¹²³⁴⁵⁶⁷⁸⁹⁺⁺⁻⁻⁻·"},
        {"&0&1&2&3&4&5&6&7&8&9&+&＋&-&−&－&.", "₀₁₂₃₄₅₆₇₈₉₊₊₋₋₋&."},
        {"10^-3 ^a R&D^", "10⁻3 ^a R&D^"},
        {"\uE129\uE12A\uE12B\uE12C\uE12D", "(一)(二)(三)(四)(五)"},
        {"  a\tb  ", " ab "},
        {"a\n\n ", "a\n"},
        {"\n", "\n"},
        {"   ", ""},
        {"^^^1&&&2", "^^^1&&&2"},
        {" ^^^-x^2&&&2H&2O\n", "^^^-x²&&&2H₂O"},
        {"^^^2", "^^²"},
    };
    for (const auto& [typed, shown] : cases) {
        QuestionRecord question{.options = {typed}};
        applyMarkup(question);
        EXPECT_EQ(*question.options[0], shown);
    }
}

TEST(MarkupTest, EachFieldIsTrimmedInItsOwnWay)
{
    QuestionRecord question = readQuestion(
        json(R"({"N": 1, "QQ": " ^2\t\n", "Q": " a\n^2", "F": "^2", "G": "^2", "RR": "^2", "Link": "^2"})"));
    applyMarkup(question);
    EXPECT_EQ(
        QJsonValue(toJson(question)),
        json(R"({"N": 1, "QQ": " ²\t\n", "Q": "a\n²\n  ", "F": "²", "G": "^2", "RR": "^2", "Link": "^2"})"));
}

} // namespace
} // namespace vellinor
