// The questions that come with the edition, decoded one group of papers at a time.
#pragma once

#include "core/base/sharedState.h"
#include "core/store/tableStore.h"

#include <map>

namespace vellinor {

// From paper id to the paper's questions, in the paper's order.
using QuestionTable = std::map<QString, Questions>;

// The decoded papers of the last group that was asked for, each kept until its file changes.
class PaperShelf {
public:
    Questions paper(const Directory& edition, const QString& paperId);
    void keepOnly(const QStringList& paperIds);

private:
    struct Decoded {
        FileStamp stamp{};
        Questions questions;
    };

    std::map<QString, Decoded> papers;
};

// All papers of the chosen entrance-exam category, or else of the subject at the chosen position, with their
// fixed corrections made. A paper whose file is missing or broken holds no questions. Without a shelf, every
// paper is decoded afresh.
QuestionTable examinationQuestions(const Directory& edition, const EditionConfig& config,
                                   const Selection& selection, PaperShelf* shelf = nullptr);

// Imports from their texts the papers of the chosen subject that hold no questions. Entrance exams have none.
void importMissingPapers(QuestionTable& table, const Directory& edition, const EditionConfig& config,
                         const Selection& selection, TableStore& tables);

} // namespace vellinor
