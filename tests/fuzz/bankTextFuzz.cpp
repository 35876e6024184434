// Feeds arbitrary bytes to the bulk text parser, the quick edit and the reader of downloaded banks.
// Each must return. The parsers must not cut a character in two nor leave a marker of their own in a
// field, and a bank that the reader accepts must make a file of valid UTF-8 that reads back as the same
// bank. Built by scripts/fuzz.
#include "core/banks/bankSharing.h"
#include "core/banks/bankText.h"
#include "core/banks/questionText.h"

#include <QJsonDocument>

#include <algorithm>
#include <cstdlib>

namespace vellinor {
namespace {

bool isWhole(const QString& text)
{
    return text.isValidUtf16();
}

bool isWhole(const OptionalText& text)
{
    return !text || isWhole(*text);
}

void expectWhole(const QuestionRecord& question)
{
    bool whole = isWhole(question.N) && isWhole(question.QQ) && isWhole(question.Q) && isWhole(question.R) &&
                 isWhole(question.RR) && isWhole(question.Link) && isWhole(question.fileName);
    for (const OptionalText& option : question.options)
        whole = whole && isWhole(option);
    if (!whole)
        std::abort();
}

void expectWhole(const Questions& questions)
{
    for (const QuestionRecord& question : questions)
        expectWhole(question);
}

// A reply may hold an escaped half of a surrogate pair, which the file keeps escaped as it came.
void expectStorable(const Questions& bank)
{
    const QByteArray file = QJsonDocument(toJson(bank)).toJson();
    const bool isStorable = QString::fromUtf8(file).toUtf8() == file &&
                            toJson(readQuestions(QJsonDocument::fromJson(file).array())) == toJson(bank);
    if (!isStorable)
        std::abort();
}

// The parse puts markers in place of option and answer tags; a field that holds a tag gets it back. So a
// text without markers gives fields without them.
bool holdsMarker(const OptionalText& text)
{
    const auto isMarker = [](QChar c) { return c == u'\u2299' || (c >= u'\uE18C' && c <= u'\uE18F'); };
    return text && std::ranges::any_of(*text, isMarker);
}

void expectUnmarked(const Questions& questions)
{
    for (const QuestionRecord& question : questions) {
        bool isMarked = holdsMarker(question.Q) || holdsMarker(question.R);
        for (const OptionalText& option : question.options)
            isMarked = isMarked || holdsMarker(option);
        if (isMarked)
            std::abort();
    }
}

const Questions& oldBank()
{
    static const Questions bank = readSharedBank(
        R"([{"N": "9_1", "Q": "題", "A": "a", "B": "b", "C": "c", "D": "d", "R": "A", "Link": "解", "fileName": "名"}])",
        "9");
    return bank;
}

} // namespace
} // namespace vellinor

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace vellinor;
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const QString text = QString::fromUtf8(bytes);

    const Questions parsed = parseBankText(text, 7, oldBank()).bank;
    expectWhole(parsed);
    if (!holdsMarker(text))
        expectUnmarked(parsed);
    expectWhole(parseBankText(bankText(parsed), 7, oldBank()).bank);
    expectWhole(withQuestionText({}, text));
    expectStorable(readSharedBank(bytes, "12345678"));
    return 0;
}
