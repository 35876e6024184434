/*
 * Carries questions between JSON and memory. Reading goes through setField, which takes fields by
 * their file names, and writing uses the same table of text fields, so a plain text field added
 * there is both read and written. The options, N and EN are handled apart from the table.
 */
#include "core/questions/questionRecord.h"

#include "core/base/text.h"

#include <algorithm>

namespace vellinor {
namespace {

struct TextField {
    QStringView name;
    OptionalText QuestionRecord::*member;
};

constexpr TextField textFields[] = {
    {u"Q", &QuestionRecord::Q},
    {u"R", &QuestionRecord::R},
    {u"QQ", &QuestionRecord::QQ},
    {u"Link", &QuestionRecord::Link},
    {u"RR", &QuestionRecord::RR},
    {u"SE", &QuestionRecord::SE},
    {u"科目", &QuestionRecord::subjectPart},
    {u"fileName", &QuestionRecord::fileName},
    {u"Y", &QuestionRecord::Y},
    {u"From", &QuestionRecord::From},
};

// A paper numbers its questions; everywhere else `N` is a key.
QJsonValue numberOrKey(const QString& text)
{
    // The text is written as a number only if that number prints back to the same text: "12"
    // becomes 12, while "012" and "X_3" stay text.
    const auto number = parseNumber(text);
    return number && numberText(*number) == text ? QJsonValue(*number) : QJsonValue(text);
}

} // namespace

int QuestionRecord::optionCount() const
{
    const auto isAbsent = [](const OptionalText& option) { return !option; };
    // With A, B and D present the count is 2. An empty option still counts as present.
    return static_cast<int>(std::ranges::find_if(options, isAbsent) - options.begin());
}

void setField(QuestionRecord& question, const QString& name, const OptionalText& text)
{
    // A single letter is first tried as an option: "C" gives 2 and "M" gives 12, the last. "N"
    // gives 13 and so falls through to the key, as "Q", "R" and "Y" fall through to the table.
    const int option = name.size() == 1 ? name.front().unicode() - 'A' : -1;
    if (option >= 0 && option < maxOptions)
        question.options.at(option) = text;
    else if (name == u"N")
        question.N = text.value_or(QString());
    else if (name == u"EN")
        question.EN = text == u"1";
    else if (const auto* field = std::ranges::find(textFields, QStringView(name), &TextField::name);
             field != std::end(textFields))
        question.*field->member = text;
}

QuestionRecord readQuestion(const QJsonValue& json)
{
    QuestionRecord question;
    const QJsonObject fields = json.toObject();
    for (auto field = fields.begin(); field != fields.end(); ++field)
        setField(question, field.key(), textOf(field.value()));
    return question;
}

Questions readQuestions(const QJsonArray& json)
{
    Questions questions;
    questions.reserve(json.size());
    for (const auto& record : json)
        questions.push_back(readQuestion(record));
    return questions;
}

QJsonObject toJson(const QuestionRecord& question)
{
    QJsonObject json;
    // This runs over all the letters instead of up to optionCount, so an option behind a gap is
    // kept.
    for (int index = 0; index < maxOptions; ++index) {
        if (const auto& option = question.options.at(index))
            json.insert(QString(optionLetter(index)), *option);
    }
    if (question.EN)
        json.insert(u"EN", 1);
    json.insert(u"N", numberOrKey(question.N));
    // Absent fields are left out and empty ones are written as "", which keeps the two apart in
    // the file.
    for (const auto& field : textFields) {
        if (const auto& text = question.*field.member)
            json.insert(field.name, *text);
    }
    return json;
}

QJsonArray toJson(const Questions& questions)
{
    QJsonArray json;
    for (const auto& question : questions)
        json.append(toJson(question));
    return json;
}

} // namespace vellinor
