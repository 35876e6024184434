/*
 * Checks the functions that prepare a question for the screen: the order of its options, its
 * texts, its figures, the moves between questions and the placing of words. Most of them depend on
 * their arguments alone, so the tests are tables of inputs and results, often on both sides of a
 * limit. The figure tests need real files, because a figure is found by trying names in the
 * folders of an edition.
 */
#include "core/run/explanation.h"
#include "core/run/figures.h"
#include "core/run/moves.h"
#include "core/run/quizTexts.h"
#include "core/run/wordLayout.h"
#include "support/testing.h"

#include <QFileInfo>

#include <set>

namespace vellinor {
namespace {

TEST(OptionOrderTest, TheLastOptionLimitsTheShuffle)
{
    const auto ordersWithLast = [](const char* last) {
        Random random(1);
        std::set<OptionOrder> orders;
        // A hundred draws from a fixed seed are enough to meet all six orders of three options.
        // The set sorts them, which gives the shorter lists below a fixed order.
        for (int i = 0; i < 100; ++i)
            orders.insert(shuffledOrder({.options = {"a", "b", last}}, random));
        return orders;
    };
    EXPECT_THAT(ordersWithLast("c"), SizeIs(6));
    // 以上皆是 refers to the options above it, so it stays last while a and b may swap. With 以上選項皆是
    // nothing moves at all.
    EXPECT_THAT(ordersWithLast("以上皆是"), ElementsAre(OptionOrder{0, 1, 2}, OptionOrder{1, 0, 2}));
    EXPECT_THAT(ordersWithLast("以上選項皆是"), ElementsAre(OptionOrder{0, 1, 2}));
}

TEST(ExplanationTest, LettersFollowTheShownOrderAndOnlyWholeLinesAreRegrouped)
{
    const std::pair<const char*, const char*> cases[] = {
        {"頭\n(A)a\n(B)b\n(C)c\n(D)d\n尾", "頭\n(A)c\n(B)a\n(C)d\n(D)b\n尾"},
        {"答案是(C)，(A)劑量過高。", "答案是(A)，(B)劑量過高。"},
        {"故選(C)。\n (A)a\n　(C)c，不同於(A)", "故選(A)。\n　(A)c，不同於(B)\n (B)a\n"},
        {"(C)c\n中\n(A)a\n尾", "中\n(A)c\n(B)a\n尾"},
        {"(E)e (a) （A）", "(E)e (a) （A）"}};
    for (const auto& [stored, shown] : cases)
        EXPECT_EQ(explanationForOrder(stored, {2, 0, 3, 1}), shown);
}

TEST(QuestionTextTest, TheTitleDropsTheSubjectWhereItIsTooLongOrABank)
{
    const Questions set = {{.Link = "x"}, {.Link = ""}};
    const auto title = [&](const QString& category, const QString& subject, bool forAuthors) {
        return runTitle({.select0 = category, .select1 = subject, .select2 = "1年考古題"}, set, forAuthors);
    };
    EXPECT_EQ(title("類", "科", false), "1- 科");
    // Authors also see how many questions have a Link that is not empty, here one of two.
    EXPECT_EQ(title("類", "科", true), "1- 科(1)");
    EXPECT_EQ(title(bankCategory, "科", false), "1-");
    EXPECT_EQ(title("類", QString(41, 'x'), false), "1- " + QString(41, 'x'));
    // Fourteen of these characters take 42 bytes in UTF-8 against 41 for the x's above, so the
    // shorter-looking subject is the one dropped.
    EXPECT_EQ(title("類", QString(14, u'科'), false), "1-");
}

TEST(QuestionTextTest, EachLayoutPreparesTheQuestionInItsOwnWay)
{
    const std::tuple<QuestionRecord, const char*, const char*> cases[] = {
        {{.Q = "a ____ b", .R = "A"}, "a ____ b", "a _ b"},
        {{.QQ = "case", .Q = "3", .R = "AB"}, "(多選題)\n\n3", "Q: (3)* 為"},
        {{.Q = "10為"}, "10為", "(10)* 為"},
        {{.Q = "11"}, "11", "11"},
        {{.R = "AB"}, "(多選題)\n\n", ""}};
    for (const auto& [question, chinese, english] : cases) {
        for (const bool isEnglish : {false, true}) {
            QuestionRecord shown = question;
            settleQuestionText(shown, isEnglish);
            // Settling a question twice must give the same as once, or the 多選題 line would be put
            // in front again.
            settleQuestionText(shown, isEnglish);
            EXPECT_EQ(isEnglish ? englishQuestionText(shown) : chineseQuestionText(shown),
                      isEnglish ? english : chinese);
        }
    }
    EXPECT_TRUE(isEnglishSubject("專業英語"));
    EXPECT_FALSE(isEnglishSubject("國文與英文"));
}

TEST(QuestionTextTest, AFractionIsNeverCutInsideACharacter)
{
    EXPECT_EQ(stackedFraction("^^^x&&&y"), (StackedFraction{"x", "y"}));
    EXPECT_EQ(stackedFraction("^甲&&乙"), (StackedFraction{"甲", "乙"}));
    // Both marks are there, so this is a fraction with two empty halves, unlike the two texts
    // below that lack one mark and are none.
    EXPECT_EQ(stackedFraction("^&&"), StackedFraction());
    EXPECT_FALSE(stackedFraction("^^^x"));
    EXPECT_FALSE(stackedFraction("x&&&y"));
}

TEST(MovesTest, ASwipeIsFarLevelAndQuick)
{
    // A move of 41 to the side counts and one of 40 does not; a drift of 20 up or down or a time
    // of 500 is already too much. With the last flag set, a start at 301 or at 19 is refused.
    const std::pair<SwipeAttempt, int> cases[] = {
        {{{160, 0}, {119, 19}, 499}, 1},   {{{160, 0}, {201, 0}, 0}, -1},
        {{{160, 0}, {120, 0}, 0}, 0},      {{{160, 0}, {60, -20}, 0}, 0},
        {{{160, 0}, {60, 0}, 500}, 0},     {{{301, 0}, {60, 0}, 0, false}, 1},
        {{{301, 0}, {60, 0}, 0, true}, 0}, {{{19, 0}, {99, 0}, 0, true}, 0}};
    for (const auto& [attempt, step] : cases)
        EXPECT_EQ(swipeStep(attempt), step) << attempt.start.x() << " to " << attempt.now.x();
}

TEST(MovesTest, ThePlaceIsKeptWithinACaseOrWhereTheMoveCouldNotGoAsFarAgain)
{
    const Questions set = {{.QQ = "甲"}, {.QQ = "甲"}, {},          {.QQ = ""},
                           {.QQ = "乙"}, {.QQ = "乙"}, {.QQ = "丙"}};
    // From 3 to 5, two steps more still reach 7, so the page scrolls; from 1 to 6, five more would
    // leave the set, so the place is kept. A move to the last question scrolls even from itself.
    // Question 3 without a QQ and question 4 with an empty one behave differently.
    const std::tuple<int, int, bool> cases[] = {{1, 2, false}, {2, 1, false}, {2, 3, true}, {3, 3, false},
                                                {4, 4, true},  {5, 6, false}, {3, 5, true}, {1, 6, false},
                                                {7, 3, false}, {6, 1, false}, {6, 7, true}, {7, 7, true}};
    for (const auto& [from, to, scrolls] : cases)
        EXPECT_EQ(scrollsToTop(set, from, to), scrolls) << from << " to " << to;
}

TEST(FigureTest, AFigureIsSoughtByExtensionThenFolderThenAlias)
{
    const ScratchDirectory edition;
    for (const char* name : {"dataImage/p_1_Q.PNG", "dataImage/p_1_Q.jpg", "dataImageNew/p_2_Q.png",
                             "dataImage/p_1_C.png", "dataImage/p_1_DDD.jpg", "dataImage/p_2_DDD.png"})
        edition.write(name, "picture");
    // An empty file measures as zero wide and is passed over for the .PNG. The two names differ in
    // case alone, so the file system must keep them apart.
    edition.write("dataImage/p_1_Q.png", "");
    edition.write("dataImage/sameImage.json",
                  R"({"p_2_Q":"p_1_Q.png","p_2":"p_1_C.png","p_2_A":"p_1_C.png"})");
    const auto measure = [](const QString& path) { return QSizeF(QFileInfo(path).size(), 1); };
    const FigureFinder phone(edition.directory(), false, measure);
    const FigureFinder desktop(edition.directory(), true, measure);

    EXPECT_EQ(phone.beforeText("p_1").value().path, edition.path("dataImage/p_1_Q.PNG"));
    // The phone does not look into dataImageNew and follows the alias, whose figure is again
    // sought under the other extensions. The desktop finds the picture in the new folder first.
    EXPECT_EQ(phone.beforeText("p_2").value().path, edition.path("dataImage/p_1_Q.PNG"));
    EXPECT_EQ(desktop.beforeText("p_2").value().path, edition.path("dataImageNew/p_2_Q.png"));
    EXPECT_TRUE(phone.afterText("p_2").value().isShared);
    EXPECT_TRUE(phone.inOption("p_1", 2));
    // Option figures do not follow an alias, although p_2_A has one.
    EXPECT_FALSE(phone.inOption("p_2", 0));
    EXPECT_TRUE(phone.inExplanation("p_1"));
    // The .jpg of p_1 can be shown but does not count as an explanation here, while the .png of
    // p_2 does.
    EXPECT_FALSE(phone.hasExplanation({.N = "p_1"}));
    EXPECT_TRUE(phone.hasExplanation({.N = "p_2"}));
}

TEST(FigureTest, AFigureKeepsItsShapeWithinItsLimits)
{
    // The second argument squeezes the height against the width: 900 by 300 is 3 to 1, and at 0.5
    // it comes out at 6 to 1.
    EXPECT_EQ(fittedFigure({900, 300}, 0.5), QSizeF(299.88, 49.98));
    EXPECT_EQ(fittedFigure({200, 600}, 0.5), QSizeF(58.8, 88.2));
    EXPECT_EQ(fittedFigure({180, 90}, 0.5), QSizeF(100, 25));
    EXPECT_EQ(fittedOptionFigure({175, 490}, 1), QSizeF(50, 140));
}

// Every character is 10 wide, and a line takes ten of them.
WordBlock laidOut(const QString& text)
{
    return layOutWords(text, {.x = 4, .y = 50, .width = 100, .textHeight = 10},
                       [](const QString& label, WordStyle) { return 10.0 * label.size(); });
}

auto wordAt(const char* label, double x, double y)
{
    return FieldsAre(QString(label), _, _, DoubleNear(x, 1e-6), DoubleNear(y, 1e-6), _);
}

TEST(WordLayoutTest, OnlyALineThatRanFullIsJustified)
{
    const WordBlock block = laidOut("a bb c dddd e\nf");
    // The first line fills 70 of 100, and the spare 30 go into its two gaps, 15 each: bb starts at
    // 4 + 20 + 15 = 39. The second line ends at a line break and stays as it is. That break also
    // makes the next step down 22.18 instead of 13.18.
    EXPECT_THAT(block.words,
                ElementsAre(wordAt("a ", 4, 50), wordAt("bb ", 39, 50), wordAt("c ", 84, 50),
                            wordAt("dddd ", 4, 63.18), wordAt("e ", 54, 63.18), wordAt("f ", 3, 85.36)));
    EXPECT_DOUBLE_EQ(block.lastRowY, 85.36);
    EXPECT_THAT(laidOut(""), FieldsAre(IsEmpty(), 50));
}

TEST(WordLayoutTest, MarkupStylesAWordAndIsNotLookedUp)
{
    // The last text is the word to look up, and an empty one means there is nothing to look up.
    const std::tuple<const char*, const char*, WordStyle, const char*> cases[] = {
        {"*2.", "  (2)    ", WordStyle::red, "(2)"}, {"*11.", "11. ", WordStyle::red, "11."},
        {"*^via", "via ", WordStyle::italic, "via"}, {"_", "_____ ", WordStyle::plain, ""},
        {"99年", "99年 ", WordStyle::plain, ""},     {"a　b；", "a　b; ", WordStyle::plain, "ab;"}};
    for (const auto& [text, label, style, lookUp] : cases)
        EXPECT_THAT(laidOut(text).words,
                    ElementsAre(FieldsAre(QString(label), style, QString(lookUp), _, _, _)));
}

TEST(WordLayoutTest, AWordLongerThanALineIsBrokenBetweenCharacters)
{
    // The width counts UTF-16 units, and 𠮷 has two of them. Just one would still fit on the line,
    // so the whole character moves down.
    EXPECT_THAT(laidOut("一二三四五六七八九𠮷十").words,
                ElementsAre(wordAt("一二三四五六七八九", 4, 50), wordAt("𠮷十 ", 4, 63.18)));
    // Ten characters would fit, but a line must not begin with the comma, so 十 goes down with it.
    EXPECT_THAT(laidOut("一二三四五六七八九十，甲").words,
                ElementsAre(wordAt("一二三四五六七八九", 4, 50), wordAt("十，甲 ", 4, 63.18)));
    EXPECT_THAT(laidOut("abcdefghijk").words,
                ElementsAre(wordAt("abcdefghij", 4, 50), wordAt("k ", 4, 63.18)));
}

} // namespace
} // namespace vellinor
