/*
 * Tests the way between a bank and the text in which people write it. parseBankText() takes the
 * text, the bank's id and the bank as it was before; it returns either numbered questions or a
 * message on the first place it cannot read. The earlier bank supplies the title, the explanations
 * and a higher limit. bankText() and the templates write texts that must pass the same reading,
 * and withQuestionText() reads a single question by looser rules. The helpers flatten questions
 * into strings, so that a whole result fits on a line of a table.
 */
#include "core/banks/bankText.h"

#include "core/banks/bankTemplates.h"
#include "core/banks/glyphRepairs.h"
#include "core/banks/questionText.h"
#include "support/storeFixture.h"

namespace vellinor {
namespace {

// "question|A|B|C|D|answer"
QString partsOf(const QuestionRecord& question)
{
    // The question, each counted option and the answer are dereferenced, so they must be present;
    // empty is fine, as in "題|a|b|c|d|" for a question without an answer.
    QStringList parts{*question.Q};
    for (int index = 0; index < question.optionCount(); ++index)
        parts << *question.options.at(index);
    return (parts << *question.R).join('|');
}

// Reads as bank 7 with no earlier bank. A refused text gives an empty list here, so its reason has
// to come from unreadOf().
QStringList parsed(const QString& text)
{
    QStringList questions;
    for (const auto& question : parseBankText(text, 7, {}).bank)
        questions << partsOf(question);
    return questions;
}

// An empty string stands for a text that was read whole.
QString unreadOf(const QString& text)
{
    return parseBankText(text, 7, {}).unread.value_or("");
}

Questions bankOf(const QByteArray& literal)
{
    return readQuestions(json(literal).toArray());
}

// Questions must be numbered 1, 2, 3 and so on, each number at the beginning of a line. A leading
// zero, a full-width digit or a missing separator is accepted. Where a number is missing, no other
// digit takes its place: after 1 and 2, neither "4.有3位病人", an option "3位" nor the 3 of "30."
// passes for question 3, and the message names 3. In the same way the 2 at the end of "12." is no
// question 2, and a number that comes twice is refused.
TEST(BankTextTest, ReadsTheWaysPeopleWriteABank)
{
    // Options may be marked in several ways: (A), the same in full width, (1), "A.", "A " or the
    // private characters from a printed paper. One way holds for the whole text, so a bank that
    // changes from half-width to full-width brackets at question 2 is refused there. Marks of
    // another way are plain text: in "1.(1)甲 A.乙(A)a" the question keeps "(1)甲 A.乙". The answer's
    // tag must have the width of the options' tags, or the answer counts as unreadable.
    const struct {
        // Tags are taken in their order, so one that comes out of turn belongs to the text around
        // it. In "(R)型與(C)(A)a(D)(B)b" the question is "(R)型與(C)" and option A is "a(D)". An (R)
        // among the options is the exception: in "(A)a(R)x(B)b" it is refused as an answer that
        // cannot be read.
        const char* what;
        // Line breaks within a part are dropped, so "上" and "下" on two lines become "上下". A line
        // that begins with a number need not begin a question: while question 1 has no options
        // yet, "1.甲" and "2.乙" are statements inside it, and below "(A)" the line "1.5公斤" is the
        // option. Below "(R)" a lone "2" is the answer B, and the "2." after it begins question 2.
        QString text;
        // Option D may name others: "(D)以上皆是，包括" and "(A)與(B)" on the next line are one option,
        // since (A) and (B) alone do not make a new set. A full set from (A) to (D) behind it
        // belongs to another question, and the text is refused. An answer may be missing and is
        // then empty; question 1 does not borrow the (R)C of question 2. But "(r)B" or "答案：B"
        // after option D is refused, as it would otherwise end up in the option's text.
        QStringList questions;
        // A text is read whole or not at all, so a case with a message expects no questions. The
        // messages tell four places apart: a question, its answer, the text after its answer, and
        // the text before question 1. Explanations, headings and a second letter after an answer
        // fall under the third. Only blanks give neither questions nor a message, whereas a lone
        // "1" is refused.
        QString unread = {};
    } cases[] = {
        {"the layout", "1.題\n(A)a\n(B)b\n(C)c\n(D)d\n(R)B", {"題|a|b|c|d|B"}},
        {"lines are joined", "1.上\r\n下\r\n(A)a\r\nz\r\n(B)b(C)c(D)d(R)#\r\n", {"上下|az|b|c|d|#"}},
        {"numbered options", "1.題(1)a(2)b(3)c(4)d(R)3", {"題|a|b|c|d|C"}},
        {"letters and stops", "1.題\nA.a\nB.b\nC.c\nD.d\n(R)E", {"題|a|b|c|d|E"}},
        {"letters and blanks", "1 題\nA a\nB b\nC c\nD d", {"題|a|b|c|d|"}},
        {"printed markers", "1.(A)題\uE18Ca\uE18Db\uE18Ec\uE18Fd⊙A", {"(A)題|a|b|c|d|A"}},
        {"the first notation wins", "1.(1)甲 A.乙(A)a(B)b(C)c(D)d(R)A", {"(1)甲 A.乙|a|b|c|d|A"}},
        {"tags inside a text", "1.(R)型與(C)(A)a(D)(B)b(C)c(D)d(R)A", {"(R)型與(C)|a(D)|b|c|d|A"}},
        {"an answer in brackets", "1.甲(A)a(B)b(C)c(D)d(R)(B)", {"甲|a|b|c|d|B"}},
        {"full-width brackets",
         "1.第一題\n（A）一\n（B）二\n（C）三\n（D）四\n（R）A\n"
         "2.第二題\n（A）一\n（B）二\n（C）三\n（D）四\n（R）B\n",
         {"第一題|一|二|三|四|A", "第二題|一|二|三|四|B"}},
        {"full-width brackets and a letter before a blank",
         "1.B 型肝炎的病原？\n（A）病毒\n（B）細菌\n（C）黴菌\n（D）寄生蟲\n（R）A",
         {"B 型肝炎的病原？|病毒|細菌|黴菌|寄生蟲|A"}},
        {"full-width tags inside a text", "1.（R）型（A）a（B）b（C）c（D）d（R）Ａ", {"（R）型|a|b|c|d|A"}},
        {"full-width brackets in a text of half-width ones",
         "1.（A）與（B）何者對？(A)a(B)b(C)c(D)d（R）A",
         {},
         "第 1 題的答案無法讀取，請寫在 (R) 後面。"},
        {"a circle sign", "1.⊙O(A)a(B)b(C)c(D)d(R)A", {"⊙O|a|b|c|d|A"}},
        {"a wide separator", "1、題(A)a(B)b(C)c(D)d\n2😀目(A)a(B)b(C)c(D)d", {"題|a|b|c|d|", "目|a|b|c|d|"}},
        {"no separator", "1(A)a(B)b(C)c(D)d", {"|a|b|c|d|"}},
        {"misread glyphs", "1.㚨好烎(A)暁(B)b(C)c(D)d", {"最好？|雙|b|c|d|"}},
        {"the answer on its own line",
         "1.甲(A)a(B)b(C)c(D)d(R)\nb\n\n2.乙(A)a(B)b(C)c(D)d(R)C\n",
         {"甲|a|b|c|d|B", "乙|a|b|c|d|C"}},
        {"an answer digit on the line below, before a number that begins a line",
         "1.甲(A)a(B)b(C)c(D)d(R)\n2\n2.乙(A)a(B)b(C)c(D)d(R)\n3\n",
         {"甲|a|b|c|d|B", "乙|a|b|c|d|C"}},
        {"an answer line only later",
         "1.甲(A)a(B)b(C)c(D)d\n2.乙(A)e(B)f(C)g(D)h\n(R)C",
         {"甲|a|b|c|d|", "乙|e|f|g|h|C"}},
        {"an option that names others",
         "1.甲(A)a(B)b(C)c\n(D)(A)與(B)皆是\n(R)D",
         {"甲|a|b|c|(A)與(B)皆是|D"}},
        {"an option that names others after its text",
         "1.甲(A)a(B)b(C)c\n(D)以上皆是，包括(A)與(B)\n(R)D",
         {"甲|a|b|c|以上皆是，包括(A)與(B)|D"}},
        {"an option that names others on the line below",
         "1.下列何者正確？\n(A)甲\n(B)乙\n(C)丙\n(D)以上皆是，包括\n(A)與(B)\n(R)D\n2.乙(A)e(B)f(C)g(D)h\n(R)"
         "C",
         {"下列何者正確？|甲|乙|丙|以上皆是，包括(A)與(B)|D", "乙|e|f|g|h|C"}},
        {"an option C that names others",
         "1.甲(A)a(B)b\n(C)(A)與(B)皆非\n(D)d\n(R)C",
         {"甲|a|b|(A)與(B)皆非|d|C"}},
        {"an answer line only later, after an option that names others",
         "1.甲(A)a(B)b(C)c(D)包括\n(A)與(B)\n2.乙(A)e(B)f(C)g(D)h\n(R)C",
         {"甲|a|b|c|包括(A)與(B)|", "乙|e|f|g|h|C"}},
        {"two questions on one line",
         "1.甲(A)a(B)b(C)c(D)d 2.乙(A)(B)(C)(D)(R)C",
         {},
         "第 1 題無法讀取，請檢查格式。"},
        {"three options at the end",
         "1.甲(A)a(B)b(C)c(D)d(R)A\n2.乙(A)a(B)b(C)c(R)A",
         {},
         "第 2 題無法讀取，請檢查格式。"},
        {"a missing number",
         "1.甲(A)a(B)b(C)c(D)d(R)A\n2.乙(A)a(B)b(C)c(D)d(R)B\n4.丙(A)a(B)b(C)c(D)d(R)C\n5.丁(A)a(B)b(C)c(D)d",
         {},
         "第 3 題無法讀取，請檢查格式。"},
        {"a missing number, answers later",
         "1.甲(A)a(B)b(C)c(D)d\n2.乙(A)a(B)b(C)c(D)d\n4.丙(A)a(B)b(C)c(D)d\n5.丁(A)a(B)b(C)c(D)d",
         {},
         "第 3 題無法讀取，請檢查格式。"},
        {"a missing number before the one answer left",
         "1.甲(A)a(B)b(C)c(D)d(R)A\n2.乙(A)a(B)b(C)c(D)d\n4.丙(A)a(B)b(C)c(D)d(R)C",
         {},
         "第 3 題無法讀取，請檢查格式。"},
        {"numbers out of order",
         "1.甲(A)a(B)b(C)c(D)d(R)A\n2.乙(A)a(B)b(C)c(D)d(R)B\n4.丙(A)a(B)b(C)c(D)d(R)D\n3.丁(A)a(B)b(C)c(D)d",
         {},
         "第 3 題無法讀取，請檢查格式。"},
        {"a number twice",
         "1.甲(A)a(B)b(C)c(D)d(R)A\n2.乙(A)a(B)b(C)c(D)d(R)B\n"
         "2.丙(A)a(B)b(C)c(D)d(R)C\n3.丁(A)a(B)b(C)c(D)d(R)D",
         {},
         "第 2 題無法讀取，請檢查格式。"},
        {"a number twice, answers later",
         "1.甲(A)a(B)b(C)c(D)d\n2.乙(A)a(B)b(C)c(D)d\n2.丙(A)a(B)b(C)c(D)d\n3.丁(A)a(B)b(C)c(D)d",
         {},
         "第 2 題無法讀取，請檢查格式。"},
        {"a digit of a missing number in a later question",
         "1.甲(A)a(B)b(C)c(D)d(R)A\n2.乙(A)a(B)b(C)c(D)d(R)A\n"
         "4.有3位病人同時呼叫，護理師應先處理何者？\n(A)發燒者\n(B)跌倒者\n(C)胸痛者\n(D)口渴者\n(R)C\n",
         {},
         "第 3 題無法讀取，請檢查格式。"},
        {"a digit of a missing number in an option, with questions after it",
         "1.甲(A)a(B)b(C)c(D)d(R)A\n2.乙(A)a(B)b(C)c(D)d(R)A\n"
         "4.丁\n(A)3位\n(B)b\n(C)c\n(D)d\n(R)C\n5.戊(A)a(B)b(C)c(D)d(R)D\n",
         {},
         "第 3 題無法讀取，請檢查格式。"},
        {"a longer number in place of the next",
         "1.甲(A)a(B)b(C)c(D)d(R)A\n2.乙(A)a(B)b(C)c(D)d(R)A\n30.第三十題\n(A)a(B)b(C)c(D)d(R)B\n",
         {},
         "第 3 題無法讀取，請檢查格式。"},
        {"the next number at the end of a longer one",
         "1.甲(A)a(B)b(C)c(D)d(R)A\n12.乙(A)a(B)b(C)c(D)d(R)B",
         {},
         "第 2 題無法讀取，請檢查格式。"},
        {"a last question without its number after one without an answer line",
         "1.甲(A)a(B)b(C)c(D)d(R)A\n2.乙(A)a(B)b(C)c(D)d\n丙(A)a(B)b(C)c(D)d",
         {},
         "第 3 題無法讀取，請檢查格式。"},
        {"the options of another question on the lines of a last option",
         "1.甲(A)a(B)b(C)c(D)d 乙？\n(A)a\n(B)b\n(C)c\n(D)d\n(R)B\n2.丙(A)a(B)b(C)c(D)d(R)C",
         {},
         "第 1 題無法讀取，請檢查格式。"},
        {"a question without its number, holding the next one",
         "1.甲(A)a(B)b(C)c(D)d(R)A\n乙有2個(A)a(B)b(C)c(D)d(R)B",
         {},
         "第 2 題無法讀取，請檢查格式。"},
        {"two questions on one line, with answers",
         "1.甲(A)a(B)b(C)c(D)d(R)A 2.乙(A)e(B)f(C)g(D)h(R)B",
         {},
         "第 2 題無法讀取，請檢查格式。"},
        {"a heading with a number",
         "第1次模擬考\n1.甲(A)a(B)b(C)c(D)d(R)A",
         {},
         "第 1 題前的文字無法讀取，請檢查格式。"},
        {"two options missing in the middle, before a line that begins with a year",
         "1.甲(A)a(B)b(C)c(D)d(R)A\n2.乙(A)a(B)b\n3.丙\n1923 年\n(A)a(B)b(C)c(D)d(R)C",
         {},
         "第 2 題無法讀取，請檢查格式。"},
        {"numbered statements in a question",
         "1.下列何者正確？\n1.甲\n2.乙\n(A)1(B)2(C)1與2\n(D)皆非\n(R)C",
         {"下列何者正確？1.甲2.乙|1|2|1與2|皆非|C"}},
        {"options that begin with a number",
         "1.重量？\n(A)\n1.5公斤\n(B)\n2公斤\n(C)\n3公斤\n(D)\n4公斤\n(R)A",
         {"重量？|1.5公斤|2公斤|3公斤|4公斤|A"}},
        {"no number", "題(1)a(2)b(3)c(4)d\n目(1)a(2)b(3)c(4)d", {}, "第 1 題無法讀取，請檢查格式。"},
        {"a last question without options",
         "1.甲(A)a(B)b(C)c(D)d(R)A\n2.乙",
         {},
         "第 2 題無法讀取，請檢查格式。"},
        {"a last answer marker alone", "1.甲(A)a(B)b(C)c(D)d(R)A\n(R)B", {}, "第 2 題無法讀取，請檢查格式。"},
        {"no option", "1.不是題庫\n2.也不是", {}, "第 1 題無法讀取，請檢查格式。"},
        {"only a number", "1", {}, "第 1 題無法讀取，請檢查格式。"},
        {"nothing but blanks", " \r\n\u3000\n", {}},
        {"an explanation after an answer",
         "1.甲(A)a(B)b(C)c(D)d(R)A\n2.乙(A)a(B)b(C)c(D)d(R)B\n解析：(A)錯誤。\n3.丙(A)a(B)b(C)c(D)d(R)C",
         {},
         "第 2 題答案後的文字無法讀取，請檢查格式。"},
        {"an explanation on the line of the answer",
         "1.甲(A)a(B)b(C)c(D)d(R)C 解析：因為(A)不對\n2.乙(A)a(B)b(C)c(D)d(R)C 解析：因為(A)不對",
         {},
         "第 1 題答案後的文字無法讀取，請檢查格式。"},
        {"an explanation without letters",
         "1.甲(A)a(B)b(C)c(D)d(R)B\n解析：因為如此。\n2.乙(A)a(B)b(C)c(D)d(R)A",
         {},
         "第 1 題答案後的文字無法讀取，請檢查格式。"},
        {"two letters for an answer",
         "1.甲(A)a(B)b(C)c(D)d(R)BD",
         {},
         "第 1 題答案後的文字無法讀取，請檢查格式。"},
        {"answers of their own",
         "1.甲(A)a(B)b(C)c(D)d(R)(送分)\n2.乙(A)a(B)b(C)c(D)d(R) （Ｃ） ",
         {"甲|a|b|c|d|(送分)", "乙|a|b|c|d|C"}},
        {"instructions before question 1",
         "作答說明：本試卷共 2 題，請選出一個最適當的答案。\n1.甲(A)a(B)b(C)c(D)d(R)A",
         {},
         "第 1 題前的文字無法讀取，請檢查格式。"},
        {"a question's number that begins no line",
         "題目 1.甲(A)a(B)b(C)c(D)d(R)A",
         {},
         "第 1 題無法讀取，請檢查格式。"},
        {"numbers with a leading zero",
         "01.下列第1項何者正確？(A)a(B)b(C)c(D)d(R)A\n02.乙(A)a(B)b(C)c(D)d(R)B",
         {"下列第1項何者正確？|a|b|c|d|A", "乙|a|b|c|d|B"}},
        {"a number in full width", "１.有1位病人發燒(A)a(B)b(C)c(D)d(R)A", {"有1位病人發燒|a|b|c|d|A"}},
        {"a letter after the number", "1題目(A)a(B)b(C)c(D)d(R)A", {"題目|a|b|c|d|A"}},
        {"a heading between two questions",
         "1.甲(A)a(B)b(C)c(D)d(R)A\n第二部分：閱讀測驗\n2.乙(A)a(B)b(C)c(D)d(R)B",
         {},
         "第 1 題答案後的文字無法讀取，請檢查格式。"},
        {"a passage between two questions, from a year",
         "1.甲(A)a(B)b(C)c(D)d(R)A\n2024 年的研究指出：\n2.乙(A)a(B)b(C)c(D)d(R)B",
         {},
         "第 2 題無法讀取，請檢查格式。"},
        {"text after the last question",
         "1.甲(A)a(B)b(C)c(D)d(R)A\n2.乙(A)a(B)b(C)c(D)d(R)C\nAll done",
         {},
         "第 2 題答案後的文字無法讀取，請檢查格式。"},
        {"an answer in small letters",
         "1.甲(A)a(B)b(C)c(D)d\n(r)B\n2.乙(A)a(B)b(C)c(D)d\n(r)C",
         {},
         "第 1 題的答案無法讀取，請寫在 (R) 後面。"},
        {"an answer in full width among half-width options",
         "1.甲(A)a(B)b(C)c(D)d\n（R）B\n2.乙(A)a(B)b(C)c(D)d\n（R）C",
         {},
         "第 1 題的答案無法讀取，請寫在 (R) 後面。"},
        {"an option that holds r in brackets",
         "1.圓面積？(A)與半徑(r)成正比(B)b(C)c(D)與半徑（r）平方成正比\n(R)A",
         {"圓面積？|與半徑(r)成正比|b|c|與半徑（r）平方成正比|A"}},
        {"an answer in small letters after the last option",
         "1.甲(A)a(B)b(C)c(D)d (r)B",
         {},
         "第 1 題的答案無法讀取，請寫在 (R) 後面。"},
        {"an answer tag inside an option",
         "1.甲(A)a(R)x(B)b(C)c(D)d(R)B",
         {},
         "第 1 題的答案無法讀取，請寫在 (R) 後面。"},
        {"an answer tag that a line break cuts in two",
         "1.甲(A)a(B)b(C)c(D)d(\nR)B",
         {},
         "第 1 題的答案無法讀取，請寫在 (R) 後面。"},
        {"an answer after a word",
         "1.甲(A)a(B)b(C)c(D)d\n答案：B",
         {},
         "第 1 題的答案無法讀取，請寫在 (R) 後面。"},
        {"a first option missing",
         "1.甲\na\n(B)b(C)c(D)d(R)A\n2.乙(A)a(B)b(C)c(D)d(R)B",
         {},
         "第 1 題無法讀取，請檢查格式。"},
        {"a first option in a small letter",
         "1.甲(a)a(B)b(C)c(D)d(R)A\n2.乙(A)a(B)b(C)c(D)d(R)B",
         {},
         "第 1 題無法讀取，請檢查格式。"},
        {"half-width options, then full-width ones",
         "1.甲(A)a(B)b(C)c(D)d(R)A\n2.乙（A）a（B）b（C）c（D）d（R）B",
         {},
         "第 2 題無法讀取，請檢查格式。"},
        {"full-width options, then half-width ones",
         "1.甲（A）a（B）b（C）c（D）d（R）A\n2.乙(A)a(B)b(C)c(D)d(R)B",
         {},
         "第 2 題無法讀取，請檢查格式。"},
    };
    // Both results are checked for each text, so a refusal that still returned some questions
    // would fail, and so would a full bank with a message.
    for (const auto& [what, text, questions, unread] : cases) {
        EXPECT_EQ(parsed(text), questions) << what;
        EXPECT_EQ(unreadOf(text), unread) << what;
    }
}

// The first two questions have the same wording but different explanations, so each must get back
// its own and not the first that matches. The third is blank and has no Link; comparing the JSON
// shows that none is added.
TEST(BankTextTest, AnUntouchedTextKeepsTheTitleAndEveryExplanation)
{
    const Questions bank = bankOf(R"([
        {"N": "7_1", "Q": "同", "A": "a", "B": "b", "C": "c", "D": "d", "R": "A", "Link": "一", "fileName": "題庫"},
        {"N": "7_2", "Q": "同", "A": "a", "B": "b", "C": "c", "D": "d", "R": "#", "Link": "二"},
        {"N": "7_3", "Q": "", "A": "", "B": "", "C": "", "D": "", "R": ""}])");

