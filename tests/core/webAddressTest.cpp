/*
 * Checks which web address a looked-up text leads to, and how a question is put together as one
 * text. A look-up first has dictionaryFor choose a service from the text and the stored setting,
 * then has dictionaryAddress build the address from the edition's list, where services count from
 * one.
 */
#include "core/web/dictionaries.h"
#include "core/web/questionAddresses.h"
#include "support/storeFixture.h"

namespace vellinor {
namespace {

struct WebAddressTest : StoreFixture {
    QString lookUp(const QString& text) const
    {
        const auto service = dictionaryFor(settings, text);
        return service ? dictionaryAddress(edition, *service, text) : "nothing";
    }

    // The third address ends in a slash, which must not be doubled when the path is added.
    EditionConfig edition{.dictionaries = {"http://1", "http://2", "http://3/", "http://4", "http://5"}};
};

TEST_F(WebAddressTest, AWordGoesToTheChosenDictionaryAndAPhraseToTheTranslation)
{
    documents.write("selectDic", "3");
    const QString dictionary = "http://3/search?p=";
    const QString translation = "http://5/?hl=zh-TW#en/zh-TW/";
    const std::pair<QString, QString> cases[] = {
        {"ice cream", translation + "ice+cream"},
        {"word  ", translation + "word+"},
        {"to be", translation + "to+be"},
        {"word ", dictionary + "word"},
        {" word", dictionary + "+word"},
        {"a b", dictionary + "a+b"},
        {"I am", dictionary + "I+am"},
        {"C++\n&", dictionary + "C%2B%2B%0D%0A%26"},
        {"", dictionary},
    };
    for (const auto& [text, address] : cases)
        EXPECT_EQ(lookUp(text), address);
}

TEST_F(WebAddressTest, AnyFirstLookUpChoosesTheFirstDictionary)
{
    // Even a phrase, which goes to the translation, stores the default choice.
    lookUp("ice cream");
    ASSERT_TRUE(tables.saveHeld());
    EXPECT_EQ(documents.text("selectDic"), "1");
}

TEST_F(WebAddressTest, AChoiceOfNoServiceStillTranslates)
{
    for (const char* choice : {"6", "-1"}) {
        documents.write("selectDic", choice);
        EXPECT_EQ(lookUp("word"), "nothing");
        EXPECT_EQ(dictionaryFor(settings, "ice cream"), 5);
    }
}

TEST_F(WebAddressTest, TheWholeQuestionLeavesOutWhatIsEmptyAndStopsAtE)
{
    // The option "%1" must come out as it is, not be taken for a QString::arg placeholder.
    EXPECT_EQ(wholeQuestionText({.QQ = "案例", .Q = "題", .options = {"甲", "%1"}}),
              "案例\n題\n(A)甲\n(B)%1");
    // Letters follow an option's position, so leaving out A does not turn B into A.
    EXPECT_EQ(wholeQuestionText({.QQ = "", .Q = "題", .options = {"", "乙", {}, {}, "戊", "己"}}),
              "題\n(B)乙\n(E)戊");
}

} // namespace
} // namespace vellinor
