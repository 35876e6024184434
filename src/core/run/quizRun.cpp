/*
 * Carries one visit to the quiz over the shared RunState, with an AnswerSheet of its own for the
 * place, the orders and the replies. An answer goes into the sheet first, then into the counts and
 * stars, and last into a held snapshot. settle() then either takes the result as the new stored
 * copy or puts the old copy back. Positions count from 1 and the lists behind them from 0.
 */
#include "core/run/quizRun.h"

#include "core/run/explanation.h"
#include "core/run/markChanges.h"
#include "core/run/quizTexts.h"
#include "core/store/userOptions.h"

#include <algorithm>

namespace vellinor {
namespace {

bool shufflesOptions(const SettingsStore& settings)
{
    // This setting is on at "0", unlike those read by isOn(), which are on at 1.
    return settings.readSetting(option::shuffleOptions.key) == u"0";
}

AnswerSheet freshSheet(const Questions& set, const SettingsStore& settings, Random& random, int position)
{
    // Any showAnswer but "0" keeps the paper order. At 1 the replies come from the key, and a
    // question that gets one counts as answered from the start.
    const bool shuffles = settings.readSetting(option::showAnswer.key) == u"0" && shufflesOptions(settings);
    const bool showsAnswers = settings.readNumber(option::showAnswer.key) == 1;
    AnswerSheet sheet;
    // A position outside the set falls back to the first question: 12 in a set of 10 becomes 1.
    sheet.quizPosition = position >= 1 && position <= std::ssize(set) ? position : 1;
    for (const auto& question : set) {
        sheet.optionSequence.push_back(shuffles ? shuffledOrder(question, random) : paperOrder(question));
        sheet.repliedOptions.push_back(showsAnswers ? replyFromKey(question) : std::nullopt);
    }
    return sheet;
}

} // namespace

std::optional<QuizRun> QuizRun::open(const RunSurroundings& around, Random& random, int startPosition)
{
    RunState& state = around.state;
    // Zeroed before the restore, because a snapshot without a readable summary leaves these counts
    // as they are.
    state.rightNum = state.wrongNum = state.addStar = 0;
    state.wrongQuizArray.clear();
    if (state.continueQuizMode) {
        if (auto sheet = restoreSnapshot(around.tables, around.selection, state, startPosition))
            return QuizRun(around, std::move(*sheet));
        // A failed restore has left quizArray alone, so the run can still start afresh from the
        // set in it.
        dropSnapshot(around.tables);
    }
    if (state.quizArray.empty())
        return std::nullopt;
    return QuizRun(around, freshSheet(state.quizArray, around.settings, random, startPosition));
}

// The members are set in the order of their declaration. `stored` is declared after `sheet`, so
// current() copies a sheet that is already in place.
QuizRun::QuizRun(const RunSurroundings& around, AnswerSheet sheet)
    : around(around), optionsShuffle(shufflesOptions(around.settings)), sheet(std::move(sheet)),
      stored(current())
{
    // `unsaved` begins as wholeRun, so this first hold covers all five files although the default
    // scope is progress.
    holdState();
}

bool QuizRun::isAtOutset() const
{
    return isFirst() && around.state.rightNum == 0 && around.state.wrongNum == 0;
}

bool QuizRun::isEnglish(int at) const
{
    return question(at).EN || isEnglishSubject(around.selection.select1);
}

OptionMark QuizRun::markOf(int at, int option) const
{
    // No reply and a recall grade both end as OptionMark::none.
    const auto* chosen = reply(at) ? std::get_if<ChosenOptions>(&*reply(at)) : nullptr;
    return chosen ? markOfOption(question(at), *chosen, option) : OptionMark::none;
}

std::optional<RecallGrade> QuizRun::recallGrade(int at) const
{
    const auto* grade = reply(at) ? std::get_if<RecallGrade>(&*reply(at)) : nullptr;
    return grade ? std::optional(*grade) : std::nullopt;
}

QuestionRecord QuizRun::questionAsDrawn(int at) const
{
    // A copy is settled, so drawing a page ahead of its time leaves the set itself unchanged.
    QuestionRecord drawn = question(at);
    if (at != position())
        settleQuestionText(drawn, isEnglish(at));
    return drawn;
}

PageBasis QuizRun::pageBasis(int at) const
{
    return {.question = questionAsDrawn(at),
            .optionOrder = optionOrder(at),
            .reply = reply(at),
            .hasOpenedExplanation = openedExplanations.contains(at)};
}

void QuizRun::moveBy(int step)
{
    // With 10 questions, a step of 5 from position 8 ends at 10. The clamp needs a count of at
    // least 1, which open() ensures by starting no run on an empty set.
    sheet.quizPosition = std::clamp(position() + step, 1, count());
    around.state.nowNum222 = position();
    settleQuestionText(question(position()), isEnglish(position()));
    holdState(SnapshotScope::place);
}

bool QuizRun::judgeAnswer(const ChosenOptions& chosen)
{
    // False here means that nothing was judged, even if the earlier answer was right.
    if (isAnswered(position()))
        return false;
    // The reply must be in the sheet before the counting, since countWrongAnswer() reads it back
    // through markOf().
    sheet.repliedOptions.at(position() - 1) = chosen;
    const bool isRight = isRightAnswer(question(position()), chosen);
    if (isRight)
        ++around.state.rightNum;
    else
        countWrongAnswer(chosen);
    if (!isOn(option::showAnswer.key))
        countForLife(isRight);
    changeStars(isRight);
    holdState();
    return isRight;
}

// Grades leave rightNum and wrongNum alone, so a run of nothing but grades adds no entry to the
// history in closeRun().
void QuizRun::gradeRecall(RecallGrade grade)
{
    if (isAnswered(position()))
        return;
    sheet.repliedOptions.at(position() - 1) = grade;
    countForLife(grade == RecallGrade::remembered);
    changeStars(grade == RecallGrade::remembered);
    holdState();
}

bool QuizRun::settle(bool isSaved)
{
    // A step that carried none of the run's files says nothing of it: its set may still be unsaved.
    if (!std::exchange(isHeld, false))
        return false;
    if (isSaved) {
        // The set on disk is now that of this run, so later steps need to hold only what they
        // change.
        unsaved = SnapshotScope::progress;
        stored = current();
        return false;
    }
    const int from = position();
    // Taken before the roll back, as the comparison below needs the page as it was shown.
    const PageBasis shown = pageBasis(from);
    // Explanations opened in the meantime stay open, since Stored does not include them.
    takeBack();
    return position() != from || pageBasis(from) != shown;
}

bool QuizRun::movesOnAfter(bool isRight) const
{
    return isOn(option::autoNextQuestion.key) && (isRight || isOn("autoNextQuestionType"));
}

OptionalText QuizRun::openExplanation(int at)
{
    openedExplanations.insert(at);
    OptionalText& text = question(at).Link;
    if (!text)
        return std::nullopt;
    // `text` refers to the record, so the mark is gone from the set as well.
    text->remove("noLogo");
    // The second test catches a continued run whose restored order is shuffled although the
    // setting is now off.
    const bool rewrites = optionsShuffle || optionOrder(at) != paperOrder(question(at));
    return rewrites ? explanationForOrder(*text, optionOrder(at)) : text;
}

bool QuizRun::explanationOpensByItself(int at, bool forAuthors) const
{
    const QuestionRecord& shown = question(at);
    return (forAuthors || openedExplanations.contains(at)) && hasText(shown.R) && shown.Link &&
           !isWebExplanation(shown);
}

bool QuizRun::isOn(const QString& setting) const
{
    return around.settings.readNumber(setting) == 1;
}

// An answer that only misses a right option earns no heart.
void QuizRun::countWrongAnswer(const ChosenOptions& chosen)
{
    ++around.state.wrongNum;
    around.state.wrongQuizArray.push_back(question(position()));
    const auto isOutsideKey = [&](int option) { return markOf(position(), option) == OptionMark::wrong; };
    if (isOn(option::autoSaveWrong.key) && std::ranges::any_of(chosen, isOutsideKey))
        holdHeart(around.tables, question(position()).N, true);
}

void QuizRun::countForLife(bool isRight)
{
    const SettingsStore& settings = around.settings;
    settings.hold("sumAllNum", settings.readNumber("sumAllNum") + 1);
    if (isRight)
        settings.hold("sumRightNum", settings.readNumber("sumRightNum") + 1);
}

void QuizRun::changeStars(bool isRight)
{
    // The run sums up what add() returns, not the 1 or -1 that was asked for.
    const int change = saveProgress::add(around.tables, question(position()).N, isRight ? 1 : -1);
    around.state.addStar += change;
}

// Until the set itself is on disk, progress saved alone would be paired with the set of an earlier run.
void QuizRun::holdState(SnapshotScope changed)
{
    // A move made before the first save asks for the place alone and still holds the whole run.
    const SnapshotScope scope = unsaved == SnapshotScope::wholeRun ? unsaved : changed;
    isHeld = true;
    holdSnapshot(around.tables, around.selection, around.state, sheet, scope);
}

QuizRun::Stored QuizRun::current() const
{
    const RunState& state = around.state;
    // The values must follow the order in which Stored declares its fields.
    return {sheet, state.rightNum, state.wrongNum, state.addStar, state.wrongQuizArray};
}

void QuizRun::takeBack()
{
    RunState& state = around.state;
    sheet = stored.sheet;
    state.rightNum = stored.rightNum;
    state.wrongNum = stored.wrongNum;
    state.addStar = stored.addStar;
    state.wrongQuizArray = stored.wrongQuizArray;
    // Derived from the sheet, which must therefore be put back first.
    state.nowNum222 = position();
}

} // namespace vellinor