    EXPECT_EQ(toJson(parseBankText(bankText(bank), 7, bank).bank), toJson(bank));
}

// Explanations are found by wording, not by place. "乙丙" matches the old second question despite
// its line break, and takes "二" along to the first place, with the number 7_1. The old questions
// have no answers, so a new answer does not break the match; the changed option D of "甲" does.
TEST(BankTextTest, AnExplanationFollowsItsQuestionUntilTheWordingChanges)
{
    const Questions old = bankOf(R"([{"Q": "甲", "A": "a", "B": "b", "C": "c", "D": "d", "Link": "一"},
                                     {"Q": "乙\n丙", "A": "a", "B": "b", "C": "c", "D": "d", "Link": "二"}])");

    const Questions bank =
        parseBankText("1.乙丙(A)a(B)b(C)c(D)d(R)D\n2.甲(A)a(B)b(C)c(D)改(R)A", 7, old).bank;

    ASSERT_THAT(bank, SizeIs(2));
    EXPECT_EQ(bank[0].N, "7_1");
    EXPECT_EQ(bank[0].Link, "二");
    EXPECT_FALSE(bank[1].Link);
}

// The limit is 200 or the size of the earlier bank, whichever is greater. A bank that the editor
// has grown to 201 questions can thus be read back whole, while 202 are refused with 201 named as
// the limit. Beyond the limit nothing is read, not the first 200.
TEST(BankTextTest, Reads200QuestionsOrAsManyAsTheBankHadAndSaysSoBeyond)
{
    const struct {
        int count;
        std::size_t oldCount;
        std::size_t read;
        QString unread;
    } cases[] = {
        {200, 0, 200, ""},
        {201, 0, 0, "題數超過上限，最多只能讀取 200 題。"},
        {201, 201, 201, ""},
        {202, 201, 0, "題數超過上限，最多只能讀取 201 題。"},
    };
    for (const auto& [count, oldCount, read, unread] : cases) {
        // Only the number of old questions matters here, so they are left blank.
        const BankTextReading reading = parseBankText(blankTemplate(count), 7, Questions(oldCount));
        EXPECT_EQ(reading.bank.size(), read) << count;
        EXPECT_EQ(reading.unread.value_or(""), unread) << count;
    }
}

