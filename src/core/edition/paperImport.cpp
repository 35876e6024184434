/*
 * Turns the plain text of a printed paper into question records. parsePaperText strips the
 * headers, then counts up from 1, cuts out one block for each number, splits it into question and
 * options and applies the authors' tags. The questions must be worked through in order, since one
 * may take over the case of the question before it. assignAnswers matches the answer key by
 * position, and importPaperText adds the reading of files and the holding of the result.
 */
#include "core/edition/paperImport.h"

#include "core/banks/fieldCutter.h"

#include <QDebug>

#include <algorithm>

namespace vellinor {
namespace {

constexpr int maxQuestions = 200;
constexpr int maxPages = 200;
constexpr QStringView blockEnd = u"。。。";
constexpr int optionD = 3;
constexpr int optionE = 4;

// Drops a byte-order mark, replaces what is no UTF-8, and makes every kind of line end one line break.
QString decoded(const QByteArray& bytes)
{
    // The pair must go first, or each "\r\n" would become two line breaks.
    return QString::fromUtf8(bytes).replace("\r\n", "\n").replace('\r', '\n');
}

void removeHeader(QString& text)
{
    constexpr QStringView lastWords = u"使用電子計算器。\n";
    // The line break that closes the words stays, because a question is found by the break before
    // its number.
    if (const qsizetype at = text.indexOf(lastWords); at >= 0)
        text.remove(0, at + lastWords.size() - 1);
}

void removePageHeader(QString& text, QStringView start)
{
    const qsizetype from = text.indexOf(start);
    if (from < 0)
        return;
    const qsizetype lineEnd = text.indexOf('\n', from);
    // The line's own break goes too, so "\n代號：1\n5 x" becomes "\n5 x" and question 5 still starts
    // a line.
    text.remove(from, (lineEnd < 0 ? text.size() : lineEnd + 1) - from);
}

QString bodyOf(const QByteArray& paperText)
{
    // The added break lets a question be found on the very first line.
    QString text = '\n' + decoded(paperText);
    removeHeader(text);
    // Each pass removes at most one header of each kind, and a pass that finds none changes
    // nothing.
    for (int page = 0; page < maxPages; ++page) {
        removePageHeader(text, u"代號：");
        removePageHeader(text, u"頁次：");
    }
    return text;
}

// From the blank after the number to the next question's line; empty when that line comes earlier.
OptionalText blockOf(const QString& body, int number)
{
    // The break before and the blank after keep question 1 from being found in "11 " or in the
    // middle of a line.
    const auto lineOf = [&](int question) { return body.indexOf(QString("\n%1 ").arg(question)); };
    const qsizetype line = lineOf(number);
    if (line < 0)
        return std::nullopt;
    const qsizetype from = body.indexOf(' ', line);
    const qsizetype next = lineOf(number + 1);
    const qsizetype to = next < 0 ? body.size() : std::max(from, next);
    // Joining the lines undoes the breaks of the printed form. The end mark gives the last option
    // something to be cut at.
    return body.sliced(from, to - from).remove('\n').append(blockEnd);
}

QuestionRecord cutQuestion(const QString& block, int number)
{
    const auto cut = [&](QStringView start, QStringView end) { return FieldCutter(block).cut(start, end); };
    QuestionRecord question{.N = QString::number(number), .Q = cut(u"", optionMarkers[0])};
    for (int index = 0; index < optionE; ++index)
        question.options.at(index) = cut(optionMarkers.at(index), optionMarkers.at(index + 1));
    // D is first cut up to the marker of E. When that yields nothing, as with only four options,
    // it runs to the end mark.
    if (!question.options[optionD])
        question.options[optionD] = cut(optionMarkers[optionD], blockEnd);
    question.options[optionE] = cut(optionMarkers[optionE], blockEnd);
    return question;
}

// Cuts the text off at the tag and returns what followed it.
OptionalText takeAfter(QString& text, QStringView tag)
{
    const qsizetype at = text.indexOf(tag);
    if (at < 0)
        return std::nullopt;
    QString after = text.sliced(at + tag.size());
    text.truncate(at);
    return after;
}

void breakLines(OptionalText& field)
{
    if (field)
        field->replace("換行吧", "\n");
}

// Needs a question text. "case QQQQQQ what SSSEEE note" gives QQ "case ", Q " what " and SE "
// note". EEENNN is looked for only in what then remains of Q, so it must stand before SSSEEE; it
// sets EN, and the text after it is dropped.
void applyTags(QuestionRecord& question, const OptionalText& previousCase)
{
    if (const auto afterCase = takeAfter(*question.Q, u"QQQQQQ")) {
        // The block begins with the blank after the number, hence the second form.
        const bool repeatsCase = question.Q == u"777" || question.Q == u" 777";
        question.QQ = repeatsCase ? previousCase : question.Q;
        question.Q = afterCase;
    }
    question.SE = takeAfter(*question.Q, u"SSSEEE");
    question.EN = takeAfter(*question.Q, u"EEENNN").has_value();

    breakLines(question.QQ);
    breakLines(question.Q);
    std::for_each_n(question.options.begin(), optionE, breakLines);
}

// A key with one character for each question needs no separators.
QStringList answersOf(const QByteArray& answerText, qsizetype questionCount)
{
    QString text = decoded(answerText).replace('\n', ' ');
    // Counted in code points, so a character that takes two QChars is still one answer. "AB C D"
    // gives four questions A, B, C and D; for three questions the count differs, and the split at
    // blanks gives AB, C and D.
    const std::u32string characters = QString(text).remove(' ').toStdU32String();
    if (std::ssize(characters) != questionCount)
        return text.replace("  ", " ").split(' ');

    QStringList answers;
    for (const char32_t character : characters)
        answers << QStringView(QChar::fromUcs4(character)).toString();
    return answers;
}

Questions readPaper(const QString& paperId, const Directory& edition)
{
    const auto paperText = edition.read("data/" + paperId + ".txt");
    if (!paperText)
        return {};
    Questions paper = parsePaperText(*paperText);
    const QString answerFile = "data/" + paperId + "_A.txt";
    if (const auto answerText = edition.read(answerFile))
        assignAnswers(paper, *answerText);
    else
        qInfo().noquote() << "File error:" << edition.pathOf(answerFile)
                          << (edition.contains(answerFile) ? "cannot be read" : "is missing");
    return paper;
}

} // namespace

Questions parsePaperText(const QByteArray& paperText)
{
    const QString body = bodyOf(paperText);
    Questions paper;
    for (int number = 1; number <= maxQuestions; ++number) {
        const auto block = blockOf(body, number);
        if (!block)
            break;
        QuestionRecord question = cutQuestion(*block, number);
        // The case comes from the question directly before, so a run of repeats passes it along,
        // and a question without a case ends the run.
        if (question.Q)
            applyTags(question, paper.empty() ? OptionalText() : paper.back().QQ);
        paper.push_back(std::move(question));
    }
    return paper;
}

void assignAnswers(Questions& paper, const QByteArray& answerText)
{
    const QStringList answers = answersOf(answerText, std::ssize(paper));
    for (qsizetype index = 0; index < std::ssize(paper); ++index)
        paper[index].R = answers.value(index);
}

Questions importPaperText(const QString& paperId, const Directory& edition, TableStore& tables)
{
    Questions paper = readPaper(paperId, edition);
    // A paper without questions is held as well.
    tables.hold({{paperId + ".json", toJson(paper)}});
    return paper;
}

} // namespace vellinor
