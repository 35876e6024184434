/*
 * Checks the stored records for typing defects and writes out a paper's answer key. Both work on
 * storedRecords rather than on the prepared ones, so they also see questions that cannot be asked,
 * and find nothing where no stored records were kept. A warning is silenced by its record's check
 * key, which hides all findings of that record together.
 */
#include "core/questions/proofreading.h"

#include "core/base/text.h"

namespace vellinor {
namespace {

constexpr auto silencedFile = "dontShowProblem.json";

constexpr int checkedOptions = 5;
constexpr int longestOption = 440;

// What a dash from a symbol font turns into when it is copied out of a paper.
constexpr QChar strayDash = u'\uF02D';

bool lacksAnswer(const QuestionRecord& question)
{
    // An absent answer and an empty one are treated alike. A record without a text for option A is
    // not reported, whatever its answer, while a space within the answer, as in "A B", is.
    const QString answer = question.R.value_or(QString());
    return hasText(question.options.front()) && (answer.isEmpty() || answer == u"?" || answer.contains(' '));
}

QStringList optionFindings(const QString& option, QChar letter)
{
    QStringList findings;
    if (byteLength(option) > longestOption)
        findings << QString("選項%1的字數太多").arg(letter);
    for (const QStringView doubled : {u"②②", u"①①"}) {
        if (option.contains(doubled))
            findings << doubled.toString();
    }
    return findings;
}

QStringList findingsOf(const QuestionRecord& question)
{
    const QString text = question.Q.value_or(QString());
    QStringList findings;
    if (text.contains(continuationMark))
        findings << "題目有<承上題>";
    if (lacksAnswer(question))
        findings << "沒有答案";
    // The options A to E are checked. An absent one is read as empty and gives no finding.
    for (int index = 0; index < checkedOptions; ++index)
        findings << optionFindings(question.options.at(index).value_or(QString()), optionLetter(index));
    if (text.contains(strayDash))
        findings << QString("題目有<%1>").arg(strayDash);
    return findings;
}

QString inFullWidth(QString text)
{
    // The full-width forms follow the order of ASCII at one fixed distance, so the same offset
    // serves the letters and "#".
    constexpr int fullWidthOffset = u'Ａ' - u'A';
    for (const QChar letter : QStringView(u"ABCDE#"))
        text.replace(letter, QChar(letter.unicode() + fullWidthOffset));
    return text;
}

} // namespace

std::vector<DataWarning> dataWarnings(const PaperList& list, const TableStore& tables)
{
    const QJsonArray silenced = tables.loadArray(silencedFile);
    std::vector<DataWarning> warnings;
    for (const auto& paper : list.listedPapers) {
        for (const auto& question : paper.storedRecords) {
            // The key uses the number as stored, so records of one paper that share a number are
            // also silenced together.
            for (const QString& finding : findingsOf(question))
                warnings.push_back({.checkKey = paper.entry.P + '_' + question.N, .message = finding});
        }
    }
    std::erase_if(warnings, [&](const auto& warning) { return silenced.contains(warning.checkKey); });
    return warnings;
}

void silenceWarnings(TableStore& tables, const QString& checkKey)
{
    QJsonArray silenced = tables.loadArray(silencedFile);
    silenced.append(checkKey);
    tables.hold({{silencedFile, silenced}});
}

QString answerKey(const ListedPaper& paper)
{
    QString key;
    bool hasAnswers = false;
    for (size_t index = 0; index < paper.storedRecords.size(); ++index) {
        const OptionalText answer = effectiveAnswer(paper.storedRecords[index]);
        if (!answer)
            continue;
        // The gap goes before an answer and not after it, so the key does not end in one. An
        // answer at index 10, the eleventh record, is set off by a blank line.
        if (hasAnswers)
            key += index % 10 == 0 ? "  \n\n" : "  ";
        key += *answer;
        hasAnswers = true;
    }
    // Answers that are present but empty leave nothing except gaps, which counts as having no
    // answers.
    return key.trimmed().isEmpty() ? "沒有答案" : inFullWidth(key);
}

} // namespace vellinor