// The two strings match character by character. Others pass unchanged: in the table above "㚨好烎"
// becomes "最好？", with the middle one kept.
TEST(BankTextTest, RepairsTheTenMisreadGlyphs)
{
    EXPECT_EQ(glyphRepairs("\u36A8\u6806\u6704\u67D5\u6A96\u70CE\u70B0\u6612\u6584\u6681"),
              "最類靜頭髮？！陪關雙");
}

// Here a missing tag is no refusal. Each part runs from its own tag to the next one in the order
// (A), (B), (C), (D), (R), and is empty if either end is missing or they stand the wrong way
// round. So in "題(B)y(A)x(C)z(D)w" the question ends at (A) and is "題(B)y", option A is empty as
// (B) stands before it, option B is "y(A)x", and option D is empty without an (R) to end it.
TEST(QuestionTextTest, TakesAQuestionApart)
{
    const std::pair<QString, QString> cases[] = {
        {"上\r\n下\n(A)x\n(B)y\n(C)z\n(D)w\n(R)c", "上下|x|y|z|w|C"},
        {"1+1=?(A)1(B)2(C)3(D)4(R)B", "1+1=?|1|2|3|4|B"},
        {"?(A)(B)(C)(D)(R)", "?|||||"},
        {"題(B)y(C)z(D)w(R)#", "||y|z|w|#"},
        {"題(B)y(A)x(C)z(D)w", "題(B)y||y(A)x|z||"},
    };
    for (const auto& [text, parts] : cases)
        EXPECT_EQ(partsOf(withQuestionText({}, text)), parts);
}

