// Bank texts for the property of the bulk text parse: banks written out in each notation that the layout
// allows, and then changed as people change them by mistake.
#pragma once

#include "core/questions/questionRecord.h"

#include <random>

namespace vellinor {

using Random = std::mt19937;

inline int below(Random& random, int count)
{
    return std::uniform_int_distribution<int>(0, count - 1)(random);
}

inline bool chance(Random& random, int percent)
{
    return below(random, 100) < percent;
}

// The questions of an edition's papers, to write banks of real texts from. None without a directory.
class Papers {
public:
    explicit Papers(const QString& directory);

    bool isEmpty() const { return questions.empty(); }

    // A few questions that follow one another in a paper.
    Questions pick(Random& random) const;

private:
    Questions questions;
};

// A bank made of the pieces that the templates and the named cases are made of.
Questions madeUpBank(Random& random);

// The bank as someone might type it: in one notation, one way of numbering and one of answering.
QString writtenText(const Questions& bank, Random& random);

// One of the templates that the help copies, as a whole text.
QString templateText(Random& random);

// The text with one to three mistakes: text inserted anywhere, a tag or a number dropped or doubled or
// in another width or case, or a line break moved.
QString mistyped(QString text, Random& random);

} // namespace vellinor
