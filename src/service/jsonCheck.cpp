/*
 * Checks in one forward pass that the bytes form a single JSON object or array in valid UTF-8, and
 * builds no values from them. Scanner's functions share the position in the text, and the first of
 * them to return false ends the whole check. Open containers are kept as a string of pending
 * closers instead of by recursion, so deep nesting costs a byte a level and no call stack.
 */
#include "service/jsonCheck.h"

#include <string>

namespace vellinor {
namespace {

constexpr size_t deepestNesting = 1024;

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

bool isHexDigit(char c)
{
    return isDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

// The bytes that may follow a lead byte of UTF-8, and the range of the first of them.
struct Sequence {
    int followers = -1;
    int lowest = 0x80;
    int highest = 0xbf;
};

// The narrowed ranges shut out encodings that UTF-8 forbids: E0 80 and F0 80 would be overlong, ED
// A0 would begin a surrogate, and F4 90 would lie above U+10FFFF. C0, C1, stray followers and F5
// upwards keep the -1 that marks no lead byte.
Sequence sequenceAfter(unsigned char lead)
{
    if (lead >= 0xc2 && lead <= 0xdf)
        return {.followers = 1};
    if (lead >= 0xe0 && lead <= 0xef)
        return {.followers = 2, .lowest = lead == 0xe0 ? 0xa0 : 0x80, .highest = lead == 0xed ? 0x9f : 0xbf};
    if (lead >= 0xf0 && lead <= 0xf4)
        return {.followers = 3, .lowest = lead == 0xf0 ? 0x90 : 0x80, .highest = lead == 0xf4 ? 0x8f : 0xbf};
    return {};
}

// Walks the text once, keeping only the closers of the containers that are open.
class Scanner {
public:
    explicit Scanner(std::string_view text) : text(text) {}

    bool document()
    {
        skipSpace();
        if (!isNext('{') && !isNext('['))
            return false;
        // Each turn starts one value. In {"a":[1,2]} the turns open the object and read its key,
        // open the array, read 1 and its comma, then read 2 and close both containers, which
        // empties closers. After an opening, endValues is skipped because the container's first
        // value comes next.
        do {
            skipSpace();
            const Step step = startValue();
            if (step == Step::failed || (step == Step::ended && !endValues()))
                return false;
        } while (!closers.empty());
        skipSpace();
        // Anything but space after the outermost container fails, so {} {} is refused.
        return at == text.size();
    }

private:
    enum class Step { failed, opened, ended };

    bool isNext(char c) const { return at < text.size() && text[at] == c; }

    bool take(char c)
    {
        const bool isTaken = isNext(c);
        at += isTaken ? 1 : 0;
        return isTaken;
    }

    void skipSpace()
    {
        while (isNext(' ') || isNext('\t') || isNext('\n') || isNext('\r'))
            ++at;
    }

    // Reads a scalar whole; of a container only its opening, and of an object also its first key.
    Step startValue()
    {
        if (take('{'))
            return startContainer('}');
        if (take('['))
            return startContainer(']');
        return scalar() ? Step::ended : Step::failed;
    }

    Step startContainer(char closer)
    {
        // With 1024 containers open, one more is refused, even an empty one.
        if (closers.size() == deepestNesting)
            return Step::failed;
        skipSpace();
        // An empty container is whole at once and its closer is not pushed. This is the one place
        // where a closer may stand instead of a value or key, so [1,] fails after its comma.
        if (take(closer))
            return Step::ended;
        closers.push_back(closer);
        return closer == ']' || key() ? Step::opened : Step::failed;
    }

    bool key()
    {
        skipSpace();
        if (!take('"') || !stringRest())
            return false;
        skipSpace();
        return take(':');
    }

    // After a value: closes what ends there, and stops before the next value or at the end of the text.
    bool endValues()
    {
        // One value can end several containers, as the 1 does in [[1]]. A comma stops the loop,
        // and in an object the next key must follow it. A closer of the wrong kind, as in [1},
        // matches neither test.
        while (!closers.empty()) {
            skipSpace();
            if (take(','))
                return closers.back() == ']' || key();
            if (!take(closers.back()))
                return false;
            closers.pop_back();
        }
        return true;
    }

    bool scalar()
    {
        if (take('"'))
            return stringRest();
        // What follows the word isn't looked at here: in [nullx] the x is refused by endValues,
        // which wants a comma or a closer.
        for (const std::string_view word : {"true", "false", "null"}) {
            if (text.substr(at).starts_with(word)) {
                at += word.size();
                return true;
            }
        }
        return number();
    }

    bool digits()
    {
        const size_t start = at;
        while (at < text.size() && isDigit(text[at]))
            ++at;
        return at > start;
    }

    bool number()
    {
        take('-');
        // A leading 0 stands alone: of 01 only the 0 is taken, and endValues then refuses the 1. A
        // point needs digits on both sides.
        if ((!take('0') && !digits()) || (take('.') && !digits()))
            return false;
        if (!take('e') && !take('E'))
            return true;
        if (!take('+'))
            take('-');
        return digits();
    }

    // Expects the opening quote to be taken already, and takes the closing one.
    bool stringRest()
    {
        while (at < text.size()) {
            const auto c = static_cast<unsigned char>(text[at]);
            if (c == '"') {
                ++at;
                return true;
            }
            // Each branch moves the position past what it accepts, so the loop always advances.
            // Raw control characters are refused and must come as escapes.
            if (c < 0x20 || !(c == '\\' ? escape() : c >= 0x80 ? encodedCharacter() : (++at, true)))
                return false;
        }
        return false;
    }

    bool escape()
    {
        ++at;
        if (at < text.size() && std::string_view(R"("\/bfnrt)").find(text[at]) != std::string_view::npos) {
            ++at;
            return true;
        }
        // The position is never beyond the end, so the subtraction can't wrap around.
        if (!take('u') || text.size() - at < 4)
            return false;
        for (const size_t end = at + 4; at < end; ++at) {
            if (!isHexDigit(text[at]))
                return false;
        }
        return true;
    }

    bool encodedCharacter()
    {
        const Sequence sequence = sequenceAfter(static_cast<unsigned char>(text[at++]));
        // The lead byte is already passed, so what remains is compared with the followers alone; a
        // character cut off by the end of the text fails here.
        if (sequence.followers < 0 || text.size() - at < size_t(sequence.followers))
            return false;
        for (int follower = 0; follower < sequence.followers; ++follower, ++at) {
            const auto c = static_cast<unsigned char>(text[at]);
            if (c < (follower == 0 ? sequence.lowest : 0x80) || c > (follower == 0 ? sequence.highest : 0xbf))
                return false;
        }
        return true;
    }

    std::string_view text;
    size_t at = 0;
    // The closers still awaited, innermost last.
    std::string closers;
};

} // namespace

bool isJsonContainer(std::string_view bytes)
{
    return Scanner(bytes).document();
}

} // namespace vellinor