// First means first in the alphabet, not in the text: "da" gives A, and "Ｄ、Ｂ" gives B. The digits
// 1 to 4 stand for A to D, so 3 gives C. What holds none of these stays as it is, such as "#" or
// E.
TEST(QuestionTextTest, AnAnswerBecomesTheFirstLetterItHolds)
{
    const std::pair<QString, QString> cases[] = {{"da", "A"}, {"3", "C"}, {"Ｄ、Ｂ", "B"}, {" D ", "D"},
                                                 {"#", "#"},  {"E", "E"}, {"", ""}};
    for (const auto& [typed, answer] : cases)
        EXPECT_EQ(normalisedAnswer(typed), answer);
}

using BankTemplatesTest = StoreFixture;

TEST_F(BankTemplatesTest, EveryTemplateIsABank)
{
    EXPECT_EQ(blankTemplate(2), "1.\n(A)\n(B)\n(C)\n(D)\n(R)\n2.\n(A)\n(B)\n(C)\n(D)\n(R)\n");
    // Five bars separate six empty parts: blank questions are read, not refused, so a template can
    // be stored before it is filled in.
    EXPECT_THAT(parsed(blankTemplate(20)), AllOf(SizeIs(20), Each(QString("|||||"))));
    // The first two example questions may say anything that can be read; only the third is pinned.
    EXPECT_THAT(parsed(exampleTemplate()), ElementsAre(_, _, "題目3|A選項|B選項|C選項|D選項|A"));
    EXPECT_THAT(parsed(exampleTemplateWithoutAnswers()), ElementsAre(_, _, "題目3|A選項|B選項|C選項|D選項|"));
    EXPECT_FALSE(exampleTemplateWithoutAnswers().contains("(R)"));
}

// With nothing stored the size is 20. Two steps down reach 10 and stay there, and two steps up
// from 90 stay at 100. The second step of each pair already counts from the first, though that is
// only held.
TEST_F(BankTemplatesTest, TheSizeStepsByTenFrom10To100)
{
    EXPECT_EQ(templateSize(settings), 20);
    stepTemplateSize(settings, -1);
    stepTemplateSize(settings, -1);
    ASSERT_TRUE(tables.saveHeld());
    EXPECT_EQ(documents.text("addExampleNumber"), "10");

    documents.write("addExampleNumber", "90");
    stepTemplateSize(settings, 1);
    stepTemplateSize(settings, 1);
    EXPECT_EQ(templateSize(settings), 100);
}

} // namespace
} // namespace vellinor
