// One visit to the quiz: the question that is up, what has been answered, and what that has earned.
// Every change is held by the stores, so that it can be shown first, until their next saveHeld().
#pragma once

#include "core/run/snapshot.h"
#include "core/store/settingsStore.h"

#include <set>

namespace vellinor {

// What a run reads and changes outside itself.
struct RunSurroundings {
    TableStore& tables;
    const SettingsStore& settings;
    Selection& selection;
    RunState& state;
};

// What a question's page is drawn from. A page built ahead of its time fits while this stays the same.
struct PageBasis {
    QuestionRecord question;
    OptionOrder optionOrder;
    QuestionReply reply;
    bool hasOpenedExplanation = false;

    bool operator==(const PageBasis&) const = default;
};

class QuizRun {
public:
    // Continues the snapshot or starts the set afresh at that position, as `continueQuizMode` says.
    // Nothing when there is no question to show.
    static std::optional<QuizRun> open(const RunSurroundings& around, Random& random, int startPosition = 1);

    int position() const { return sheet.quizPosition; }
    int count() const { return static_cast<int>(around.state.quizArray.size()); }
    bool isFirst() const { return position() == 1; }
    bool isLast() const { return position() == count(); }

    // Nothing has been judged and the first question is up.
    bool isAtOutset() const;

    // These concern the question at a position, which need not be up: a page can so be drawn for a
    // question before that question is up.
    const QuestionRecord& question(int at) const { return around.state.quizArray.at(at - 1); }
    const OptionOrder& optionOrder(int at) const { return sheet.optionSequence.at(at - 1); }
    bool isEnglish(int at) const;
    bool isAnswered(int at) const { return reply(at).has_value(); }
    OptionMark markOf(int at, int option) const;
    std::optional<RecallGrade> recallGrade(int at) const;

    // As the page of that position draws it: the question that is up as it stands, any other as it will
    // stand once it is put up, which settles its text.
    QuestionRecord questionAsDrawn(int at) const;

    // For the authors' editor, whose saves write the explanation into the record.
    QuestionRecord& question(int at) { return around.state.quizArray.at(at - 1); }

    // All that the page of the question at that position is drawn from, beside the text size.
    PageBasis pageBasis(int at) const;

    // Puts up the question that far away, or the first or the last. A step of 0 puts up the same again.
    void moveBy(int step);

    // An answer is final: these two change nothing once there is one. True for a right answer.
    bool judgeAnswer(const ChosenOptions& chosen);
    void gradeRecall(RecallGrade grade);

    // Told how the held changes ended. Once they are saved the run counts them as stored; once they
    // are dropped it is taken back whole to where it was last stored, as its files are. True when that
    // puts up another question, or changes what the page of the one that is up is drawn from.
    bool settle(bool isSaved);

    // Whether the settings have the next question follow such an answer by itself.
    bool movesOnAfter(bool isRight) const;

    // Returns the text to show, if the question has one.
    OptionalText openExplanation(int at);

    // Once opened it stays open for the visit. The authors never have to ask for it.
    bool explanationOpensByItself(int at, bool forAuthors) const;

private:
    QuizRun(const RunSurroundings& around, AnswerSheet sheet);

    const QuestionReply& reply(int at) const { return sheet.repliedOptions.at(at - 1); }
    bool isOn(const QString& setting) const;
    void countWrongAnswer(const ChosenOptions& chosen);
    void countForLife(bool isRight);
    void changeStars(bool isRight);
    void holdState(SnapshotScope changed = SnapshotScope::progress);

    // What a failed store returns to.
    struct Stored {
        AnswerSheet sheet;
        int rightNum;
        int wrongNum;
        int addStar;
        Questions wrongQuizArray;
    };
    Stored current() const;
    void takeBack();

    RunSurroundings around;
    bool optionsShuffle; // read once, so that drawing a page ahead of its time reads no setting
    AnswerSheet sheet;
    SnapshotScope unsaved = SnapshotScope::wholeRun;
    bool isHeld = false; // since the last step that saved or dropped what was held
    std::set<int> openedExplanations;
    Stored stored;
};

} // namespace vellinor
