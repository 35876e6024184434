/*
 * Rewrites an explanation so that it fits shuffled options, and recognises two special kinds of
 * Link. The letters are renamed first, and only then are the option lines gathered, because the
 * gathering looks for letters as shown.
 */
#include "core/run/explanation.h"

#include <QStringList>

#include <algorithm>

namespace vellinor {
namespace {

QString withShownLetters(QString text, const OptionOrder& order)
{
    for (qsizetype i = 1; i + 1 < text.size(); ++i) {
        if (text[i - 1] != '(' || text[i + 1] != ')')
            continue;
        // The order lists the option at each place, so the index found is the place shown. With
        // the order {2, 0, 1}, "(A)" is option 0 at place 1 and becomes "(B)". One pass over the
        // text keeps a renamed letter from being renamed again.
        const auto place = std::ranges::find(order, text.at(i).unicode() - 'A');
        if (place != order.end())
            text[i] = optionLetter(static_cast<int>(place - order.begin()));
    }
    return text;
}

// Each with its line break; the last may have none.
QStringList linesOf(const QString& text)
{
    QStringList lines = text.split('\n');
    for (qsizetype i = 0; i + 1 < lines.size(); ++i)
        lines[i] += '\n';
    return lines;
}

QString withOptionLinesTogether(const QString& text, int optionCount)
{
    QStringList rest = linesOf(text);
    QString optionLines;
    qsizetype lastCut = 0;
    for (int place = 0; place < optionCount; ++place) {
        const auto citesIt = [&](const QString& line) {
            return line.trimmed().startsWith(shownLetter(place));
        };
        if (const auto line = std::ranges::find_if(rest, citesIt); line != rest.end()) {
            lastCut = line - rest.begin();
            // Only the first line found for each letter moves; later ones stay where they are.
            optionLines += rest.takeAt(lastCut);
            // The last line of the text may lack a break and would otherwise run into the next
            // one.
            optionLines += optionLines.endsWith('\n') ? "" : "\n";
        }
    }
    // The group goes where the last line taken had stood, counted without the lines already taken.
    rest.insert(lastCut, optionLines);
    return rest.join(QString());
}

} // namespace

bool isWebExplanation(const QuestionRecord& question)
{
    return question.Link && question.Link->contains(u"http");
}

bool isExplanationWithheld(const QuestionRecord& question)
{
    return question.Link == u"noshow";
}

QString explanationForOrder(const QString& text, const OptionOrder& order)
{
    return withOptionLinesTogether(withShownLetters(text, order), static_cast<int>(order.size()));
}

} // namespace vellinor
