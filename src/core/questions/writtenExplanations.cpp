/*
 * Reads and writes the desktop table of explanations, keyed by the question's N. An entry there
 * wins over the Link that the question carries. Saving changes the table and not the question, so
 * the record in hand keeps its old text until takeExplanation is called.
 */
#include "core/questions/writtenExplanations.h"

#include "core/questions/setBuilder.h"

namespace vellinor {

ExplanationDraft explanationDraft(TableStore& tables, const QuestionRecord& question)
{
    if (!tables.directory().contains(desktopExplanationsFile))
        tables.hold({{desktopExplanationsFile, QJsonObject()}}, Held::firstRead);
    const QJsonValue written = tables.loadObject(desktopExplanationsFile).value(question.N)["Link"];
    // Even an empty string counts as written, and such a draft can be saved.
    if (written.isString())
        return {.text = written.toString()};
    return {.text = question.Link.value_or(QString()), .canBeSaved = !hasText(question.Link)};
}

void saveExplanation(TableStore& tables, const QuestionRecord& question, const QString& text)
{
    QJsonObject written = tables.loadObject(desktopExplanationsFile);
    if (text.isEmpty())
        written.remove(question.N);
    else
        written[question.N] = QJsonObject{{"Link", QString(text).replace("\r\n", "\n")}};
    tables.hold({{desktopExplanationsFile, written}});
}

void takeExplanation(QuestionRecord& question, const QString& text)
{
    question.Link = text.isEmpty() ? std::nullopt : OptionalText(text);
}

} // namespace vellinor
