/*
 * Lays out a question from top to bottom: its text, the options, the explanation and, where it
 * applies, a banner over them. `nextY` is the shared cursor: `addParagraph` sets text at it and
 * moves it below that text, so the order of the calls is the order on screen. Labels and marks are
 * centred on a finished paragraph and leave the cursor alone.
 */
#include "catalogue/bankQuestionPreview.h"

#include "core/banks/bankEditor.h"
#include "core/banks/questionText.h"

namespace vellinor {

BankQuestionPreview::BankQuestionPreview(Group& parent, App& app, const QuestionRecord& question,
                                         double textSize)
    : View(parent, app), textSize(textSize)
{
    addParagraph(question.Q, centreX, 302);
    for (int index = 0; index < bankOptionCount; ++index)
        addOption(question, index);
    addExplanation(question.Link);
    if (showsFreePoint(question))
        addFreePointBanner();
}

Text& BankQuestionPreview::addParagraph(const OptionalText& text, double x, double width)
{
    // Text that is missing is set as an empty paragraph, which still moves the cursor on by its
    // gap.
    auto& paragraph = add<Text>({.text = text.value_or(QString()),
                                 .x = x,
                                 .y = nextY,
                                 .anchor = anchor::top,
                                 .wrapWidth = width,
                                 .size = textSize,
                                 .color = theme.ink(0.9)});
    nextY = paragraph.bottom() + 15 * k;
    return paragraph;
}

// In the margin to the left of its paragraph, however large the text is set.
void BankQuestionPreview::addLabel(const QString& label, double x, const Text& paragraph, double size)
{
    // The label is centred on x and may be 2x - 4 wide, so it stays 2 clear of the left edge. At x
    // = 15 it spans at most 2 to 28, and the options begin at 32; at x = 20 it spans 2 to 38, and
    // the explanation begins at 39.
    add<Text>(
        {.text = label, .x = x, .y = paragraph.bounds().center().y(), .size = size, .color = theme.ink(0.9)})
        .shrinkToFit({.width = 2 * x - 4});
}

void BankQuestionPreview::addOption(const QuestionRecord& question, int index)
{
    const Text& option = addParagraph(question.options.at(index), 172, 280);
    // An option not written yet gets neither tag nor check mark, even if it is the answer.
    if (option.text().isEmpty())
        return;
    // The check mark lies over the label of the answer, which is wider than the mark at most text sizes.
    if (question.R == QString(optionLetter(index)))
        add<Image>(
            {.name = "images/right.png", .x = 16, .y = option.bounds().center().y(), .width = 245.0 / 11});
    else
        addLabel(optionTag(index), 15, option, textSize);
}

void BankQuestionPreview::addExplanation(const OptionalText& explanation)
{
    if (!hasText(explanation))
        return;
    nextY += 6 * k;
    addLabel("解析:", 20, addParagraph(explanation, 174, 270), textSize - 2);
}

void BankQuestionPreview::addFreePointBanner()
{
    // The banner has a fixed place and ignores `nextY`. Being added last, it lies over any text
    // there.
    auto& banner = add<Group>({.x = centreX, .y = 100 * k});
    banner.add<Rect>({.width = 100, .height = 25 * k, .fill = grey(0.96)});
    banner.add<Text>({.text = "(本題送分)", .size = 18, .font = Font::bold, .color = rgb(1, 0.5, 0.5)});
}

} // namespace vellinor
