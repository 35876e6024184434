/*
 * Turns the printed text of a paper and its answer key into question records, first each half
 * alone and then both through importPaperText. That call reads the two files from the data folder
 * of the edition and holds the result in the tables, and saveHeld then writes it out under the
 * paper's id.
 */
#include "core/edition/paperImport.h"

#include "support/storeFixture.h"

namespace vellinor {
namespace {

using PaperImportTest = StoreFixture;

// The circled letters stand for the option markers, which have no glyphs.
QByteArray printed(QByteArray text)
{
    return text.replace("Ⓐ", "\uE18C")
        .replace("Ⓑ", "\uE18D")
        .replace("Ⓒ", "\uE18E")
        .replace("Ⓓ", "\uE18F")
        .replace("Ⓔ", "\uE190");
}

TEST_F(PaperImportTest, ReadsThePrintedForm)
{
    // Records count up from 1, so in "numbers out of order" the 4 yields nothing because no 3
    // precedes it. A 777 repeats the case text before it: question 3 takes over that of question
    // 2, while question 1 has none to repeat. An EEENNN behind SSSEEE is swallowed into SE.
    const struct {
        const char* what;
        QByteArray text;
        QByteArray records;
    } cases[] = {
        {"no header", "1 㚨\n好Ⓐa Ⓑb Ⓒc Ⓓd\n",
         R"([{"N": 1, "Q": " 最好", "A": "a ", "B": "b ", "C": "c ", "D": "d"}])"},
        {"headers", "1 注意\n禁止使用電子計算器。\n1 上代號：11\n頁次：2－1\n下Ⓐ\n頁次：2－2",
         R"([{"N": 1, "Q": " 上下"}])"},
        {"a byte-order mark and CRLF", "\uFEFF1 甲\r\nⒶ\r\n2 乙Ⓐ\r\n",
         R"([{"N": 1, "Q": " 甲"}, {"N": 2, "Q": " 乙"}])"},
        {"a header with CRLF", "1 注意\r\n使用電子計算器。\r\n1 甲Ⓐ", R"([{"N": 1, "Q": " 甲"}])"},
        {"line breaks", "1 甲換行吧乙ⒶⒷⒸⒹd換行吧Ⓔe換行吧",
         R"([{"N": 1, "Q": " 甲\n乙", "A": "", "B": "", "C": "", "D": "d\n", "E": "e換行吧"}])"},
        {"case texts", "1 777QQQQQQ甲Ⓐ\n2 案換行吧例QQQQQQ乙Ⓐ\n3 777QQQQQQ丙Ⓐ",
         R"([{"N": 1, "Q": "甲"}, {"N": 2, "QQ": " 案\n例", "Q": "乙"}, {"N": 3, "QQ": " 案\n例", "Q": "丙"}])"},
        {"tags in either order", "1 aEEENNNxSSSEEE3Ⓐ\n2 bSSSEEE3EEENNNⒶ",
         R"([{"N": 1, "Q": " a", "EN": 1, "SE": "3"}, {"N": 2, "Q": " b", "SE": "3EEENNN"}])"},
        {"missing markers", "1 甲QQQQQQⒷbⒸc\n2 乙", R"([{"N": 1, "B": "b"}, {"N": 2}])"},
        {"numbers out of order", "2 乙Ⓐ\n1 甲Ⓐ\n4 丁Ⓐ", R"([{"N": 1}, {"N": 2, "Q": " 乙"}])"},
        {"no UTF-8", "1 \xFFⒶ", R"([{"N": 1, "Q": " \uFFFD"}])"},
        {"nothing", "", "[]"},
    };
    for (const auto& [what, text, records] : cases)
        EXPECT_EQ(toJson(parsePaperText(printed(text))), json(records).toArray()) << what;
}

TEST_F(PaperImportTest, ReadsTheAnswers)
{
    // ABC has one character for each of the three questions and is dealt out singly, and so is
    // A😀C, although the emoji takes two UTF-16 units. ABCD fits no such split and goes whole to
    // the first question. Answers beyond the third are dropped.
    const std::pair<QByteArray, QString> cases[] = {
        {"ABC", "A|B|C"},      {"A B\n\n\nC\n", "A|B|C"}, {"\uFEFFAB\r\n#\r\nC\r\n", "AB|#|C"},
        {"AB   C D", "AB||C"}, {"AB C D E", "AB|C|D"},    {"ABCD", "ABCD||"},
        {"Ａ", "Ａ||"},        {"A😀C", "A|😀|C"},          {"", "||"},
    };
    for (const auto& [answerText, expected] : cases) {
        Questions paper(3);
        assignAnswers(paper, answerText);
        // value() throws on an R that was not set, so a question without an answer must still
        // receive an empty text.
        EXPECT_EQ(paper[0].R.value() + '|' + paper[1].R.value() + '|' + paper[2].R.value(), expected);
    }
}

TEST_F(PaperImportTest, TheResultIsSavedWhicheverFileIsMissing)
{
    const ScratchDirectory edition;
    edition.write("data/whole.txt", printed("1 甲Ⓐ"));
    edition.write("data/whole_A.txt", "B");
    edition.write("data/keyless.txt", printed("1 乙Ⓐ"));

    // A missing key leaves the records without R, and a missing text still saves an empty list.
    const std::pair<QString, QByteArray> cases[] = {{"whole", R"([{"N": 1, "Q": " 甲", "R": "B"}])"},
                                                    {"keyless", R"([{"N": 1, "Q": " 乙"}])"},
                                                    {"absent", "[]"}};
    for (const auto& [paperId, records] : cases) {
        EXPECT_EQ(toJson(importPaperText(paperId, edition.directory(), tables)), json(records).toArray());
        ASSERT_TRUE(tables.saveHeld());
        EXPECT_EQ(documents.table(paperId + ".json"), json(records));
    }
}

} // namespace
} // namespace vellinor
