// The property of the bulk text parse: every text, built from the templates, from made-up banks or from
// an edition's papers and then mistyped, is either refused, leaving the bank as it was, or stored whole.
// Whole means that every character of the text that can be no part of the layout is found in the stored
// fields, in its order, and that no field holds a marker of the parse or the tags of another question.
// VELLINOR_BANK_TEXTS sets the number of texts, VELLINOR_BANK_TEXT_SEED the first seed and
// VELLINOR_PAPERS an edition whose papers are written out too; scripts/fuzz --texts sets them.
#include "core/banks/bankEditor.h"
#include "core/banks/bankFiles.h"
#include "core/banks/bankText.h"
#include "core/banks/glyphRepairs.h"
#include "core/banks/questionText.h"
#include "core/store/tableStore.h"
#include "fuzz/bankTexts.h"
#include "support/testing.h"

#include <QRegularExpression>

#include <unordered_set>

namespace vellinor {
namespace {

constexpr qint64 bankId = 9;

int setting(const char* name, int otherwise)
{
    const QByteArray value = qgetenv(name);
    return value.isEmpty() ? otherwise : value.toInt();
}

// The fields of a bank one after another, each character marked when it is an answer's.
struct StoredText {
    QString text;
    std::vector<bool> isAnswer;

    void add(const OptionalText& field, bool answer)
    {
        text += field.value_or("");
        isAnswer.resize(text.size(), answer);
    }
};

StoredText storedText(const Questions& bank)
{
    StoredText stored;
    for (const QuestionRecord& question : bank) {
        stored.add(question.Q, false);
        for (int index = 0; index < bankOptionCount; ++index)
            stored.add(question.options.at(index), false);
        stored.add(question.R, true);
    }
    return stored;
}

bool isDigitOfEitherWidth(QChar c)
{
    return (c >= u'0' && c <= u'9') || (c >= u'０' && c <= u'９');
}

bool beginsLine(QStringView text, qsizetype at)
{
    while (at > 0 && text[at - 1] != '\n' && text[at - 1].isSpace())
        --at;
    return at == 0 || text[at - 1] == '\n';
}

// A number that begins a line, with the one character after it when that is no letter nor digit.
std::vector<qsizetype> numberLengths(QStringView text, qsizetype at)
{
    qsizetype end = at;
    while (end < text.size() && isDigitOfEitherWidth(text[end]))
        ++end;
    if (end == at || !beginsLine(text, at))
        return {};
    std::vector<qsizetype> lengths{end - at};
    if (end < text.size() && !text[end].isLetterOrNumber())
        lengths.push_back(end - at + (text[end].isHighSurrogate() ? 2 : 1));
    return lengths;
}

// How many characters from `at` on may be layout: a blank, a bracket, a marker, a tag of any notation, or
// a number at the start of a line and its separator.
std::vector<qsizetype> layoutLengths(QStringView text, qsizetype at)
{
    static const QString singles = QString("()（）⊙\uE18C\uE18D\uE18E\uE18F");
    static const QString tagLetters = "ABCDRabcdr1234";
    const QChar c = text[at];
    if (c.isSpace())
        return {1};
    std::vector<qsizetype> lengths = numberLengths(text, at);
    if (singles.contains(c))
        lengths.push_back(1);
    const QStringView rest = text.sliced(at);
    const bool isBracketed = rest.size() >= 3 && (c == u'(' || c == u'（') && tagLetters.contains(rest[1]);
    if (isBracketed && (rest[2] == u')' || rest[2] == u'）'))
        lengths.push_back(3);
    if (rest.size() >= 2 && c >= u'A' && c <= u'D' && (rest[1] == u'.' || rest[1] == u' '))
        lengths.push_back(2);
    return lengths;
}

// An answer may be stored as the letter that its tag or its other spelling stands for.
bool matches(QStringView written, const StoredText& stored, qsizetype at)
{
    const QChar kept = stored.text[at];
    const bool isSame = written.size() == 1 && written[0] == kept;
    return isSame || (stored.isAnswer[at] && normalisedAnswer(written.toString()) == QString(kept));
}

// Whether the stored text is the written one without some of its layout: a search over the pairs of
// places in the two.
bool keepsAllButLayout(const QString& text, const Questions& bank)
{
    const QString written = glyphRepairs(text).remove('\r');
    const StoredText stored = storedText(bank);
    const auto size = static_cast<quint64>(stored.text.size()) + 1;
    std::vector<std::pair<qsizetype, qsizetype>> places{{0, 0}};
    std::unordered_set<quint64> seen;
    while (!places.empty()) {
        const auto [at, kept] = places.back();
        places.pop_back();
        if (!seen.insert(static_cast<quint64>(at) * size + static_cast<quint64>(kept)).second)
            continue;
        if (at == written.size() && kept == stored.text.size())
            return true;
        if (at == written.size())
            continue;
        if (kept < stored.text.size() && matches(written.sliced(at, 1), stored, kept))
            places.emplace_back(at + 1, kept + 1);
        for (const qsizetype length : layoutLengths(written, at)) {
            places.emplace_back(at + length, kept);
            if (kept < stored.text.size() && stored.isAnswer[kept] &&
                matches(written.sliced(at, length), stored, kept))
                places.emplace_back(at + length, kept + 1);
        }
    }
    return false;
}

bool holdsInOrder(const QString& field, QStringView letters)
{
    qsizetype from = 0;
    for (const QChar letter : letters) {
        qsizetype first = -1;
        for (const QString& tag : {QString("(%1)"), QString("（%1）")}) {
            for (const QChar spelled : {letter.toUpper(), letter.toLower()}) {
                const qsizetype at = field.indexOf(tag.arg(spelled), from);
                first = at >= 0 && (first < 0 || at < first) ? at : first;
            }
        }
        if (first < 0)
            return false;
        from = first + 3;
    }
    return true;
}

// An answer's tag in an option: "R" in brackets of either width, or a small "r" in brackets with an
// answer's letter after it, as in "(r)B". A small r with other text after it, as in "半徑(r)", is text.
bool holdsAnswerTag(const QString& field)
{
    static const QRegularExpression tag(R"(\(R\)|（R）|(\(r\)|（r）)\s*[A-Da-dＡ-Ｄ1-4]\s*$)",
                                        QRegularExpression::MultilineOption);
    return field.contains(tag);
}

// A marker that the parse puts in place of a tag, the options B to D of another question, or, in an
// option, an answer's tag.
bool holdsMarker(const OptionalText& field, const QString& text, bool isOption)
{
    const auto isMarker = [&](QChar c) {
        return (c == u'\u2299' || (c >= u'\uE18C' && c <= u'\uE18F')) && !text.contains(c);
    };
    return field && (std::ranges::any_of(*field, isMarker) || holdsInOrder(*field, u"BCD") ||
                     (isOption && holdsAnswerTag(*field)));
}

bool holdsNoMarker(const Questions& bank, const QString& text)
{
    return std::ranges::none_of(bank, [&](const QuestionRecord& question) {
        bool holds = holdsMarker(question.Q, text, false) || holdsMarker(question.R, text, false);
        for (int index = 0; index < bankOptionCount; ++index)
            holds = holds || holdsMarker(question.options.at(index), text, true);
        return holds;
    });
}

// The bank of the editor, with a title and an explanation that a stored text keeps or a refused one leaves.
struct EditedBank {
    ScratchDirectory documents;
    TableStore tables{documents.directory()};
    BankDraft draft{.addQuestionPath = bankId};

