/*
 * Decides whether an own bank may be uploaded and when, and turns the reply to a download into a
 * bank. readSharedBank() drops unfinished questions and may return an empty bank.
 * sharedBankTitle(), and holdSharedBank() through it, read the first question, so an empty bank
 * must be ruled out before either is called.
 */
#include "core/banks/bankSharing.h"

#include "core/banks/bankFiles.h"
#include "core/banks/questionText.h"
#include "core/base/text.h"

#include <algorithm>
#include <cmath>

namespace vellinor {
namespace {

constexpr int minQuestionsToShare = 10;
constexpr auto lastUploadKey = "lastUploadQuizTime";
constexpr int uploadSpacing = 30;

bool hasEmptyOption(const QuestionRecord& question)
{
    // An option that is absent altogether does not count as empty, only one that is there without
    // text.
    const auto isEmpty = [](const OptionalText& option) { return option && option->isEmpty(); };
    return std::any_of(question.options.begin(), question.options.begin() + bankOptionCount, isEmpty);
}

bool isFitToShare(const QuestionRecord& question)
{
    // The length is tested as well, since contains() would also accept "AB" or an empty answer.
    const bool hasOneAnswer = question.R && question.R->size() == 1 && QString("ABCD#").contains(*question.R);
    return hasOneAnswer && !hasEmptyOption(question);
}

// An option that is there but holds neither text nor a number, such as null or a list, counts as an empty
// one, so the question is unfinished. Only a text names the bank.
QuestionRecord readSharedQuestion(const QJsonValue& record)
{
    QuestionRecord question = readQuestion(record);
    for (int index = 0; index < bankOptionCount; ++index) {
        OptionalText& option = question.options.at(index);
        if (!option && !record[QString(optionLetter(index))].isUndefined())
            option = "";
    }
    if (!record[u"fileName"].isString())
        question.fileName.reset();
    return question;
}

} // namespace

std::optional<QString> uploadObstacle(const Questions& bank)
{
    const auto finished = std::ranges::count_if(bank, isFitToShare);
    if (finished < minQuestionsToShare)
        return QString("目前題數 : %1\n需要有10題以上才可以上傳").arg(finished);

    // The finished questions must form one run from the start. With 12 finished and 3 blank ones
    // after them, both numbers are 12 and nothing is in the way. If question 4 is the gap among 11
    // finished ones, 3 is less than 11 and question 4 is named.
    const auto beforeFirstGap = std::ranges::find_if_not(bank, isFitToShare) - bank.begin();
    if (beforeFirstGap < finished)
        return QString("第 %1 題尚未製作完成").arg(beforeFirstGap + 1);
    return std::nullopt;
}

QString shareCodeOf(const TableStore& tables, qint64 bankId)
{
    return findOwnBank(tables, bankId).value_or(OwnBankEntry()).code;
}

bool isShareCode(const QByteArray& reply)
{
    const auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
    // The digit test turns away signs, points and blanks, and the numbers 0 and 1 are no codes
    // either.
    return std::ranges::all_of(reply, isDigit) && parseNumber(reply) > 1;
}

std::optional<int> uploadWait(const SettingsStore& settings, qint64 now)
{
    // The distance counts in both directions, so a stored time far in the future does not block
    // uploads. 12 seconds after the last start the wait is 18; at exactly 30 it is 0, which is
    // still a value, and from 31 on there is none.
    const double elapsed = std::abs(now - settings.readNumber(lastUploadKey));
    return elapsed <= uploadSpacing ? std::optional(wholePart(uploadSpacing - elapsed)) : std::nullopt;
}

void noteUploadStart(const SettingsStore& settings, qint64 now)
{
    settings.hold(lastUploadKey, QString::number(now));
}

bool isPossibleCode(const QString& typed)
{
    const auto isUnsafe = [](QChar c) {
        return c == '/' || c == '\\' || c.category() == QChar::Other_Control;
    };
    return byteLength(typed) >= 5 && byteLength(typed) <= 8 && std::ranges::none_of(typed, isUnsafe);
}

Questions readSharedBank(const QByteArray& reply, const QString& code)
{
    Questions bank;
    int position = 0;
    for (const QJsonValue record : parseJson(reply).toArray()) {
        // Skipped records count too, so a key follows the place in the reply: if the second of
        // three is unfinished, the keys end in _1 and _3.
        ++position;
        if (QuestionRecord question = readSharedQuestion(record);
            hasText(question.R) && !hasEmptyOption(question))
            bank.emplace_back(std::move(question)).N = code + '_' + QString::number(position);
    }
    if (std::ranges::none_of(bank, [](const auto& question) { return question.Q.has_value(); }))
        bank.clear();
    return bank;
}

QString sharedBankTitle(const Questions& bank)
{
    return bank.front().fileName.value_or(untitledBank);
}

void holdSharedBank(TableStore& tables, const QString& code, const Questions& bank)
{
    holdDownloadedBank(tables, {.code = code, .fileName = sharedBankTitle(bank)}, bank);
}

} // namespace vellinor
