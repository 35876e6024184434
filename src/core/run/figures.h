// Which figures a question has, and how large they are drawn.
#pragma once

#include "core/edition/sameImage.h"
#include "core/questions/questionRecord.h"

#include <QSizeF>

#include <functional>

namespace vellinor {

struct FigureFile {
    QString path;
    QSizeF pixels;
    bool isShared = false; // it came from the alias table
};

class FigureFinder {
public:
    // The size of the picture in a file; empty when it does not decode.
    using MeasurePicture = std::function<QSizeF(const QString& path)>;

    // The authors also see the figures that still wait in dataImageNew/.
    FigureFinder(const Directory& edition, bool forAuthors, MeasurePicture measure);

    std::optional<FigureFile> beforeText(const QuestionKey& key) const;
    std::optional<FigureFile> afterText(const QuestionKey& key) const;
    std::optional<FigureFile> inOption(const QuestionKey& key, int option) const;
    std::optional<FigureFile> inExplanation(const QuestionKey& key) const;

    // There is a text or a figure to open. A ".jpg" alone does not count.
    bool hasExplanation(const QuestionRecord& question) const;

private:
    std::optional<FigureFile> withAnyExtension(const QString& stem) const;
    std::optional<FigureFile> own(const QString& name) const;
    std::optional<FigureFile> ownOrShared(const QString& name) const;

    Directory edition;
    SameImage sameImage;
    bool forAuthors;
    MeasurePicture measure;
};

// In content units, given the aspect factor.
QSizeF fittedFigure(QSizeF pixels, double k);
QSizeF fittedOptionFigure(QSizeF pixels, double k);

} // namespace vellinor
