// What the user has put on each question: stars, a heart and a note, each kind in a file of its own.
#pragma once

#include "core/questions/questionRecord.h"
#include "core/store/tableStore.h"

namespace vellinor {

inline constexpr auto starsFile = "saveProgress.json";
inline constexpr auto heartsFile = "pastExam.json";
inline constexpr auto notesFile = "notebook.json";

inline constexpr int maxStars = 5;

// A note that contains this keeps its question out of later sets.
inline constexpr QStringView hiddenMark = u"（此題已隱藏）";

// The three files as they stood when this was made. Cheap to make.
class QuestionMarks {
public:
    explicit QuestionMarks(const TableStore& tables);

    int starLevel(const QuestionKey& key) const;
    bool hasHeart(const QuestionKey& key) const;
    bool hasNote(const QuestionKey& key) const;
    QString note(const QuestionKey& key) const;
    bool isHidden(const QuestionKey& key) const;

private:
    QJsonObject stars;
    QJsonObject hearts;
    QJsonObject notes;
};

} // namespace vellinor
