/*
 * Tests the exchange of banks with a server, and the feed of corrections. A bank must pass
 * uploadObstacle() and the wait between uploads to go out; one that comes in passes
 * readSharedBank(), which keeps the usable questions and gives an empty bank for other replies.
 * holdSharedBank() then holds its file and its entry in the list for one save. The feed is stored
 * through `tables` as well, along with the time by which the next one is due.
 */
#include "core/banks/bankSharing.h"

#include "core/banks/bankFiles.h"
#include "core/edition/correctionFeed.h"
#include "support/storeFixture.h"

namespace vellinor {
namespace {

using BankSharingTest = StoreFixture;

// One question per character: its answer, or "-" for one that lacks option D.
Questions bankWithAnswers(const QString& answers)
{
    // A question for "-" still has the answer A, so its empty option D alone makes it unfinished.
    Questions bank;
    for (const QChar answer : answers)
        bank.push_back({.Q = "題",
                        .options = {"a", "b", "c", answer == '-' ? "" : "d"},
                        .R = answer == '-' ? QString("A") : QString(answer)});
    return bank;
}

// Finished questions are counted first. "AAAA-AAAAA--" has 9, so the count is reported and not the
// gap. "AAAA-AA-AAAA--" has 10, so its first gap is named, question 5. Gaps after the last
// finished question are no obstacle, as "AAAAAAAAAA--" shows. E is no answer for an upload, which
// makes question 11 a gap before a finished one.
TEST_F(BankSharingTest, TheUploadCheckCountsFirstAndThenNamesTheFirstGap)
{
    const std::pair<QString, QString> cases[] = {
        {"ABCD#ABCDA", ""},
        {"AAAAAAAAAA--", ""},
        {"AAAA-AAAAA--", "目前題數 : 9\n需要有10題以上才可以上傳"},
        {"", "目前題數 : 0\n需要有10題以上才可以上傳"},
        {"AAAA-AA-AAAA--", "第 5 題尚未製作完成"},
        {"AAAAAAAAAAEA", "第 11 題尚未製作完成"},
    };
    for (const auto& [answers, obstacle] : cases)
        EXPECT_EQ(uploadObstacle(bankWithAnswers(answers)).value_or(""), obstacle) << answers.toStdString();

    // Two letters stop an upload, though a downloaded bank keeps a question with the answer AB.
    Questions withTwoAnswers = bankWithAnswers("AAAAAAAAAA");
    withTwoAnswers[0].R = "AB";
    EXPECT_TRUE(uploadObstacle(withTwoAnswers));
}

// The value counts as well as the digits: "001" is all digits but only 1.
TEST_F(BankSharingTest, AShareCodeIsAllDigitsAndAboveOne)
{
    for (const char* reply : {"2", "12345678"})
        EXPECT_TRUE(isShareCode(reply)) << reply;
    for (const char* reply : {"", "0", "1", "001", "12345\n", "1e9", "12.5", "../12345", "<html>"})
        EXPECT_FALSE(isShareCode(reply)) << reply;
}

// The length is counted in UTF-8 bytes. "題庫a" has 3 + 3 + 1 = 7 and fits, while "三個字" has 9 and is
// too long. Slashes, backslashes and control characters are refused at any length.
TEST_F(BankSharingTest, ATypedCodeHasFiveToEightBytesAndNamesNoPath)
{
    for (const char* typed : {"12345", "12345678", "題庫a", "a b?#"})
        EXPECT_TRUE(isPossibleCode(typed)) << typed;
    for (const char* typed : {"1234", "123456789", "三個字", "../123", "12\\345", "12\t345"})
        EXPECT_FALSE(isPossibleCode(typed)) << typed;
}

// The result is the seconds left, or nothing when an upload may start. 30 seconds after the start
// it is 0, which still means wait; at 31 it is gone. The distance counts in both directions, so a
// clock set back by 10 seconds gives 30 - 10 = 20 and no longer wait.
TEST_F(BankSharingTest, UploadsAreMoreThanThirtySecondsApart)
{
    EXPECT_EQ(uploadWait(settings, 1000), std::nullopt);
    noteUploadStart(settings, 1000);
    EXPECT_EQ(uploadWait(settings, 1010), 20);
    EXPECT_EQ(uploadWait(settings, 1030), 0);
    EXPECT_EQ(uploadWait(settings, 1031), std::nullopt);
    EXPECT_EQ(uploadWait(settings, 990), 20);
}

// Questions are numbered by their place in the reply, so the second and the sixth become 12345_2
// and 12345_6 with a hole between them. An option may be absent, as in the sixth, but not empty,
// as in the third. The title was on the first question, which is dropped for its empty answer, so
// the bank gets the default title.
TEST_F(BankSharingTest, ASharedBankKeepsItsFinishedQuestionsUnderTheirPositions)
{
    const Questions bank = readSharedBank(R"([{"N": "9_1", "Q": "一", "A": "a", "R": "", "fileName": "失"},
        {"N": "9_2", "Q": "二", "A": "a", "B": "b", "R": "AB", "Link": "解"}, {"Q": "三", "A": "", "R": "A"},
        7, {"Q": "五", "A": "a"}, {"Q": "六", "A": "a", "R": "E"}])",
                                          "12345");