    EditedBank()
    {
        documents.writeTable("myQuizList.json", json(R"([{"title": "舊", "id": 9}])"));
        documents.writeTable("myQuiz_9.json", json(R"([{"N": "9_1", "Q": "甲", "A": "a", "B": "b", "C": "c",
                                                    "D": "d", "R": "A", "Link": "解", "fileName": "舊"}])"));
    }
};

// A refused text changes neither the bank's file nor the bank in memory.
bool leavesTheBank(EditedBank& edited, const QString& text)
{
    const QString file = edited.documents.text("myQuiz_9.json");
    BankEditor editor(edited.draft, edited.tables, 100);
    const auto before = edited.draft.quizArray;
    const BulkTextOutcome outcome = editor.storeBulkText(text);
    return outcome.refusal && edited.documents.text("myQuiz_9.json") == file &&
           edited.draft.quizArray == before;
}

QString textOf(Random& random, const Papers& papers)
{
    const int source = below(random, 10);
    if (source == 0)
        return templateText(random);
    const Questions bank = source < 5 && !papers.isEmpty() ? papers.pick(random) : madeUpBank(random);
    return writtenText(bank, random);
}

// The text as a C string literal, to add to the named cases.
std::string literal(const QString& text)
{
    QString escaped;
    for (const QChar c : text) {
        if (c == '\\' || c == '"')
            escaped += QString("\\") + c;
        else if (c == '\n' || c == '\r')
            escaped += c == '\n' ? "\\n" : "\\r";
        else if (c.category() == QChar::Other_PrivateUse || c == u'\u2299')
            escaped += "\\u" + QString("%1").arg(c.unicode(), 4, 16, QChar('0')).toUpper();
        else
            escaped += c;
    }
    return escaped.toStdString();
}

TEST(BankTextProperty, EveryTextIsStoredWholeOrRefusedLeavingTheBank)
{
    const int count = setting("VELLINOR_BANK_TEXTS", 1000);
    const int seed = setting("VELLINOR_BANK_TEXT_SEED", 1);
    const Papers papers(qEnvironmentVariable("VELLINOR_PAPERS"));
    EditedBank edited;
    const Questions oldBank = readQuestions(edited.documents.table("myQuiz_9.json").toArray());
    int refused = 0;
    int index = 0;
    for (; index < count && !HasFailure(); ++index) {
        Random random(static_cast<Random::result_type>(seed + index));
        const QString text =
            chance(random, 90) ? mistyped(textOf(random, papers), random) : textOf(random, papers);
        const BankTextReading reading = parseBankText(text, bankId, oldBank);
        if (reading.unread) {
            ++refused;
            EXPECT_TRUE(reading.bank.empty()) << literal(text);
            EXPECT_TRUE(leavesTheBank(edited, text)) << literal(text);
            continue;
        }
        EXPECT_TRUE(keepsAllButLayout(text, reading.bank))
            << "seed " << seed + index << ": " << literal(text);
        EXPECT_TRUE(holdsNoMarker(reading.bank, text)) << "seed " << seed + index << ": " << literal(text);
    }
    std::printf("%d texts, %d refused\n", index, refused);
}

} // namespace
} // namespace vellinor
