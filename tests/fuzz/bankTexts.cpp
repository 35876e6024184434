/*
 * Builds random bulk texts from question banks and then damages them, drawing each choice from the
 * caller's engine, so a seed gives the same text again in the same build with the same papers. A
 * bank comes from the papers of a directory or is put together from the pieces below. writtenText
 * draws one Style for the whole bank and writes the questions in it, numbered from 1. mistyped
 * then edits any such text, or a template, one to three times, each edit working on the result of
 * the one before.
 */
#include "fuzz/bankTexts.h"

#include "core/banks/bankTemplates.h"
#include "core/base/json.h"
#include "core/store/directory.h"

#include <QDir>
#include <QRegularExpression>

namespace vellinor {
namespace {

// The list must not be empty, since a size of 0 would ask for a number from 0 to -1. The result
// refers into the list, which has to outlive its use.
template <typename List>
const auto& oneOf(Random& random, const List& list)
{
    return *(std::begin(list) + below(random, static_cast<int>(std::size(list))));
}

// Several pieces look like layout but are text: "1923" at the start of a line, "A." at the end of
// a name, "(R)" before a word and a numbered list inside the question.
const QStringList questionPieces = {
    "題目",       "下列何者正確？", "B 型肝炎", "有3位病人", "\n1923 年", "維生素A.", "(R)型",
    "1.甲\n2.乙", "㚨好烎",         "😀",        "（甲）",    "Rh",        "x",        " ",
    "第2項"};
const QStringList optionPieces = {"A選項", "以上皆是", "(A)與(B)皆是",   "\n1.5公斤", "2公斤", "",
                                  "a",     "甲乙",     "包括\n(A)與(B)", "3位",       "e"};
// Beside the four letters stand a small letter, a digit, a full-width letter, tags in brackets, no
// answer at all and "E", which is none of the four options.
const QStringList answers = {"A", "B", "C", "D", "b", "3", "Ｃ", "#", "", "E", "(B)", "（Ｄ）", "(送分)"};
// The last two entries are markers that the parse itself uses, so texts that already hold one are
// tried too.
const QStringList insertions = {"解析：(A)錯誤。",
                                "答案：B",
                                "(r)",
                                "（R）",
                                "(a)",
                                "第二部分",
                                "01.",
                                "2",
                                "\n",
                                " ",
                                "\u3000",
                                "(A)",
                                "(B)",
                                "(D)",
                                "(R)",
                                "（A）",
                                "A.",
                                "B ",
                                "1.",
                                "3.",
                                "12",
                                "#",
                                "作答說明：",
                                "\n2.",
                                "(2)",
                                "Ｂ",
                                "b",
                                "\r\n",
                                "⊙",
                                "\uE18C"};

// The tags in options stand in the order A to D, as questionIn takes them by index and needs all
// four.
struct Notation {
    QStringList options;
    QString answer;
};

// The full-width brackets come with an answer tag of either width, and the last row writes the
// parse's own markers where the tags would be.
const Notation notations[] = {
    {{"(A)", "(B)", "(C)", "(D)"}, "(R)"},
    {{"（A）", "（B）", "（C）", "（D）"}, "（R）"},
    {{"（A）", "（B）", "（C）", "（D）"}, "(R)"},
    {{"(1)", "(2)", "(3)", "(4)"}, "(R)"},
    {{"A.", "B.", "C.", "D."}, "(R)"},
    {{"A ", "B ", "C ", "D "}, "(R)"},
    {{"\uE18C", "\uE18D", "\uE18E", "\uE18F"}, "\u2299"},
};

enum class AnswerPlace { sameLine, lineBelow, none };

// The choices that hold for one whole text. The reference is to an entry of the static table
// above, which outlives every Style.
struct Style {
    const Notation& notation;
    QString separator;
    bool hasLeadingZero;
    AnswerPlace answer;
    bool isOptionOnItsLine;
    QString lineBreak;
};

Style styleOf(Random& random)
{
    // The full stop stands twice, which makes it two draws in six. The empty separator runs the
    // number into the question, as in "1題目".
    static const QString separators[] = {".", ".", "、", " ", "．", ""};
    static const AnswerPlace places[] = {AnswerPlace::sameLine, AnswerPlace::sameLine, AnswerPlace::lineBelow,
                                         AnswerPlace::none};
    // Braces evaluate their elements from left to right, so the draws keep this order; the
    // arguments of a function call have no such order.
    return {oneOf(random, notations), oneOf(random, separators), chance(random, 10),
            oneOf(random, places),    chance(random, 70),        chance(random, 20) ? "\r\n" : "\n"};
}

QString numberOf(int number, const Style& style)
{
    return (style.hasLeadingZero && number < 10 ? "0" : "") + QString::number(number) + style.separator;
}

// Number 2 with "(A)" tags, a full stop and options on their own lines gives "2.題目", then "(A)" to
// "(D)" with their texts, then "(R)B", six lines in all.
QString questionIn(const QuestionRecord& question, int number, const Style& style)
{
    QString text = numberOf(number, style) + question.Q.value_or("");
    // An option without a value still gets its tag, so a tag may stand with nothing after it.
    for (int index = 0; index < 4; ++index)
        text += (style.isOptionOnItsLine ? style.lineBreak : "") + style.notation.options.at(index) +
                question.options.at(index).value_or("");
    if (style.answer != AnswerPlace::none)
        text += style.lineBreak + style.notation.answer +
                (style.answer == AnswerPlace::lineBelow ? style.lineBreak : "") + question.R.value_or("");
    return text + style.lineBreak;
}

QString piecesOf(Random& random, const QStringList& pieces)
{
    QString text;
    // The count starts at 0 to 2 and the loop still runs at 0, so one to three pieces are joined.
    for (int count = below(random, 3); count >= 0; --count)
        text += oneOf(random, pieces);
    return text;
}

// The places of tags and numbers in a text.
std::vector<std::pair<qsizetype, qsizetype>> tokensOf(const QString& text)
{
    // Matches do not overlap, so "(2)" is one token and its digit is not listed again; "1923" is
    // one token too.
    static const QRegularExpression token(
        R"(\([A-Da-dRr1-4]\)|（[A-DRＡ-Ｄ]）|[A-D][. ]|[0-9０-９]+|[\x{E18C}-\x{E18F}⊙])");
    std::vector<std::pair<qsizetype, qsizetype>> tokens;
    for (auto match = token.globalMatch(text); match.hasNext();) {
        const auto found = match.next();
        tokens.emplace_back(found.capturedStart(), found.capturedLength());
    }
    return tokens;
}

// The range includes the end of the text. When the draw falls between the halves of a surrogate
// pair, the place moves to before the pair: for a pair at 4 and 5, a draw of 5 gives 4.
qsizetype placeIn(const QString& text, Random& random)
{
    qsizetype at = below(random, static_cast<int>(text.size()) + 1);
    return at < text.size() && text[at].isLowSurrogate() ? at - 1 : at;
}

// A character that the text holds, to type once more.
QString characterOf(const QString& text, Random& random)
{
    if (text.isEmpty())
        return "字";
    const qsizetype at = std::min(placeIn(text, random), text.size() - 1);
    return text.sliced(at, text[at].isHighSurrogate() && at + 1 < text.size() ? 2 : 1);
}

// The tag or number in the other width, or its letter in the other case.
QString restyled(QString token)
{
    // Each character stands in one pair only, so a later pair cannot swap back what an earlier one
    // changed. Width and case change together: "(A)" becomes "（a）".
    static const std::pair<QChar, QChar> swaps[] = {{u'(', u'（'}, {u')', u'）'}, {u'.', u'．'}};
    for (QChar& character : token) {
        for (const auto& [half, full] : swaps)
            character = character == half ? full : character == full ? half : character;
        // isDigit also accepts full-width digits, and the limit keeps the shift to ASCII: 0x31
        // becomes 0xFF11, while a digit that is already full-width stays.
        if (character.isDigit() && character.unicode() < 0x80)
            character = QChar(character.unicode() - u'0' + u'０');
        else if (character.isLetter())
            character = character.isUpper() ? character.toLower() : character.toUpper();
    }
    return token;
}

void changeToken(QString& text, Random& random)
{
    const auto tokens = tokensOf(text);
    // A text without tokens stays as it is, so a mistake may change nothing.
    if (tokens.empty())
        return;
    const auto [at, size] = oneOf(random, tokens);
    const QString token = text.sliced(at, size);
    switch (below(random, 3)) {
    case 0:
        text.remove(at, size);
        break;
    case 1:
        text.insert(at, token);
        break;
    default:
        text.replace(at, size, restyled(token));
    }
}

// Removing and adding are drawn apart, so a break may be moved, only lost, only added or left
// alone. The search runs forward from a random place and may find none. Of "\r\n" only the "\n"
// goes, leaving the "\r".
void moveLineBreak(QString& text, Random& random)
{
    const qsizetype lineBreak = text.indexOf('\n', placeIn(text, random));
    if (lineBreak >= 0 && chance(random, 70))
        text.remove(lineBreak, 1);
    // The place is drawn after the removal, so it fits the shortened text.
    if (chance(random, 70))
        text.insert(placeIn(text, random), '\n');
}

} // namespace

Papers::Papers(const QString& directory)
{
    if (directory.isEmpty())
        return;
    const QDir papers(directory + "/papers");
    // Sorting by name keeps the order of the questions, and so what a seed picks, independent of
    // the file system.
    for (const QString& name : papers.entryList({"*.json"}, QDir::Files, QDir::Name)) {
        const Questions paper =
            readQuestions(parseJson(Directory(papers.path()).read(name).value_or("")).toArray());
        questions.insert(questions.end(), paper.begin(), paper.end());
    }
}

// Needs at least one question, so callers ask isEmpty first. The papers are joined in one list, so
// a run may pass from one into the next.
Questions Papers::pick(Random& random) const
{
    const int count = chance(random, 5) ? 40 : 1 + below(random, 6);
    const int first = below(random, static_cast<int>(questions.size()));
    // The run is cut at the end of the list: with 100 questions, a start of 98 and a count of 6
    // give two questions.
    const int last = std::min(first + count, static_cast<int>(questions.size()));
    return {questions.begin() + first, questions.begin() + last};
}

Questions madeUpBank(Random& random)
{
    Questions bank(1 + below(random, 5));
    for (QuestionRecord& question : bank) {
        question.Q = piecesOf(random, questionPieces);
        // About half of the options get an empty string, and a drawn piece may be empty as well.
        for (int index = 0; index < 4; ++index)
            question.options.at(index) = chance(random, 50) ? piecesOf(random, optionPieces) : QString();
        question.R = oneOf(random, answers);
    }
    return bank;
}

QString writtenText(const Questions& bank, Random& random)
{
    const Style style = styleOf(random);
    QString text = chance(random, 10) ? style.lineBreak : "";
    for (int number = 1; number <= static_cast<int>(bank.size()); ++number)
        text += questionIn(bank.at(number - 1), number, style);
    return text;
}

QString templateText(Random& random)
{
    switch (below(random, 3)) {
    case 0:
        return exampleTemplate();
    case 1:
        return exampleTemplateWithoutAnswers();
    default:
        return blankTemplate(1 + below(random, 12));
    }
}

QString mistyped(QString text, Random& random)
{
    for (int count = below(random, 3); count >= 0; --count) {
        switch (below(random, 4)) {
        case 0:
            text.insert(placeIn(text, random), oneOf(random, insertions));
            break;
        case 1:
            // characterOf draws a place of its own, so the copy mostly lands away from the
            // character it repeats.
            text.insert(placeIn(text, random), characterOf(text, random));
            break;
        case 2:
            moveLineBreak(text, random);
            break;
        default:
            changeToken(text, random);
        }
    }
    return text;
}

} // namespace vellinor