    EXPECT_EQ(toJson(bank), json(R"([{"N": "12345_2", "Q": "二", "A": "a", "B": "b", "R": "AB", "Link": "解"},
                                     {"N": "12345_6", "Q": "六", "A": "a", "R": "E"}])")
                                .toArray());
    EXPECT_EQ(sharedBankTitle(bank), "未命名的試題");
}

// An array, an object, null or false in an option drops the question. Numbers are taken as text: 1
// becomes "1" and 2.5 becomes "2.5".
TEST_F(BankSharingTest, AnOptionThatHoldsNoTextLeavesItsQuestionUnfinished)
{
    const Questions bank = readSharedBank(R"([{"Q": "一", "A": ["a"], "B": {}, "C": null, "R": "A"},
        {"Q": "二", "A": "a", "B": "b", "C": "c", "D": false, "R": "A"},
        {"Q": "三", "A": 1, "B": 2.5, "C": "c", "D": "d", "R": "A"}])",
                                          "12345");

    EXPECT_EQ(toJson(bank),
              json(R"([{"N": "12345_3", "Q": "三", "A": "1", "B": "2.5", "C": "c", "D": "d", "R": "A"}])")
                  .toArray());
}

// A fileName of another type is dropped, not turned into text, and its question stays.
TEST_F(BankSharingTest, OnlyATextNamesASharedBank)
{
    const std::pair<QByteArray, QString> cases[] = {
        {R"("題庫")", "題庫"}, {"5", "未命名的試題"}, {"[]", "未命名的試題"}};
    for (const auto& [fileName, title] : cases) {
        const Questions bank =
            readSharedBank(R"([{"Q": "一", "A": "a", "R": "A", "fileName": )" + fileName + "}]", "12345");
        EXPECT_EQ(sharedBankTitle(bank), title) << fileName.toStdString();
        EXPECT_EQ(bank.front().fileName.has_value(), title == "題庫") << fileName.toStdString();
    }
}

