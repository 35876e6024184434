/*
 * Explains the bulk mode and offers buttons that copy templates to the clipboard. Paragraphs and
 * buttons are stacked along `nextY`, which each of them moves on, so they must be added in reading
 * order. The size of the blank template lives in the settings, where the arrows change it and both
 * the label and the copied text look it up.
 */
#include "catalogue/bulkTextHelp.h"

#include "core/banks/bankTemplates.h"
#include "lib/alert.h"
#include "lib/btn.h"
#include "lib/inputPanel.h"
#include "lib/saving.h"

namespace vellinor {

BulkTextHelp::BulkTextHelp(Group& parent, App& app, Action onClose) : View(parent, app)
{
    addBackdrop(*this, grey(0.1, 0.82), [this, onClose = std::move(onClose)] {
        remove();
        onClose();
    });
    addParagraph("此模式建議搭配電腦使用。\n\n"
                 "步驟1：將空白試題複製下來並貼到電腦的記事本。\n\n"
                 "步驟2：編輯好之後將資料傳回到手機(透過通訊軟體)。\n\n"
                 "步驟3：在App中貼上，並按確定，題庫就建立好了。\n\n"
                 "補充：(R)為答案，後面可輸入A~D。");
    addCopyButton("複製範例試題", exampleTemplate);
    // The template is made at the tap and not here, so it has the size that the arrows have set by
    // then.
    Button& blankButton =
        addCopyButton(blankLabel(), [&app] { return blankTemplate(templateSize(app.settings)); });
    // The arrows take their height from the blank button, so they follow it, and they do not move
    // `nextY`.
    addSizeArrow(blankButton, -1);
    addSizeArrow(blankButton, 1);
    nextY += 16 * k;
    addParagraph("方法二：也可以先不輸入(R)，直接貼上題目和選項後再一題一題填寫答案。");
    addCopyButton("複製範例試題 (方法二)", exampleTemplateWithoutAnswers);
}

void BulkTextHelp::addParagraph(const QString& text)
{
    const auto& paragraph = add<Text>({.text = text,
                                       .x = centreX,
                                       .y = nextY,
                                       .anchor = anchor::top,
                                       .wrapWidth = 300,
                                       .size = 11,
                                       .color = grey(0.9)});
    nextY = paragraph.bottom() + 16 * k;
}

Button& BulkTextHelp::addCopyButton(const QString& label, std::function<QString()> textToCopy)
{
    // The centre lies half of the button's height of 35 k below `nextY`, so its top edge is at
    // `nextY`.
    Button& button = addPanelButton(*this, label, {centreX, nextY + 17.5 * k}, {160, 35 * k},
                                    [textToCopy = std::move(textToCopy)] { System::copyText(textToCopy()); });
    nextY = button.bottom() + 14 * k;
    return button;
}

void BulkTextHelp::addSizeArrow(Button& blankButton, int direction)
{
    // The label shows the new size at once, before the step is saved. If saving fails, it is read
    // from the settings again, so that it matches the size a tap would copy.
    const auto step = [this, &blankButton, direction] {
        stepTemplateSize(app.settings, direction);
        blankButton.label().setText(blankLabel());
        afterThisStep(app, blankButton, [this, &blankButton](bool isSaved) {
            if (!isSaved)
                blankButton.label().setText(blankLabel());
        });
    };
    // With the blank button reaching 80 to each side of the centre, an arrow 35 wide at 102 begins
    // at 84.5 and leaves a gap of 4.5.
    add<Button>(
        {.x = centreX + direction * 102, .y = blankButton.y(), .width = 35, .height = 35, .onRelease = step})
        .add<Image>({.name = "image/btnBack.png", .y = -2.5 * k, .width = 59.4, .mirrored = direction > 0});
}

QString BulkTextHelp::blankLabel() const
{
    return QString("複製%1題的空白試題").arg(templateSize(app.settings));
}

} // namespace vellinor
