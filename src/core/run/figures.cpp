/*
 * Looks up a question's figures by file name and scales them for drawing. Every lookup ends in
 * withAnyExtension, which accepts a file only if it can be measured. Around it, own adds the
 * authors' folder and ownOrShared adds the alias table, so the kinds of figure differ in how far
 * they search.
 */
#include "core/run/figures.h"

namespace vellinor {
namespace {

constexpr const char* extensions[] = {".png", ".PNG", ".jpg"};

QString withoutExtension(QString name)
{
    for (const char* extension : extensions)
        name.remove(extension);
    return name;
}

QSizeF fitted(QSizeF size, QSizeF limit, double k)
{
    // The limits apply before k stretches the height. An option figure of 875 x 175 pixels becomes
    // 500 x 100, is halved to 250 x 50 and ends 50 * k high.
    if (size.width() > limit.width())
        size *= limit.width() / size.width();
    else if (size.height() > limit.height())
        size *= limit.height() / size.height();
    return {size.width(), size.height() * k};
}

} // namespace

FigureFinder::FigureFinder(const Directory& edition, bool forAuthors, MeasurePicture measure)
    : edition(edition), sameImage(edition), forAuthors(forAuthors), measure(std::move(measure))
{}

std::optional<FigureFile> FigureFinder::beforeText(const QuestionKey& key) const
{
    return ownOrShared(key + "_Q");
}

std::optional<FigureFile> FigureFinder::afterText(const QuestionKey& key) const
{
    return ownOrShared(key);
}

std::optional<FigureFile> FigureFinder::inOption(const QuestionKey& key, int option) const
{
    // Options take no figure from the alias table.
    return own(key + '_' + optionLetter(option));
}

std::optional<FigureFile> FigureFinder::inExplanation(const QuestionKey& key) const
{
    // Neither the authors' folder nor the alias table is searched for explanations.
    return withAnyExtension("dataImage/" + key + "_DDD");
}

bool FigureFinder::hasExplanation(const QuestionRecord& question) const
{
    if (hasText(question.Link))
        return true;
    const auto figure = inExplanation(question.N);
    // As ".jpg" is tried last, a path with that ending means that no PNG of this name could be
    // used.
    return figure && !figure->path.endsWith(".jpg");
}

std::optional<FigureFile> FigureFinder::withAnyExtension(const QString& stem) const
{
    for (const char* extension : extensions) {
        if (!edition.contains(stem + extension))
            continue;
        const QString path = edition.pathOf(stem + extension);
        // A file that is there but measures empty doesn't end the search; the next extension gets
        // its turn.
        if (const QSizeF pixels = measure(path); !pixels.isEmpty())
            return FigureFile{path, pixels};
    }
    return std::nullopt;
}

std::optional<FigureFile> FigureFinder::own(const QString& name) const
{
    const auto figure = withAnyExtension("dataImage/" + name);
    return figure || !forAuthors ? figure : withAnyExtension("dataImageNew/" + name);
}

std::optional<FigureFile> FigureFinder::ownOrShared(const QString& name) const
{
    if (auto figure = own(name))
        return figure;
    const auto alias = sameImage.nameArray(name);
    // The alias may carry an extension of its own, which has to go before the search appends each
    // one in turn. Only dataImage/ is searched, for authors too.
    auto figure = alias ? withAnyExtension("dataImage/" + withoutExtension(*alias)) : std::nullopt;
    if (figure)
        figure->isShared = true;
    return figure;
}

QSizeF fittedFigure(QSizeF pixels, double k)
{
    return fitted(pixels / 1.8, {299.88, 176.4}, k);
}

QSizeF fittedOptionFigure(QSizeF pixels, double k)
{
    return fitted(pixels / 1.75, {250, 140}, k);
}

} // namespace vellinor