// The reply with \xE9\xA1 holds two of the three UTF-8 bytes of a character, so it is not valid
// text. The last reply opens 100,000 arrays, far deeper than a bank goes.
TEST_F(BankSharingTest, OtherRepliesAreNoBank)
{
    const QByteArray replies[] = {"",
                                  "Not Found",
                                  "<html>502</html>",
                                  R"({"Q": "題", "R": "A"})",
                                  "[]",
                                  "[1, null, []]",
                                  R"([{"R": "A"}])",
                                  R"([{"Q": "題", "R": "A"})",
                                  "[{\"Q\": \"\xE9\xA1\", \"R\": \"A\"}]",
                                  QByteArray(100'000, '[')};
    for (const auto& reply : replies)
        EXPECT_THAT(readSharedBank(reply, "12345"), IsEmpty()) << reply.left(30).toStdString();
}

TEST_F(BankSharingTest, HalfASurrogatePairIsKeptEscapedInTheFile)
{
    const Questions bank = readSharedBank(R"([{"Q": "一", "A": "a\ud83d@", "R": "A"}])", "12345");
    ASSERT_THAT(bank, SizeIs(1));
    holdSharedBank(tables, "12345", bank);
    ASSERT_TRUE(tables.saveHeld());

    const QByteArray file = documents.directory().read(downloadedBankFile("12345")).value_or("");
    EXPECT_EQ(QString::fromUtf8(file).toUtf8(), file);
    EXPECT_EQ(loadBank(tables, downloadedBankFile("12345")), bank);
}

// 11111 comes again after 22222 but stays first in the list, with its new title and questions. The
// file of 33333 cannot be written, so the list gets no entry for it.
TEST_F(BankSharingTest, ASecondDownloadRefreshesTheEntryInItsPlace)
{
    holdSharedBank(tables, "11111", {{.Q = "舊", .fileName = "甲"}});
    ASSERT_TRUE(tables.saveHeld());
    holdSharedBank(tables, "22222", {{.Q = "他", .fileName = "乙"}});
    holdSharedBank(tables, "11111", {{.Q = "新", .fileName = "丙"}});
    ASSERT_TRUE(tables.saveHeld());
    documents.makeUnreadable("downloadedQuiz_33333.json");
    holdSharedBank(tables, "33333", {{.Q = "存不了"}});
    EXPECT_FALSE(tables.saveHeld());

    EXPECT_EQ(documents.table("downloadedList.json"),
              json(R"([{"code": "11111", "fileName": "丙"}, {"code": "22222", "fileName": "乙"}])"));
    EXPECT_EQ(documents.table("downloadedQuiz_11111.json")[0]["Q"], "新");
}

using CorrectionFeedTest = StoreFixture;

// 259,200 seconds are three days, and the feed is due one second later. A last time that lies in
// the future by more than the interval makes it due too, so a clock set back does not hold it off
// for long. The stored time already counts while it is only held.
TEST_F(CorrectionFeedTest, IsDueWhenTheLastOneIsMoreThanTheIntervalAway)
{
    constexpr qint64 now = 1'700'000'000;
    EXPECT_TRUE(isFeedDue(settings, now, phoneFeedInterval));
    ASSERT_TRUE(storeFeed(tables, settings, "{}", now));

    EXPECT_FALSE(isFeedDue(settings, now + 259'200, phoneFeedInterval));
    EXPECT_TRUE(isFeedDue(settings, now + 259'201, phoneFeedInterval));
    EXPECT_TRUE(isFeedDue(settings, now - 259'201, phoneFeedInterval));
    EXPECT_FALSE(isFeedDue(settings, now + 60, desktopFeedInterval));
    EXPECT_TRUE(isFeedDue(settings, now + 61, desktopFeedInterval));
}

// The time stays at 100 as well, so a bad reply does not put off the next attempt.
TEST_F(CorrectionFeedTest, AReplyThatIsNoFeedChangesNothing)
{
    ASSERT_TRUE(storeFeed(tables, settings, R"({"1_1": {"R": "#"}})", 100));
    ASSERT_TRUE(tables.saveHeld());
    for (const char* reply : {"", "<html>", "[]", R"({"1_1": )"})
        EXPECT_FALSE(storeFeed(tables, settings, reply, 200)) << reply;
    EXPECT_FALSE(tables.holdsChanges());

    EXPECT_EQ(documents.table("downloadedQuestions.json"), json(R"({"1_1": {"R": "#"}})"));
    EXPECT_EQ(documents.text("lastDownloadTime"), "100");
}

} // namespace
} // namespace vellinor
