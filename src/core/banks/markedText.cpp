#include "core/banks/markedText.h"

#include <algorithm>

namespace vellinor {
namespace {

// A text is written in the first of these that it holds any option of.
constexpr Notation notations[] = {
    {{optionMarkers[0], optionMarkers[1], optionMarkers[2], optionMarkers[3]}},
    {{u"(A)", u"(B)", u"(C)", u"(D)"}},
    {{u"(1)", u"(2)", u"(3)", u"(4)"}},
    {{u"A.", u"B.", u"C.", u"D."}},
    {{u"A ", u"B ", u"C ", u"D "}},
};

// A text in full-width brackets often holds a letter and a blank as well ("B 型肝炎"), which the first
// notations take for options, so it is tried on its own.
constexpr Notation fullWidth = {{u"（A）", u"（B）", u"（C）", u"（D）"}, u"（R）"};

bool isUsed(const Notation& notation, QStringView text)
{
    return std::ranges::any_of(notation.options, [&](QStringView tag) { return text.contains(tag); });
}

// The tag of the notation that begins at `at`, and the marker that stands for it.
std::optional<std::pair<QStringView, QChar>> tagAt(QStringView text, qsizetype at, const Notation& notation)
{
    const QStringView rest = text.sliced(at);
    const auto begins = [&](QStringView tag) { return rest.front() == tag.front() && rest.startsWith(tag); };
    for (const QStringView tag : {answerTag, notation.answer}) {
        if (begins(tag))
            return std::pair(tag, answerMarker);
    }
    for (int index = 0; index < bankOptionCount; ++index) {
        if (begins(notation.options.at(index)))
            return std::pair(notation.options.at(index), optionMarker(index));
    }
    return std::nullopt;
}

} // namespace

const Notation& notationOf(QStringView text)
{
    const auto* used =
        std::ranges::find_if(notations, [&](const Notation& notation) { return isUsed(notation, text); });
    return used == std::end(notations) ? notations[0] : *used;
}

const Notation& fullWidthNotation()
{
    return fullWidth;
}

bool usesFullWidth(QStringView text)
{
    return isUsed(fullWidth, text);
}

bool isOptionMarker(QChar character)
{
    return character >= optionMarker(0) && character <= optionMarker(bankOptionCount - 1);
}

QChar optionMarker(int index)
{
    return optionMarkers.at(index).front();
}

MarkedText::MarkedText(QStringView written, const Notation& notation) : read(notation)
{
    marked.reserve(written.size());
    for (qsizetype at = 0; at < written.size();) {
        const auto tag = tagAt(written, at, notation);
        if (tag) {
            tags.push_back({marked.size(), tag->first});
            marked += tag->second;
        } else {
            marked += written[at];
        }
        at += tag ? tag->first.size() : 1;
    }
}

QString MarkedText::written(qsizetype from, qsizetype to) const
{
    QString text;
    auto tag = std::ranges::lower_bound(tags, from, {}, &Tag::at);
    for (qsizetype at = from; at < to; ++at) {
        const bool isTag = tag != tags.end() && tag->at == at;
        text += isTag ? (tag++)->written : QStringView(marked).sliced(at, 1);
    }
    return text;
}

} // namespace vellinor
