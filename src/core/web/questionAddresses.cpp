/*
 * Builds page addresses from the edition's bases and URL-encoded text, and the plain text of a
 * question to search with.
 */
#include "core/web/questionAddresses.h"

#include "core/base/text.h"

namespace vellinor {

QString webSearchAddress(const EditionConfig& edition, const QString& text)
{
    return addressUnder(edition.webSearch, "/search?q=" + urlEncode(text));
}

QString questionBankAddress(const EditionConfig& edition, const QString& text)
{
    return addressUnder(edition.questionSearch, "/search.php?q=" + urlEncode(text) + "&type=item");
}

QString wholeQuestionText(const QuestionRecord& question)
{
    constexpr int searchedOptions = 5;
    QStringList lines{question.QQ.value_or(QString()), question.Q.value_or(QString())};
    // Drops a missing case text or question, so that it leaves no empty line.
    lines.removeAll(QString());
    QString text = lines.join('\n');
    for (int option = 0; option < searchedOptions; ++option) {
        // The letter follows the option's place: with the second empty, the third keeps its own
        // letter.
        if (const OptionalText& label = question.options.at(option); hasText(label))
            text += QString("\n(%1)").arg(optionLetter(option)) + *label;
    }
    return text;
}

QString reportAddress(const EditionConfig& edition, const QuestionKey& key)
{
    const QString version = edition.dataVersion.isEmpty() ? "1.0" : edition.dataVersion;
    return edition.input_quizReport + key + '(' + version + ')';
}

} // namespace vellinor
