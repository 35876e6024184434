/*
 * Writes small edition folders to disk and checks what mainInfo makes of them: the entries it
 * lists and the addresses it falls back on.
 */
#include "core/edition/editionConfig.h"

#include "support/testing.h"

namespace vellinor {
namespace {

TEST(EditionConfigTest, TheCatalogueHoldsOwnPapersThenEntrancePapersThenTheBanks)
{
    const ScratchDirectory edition;
    // Neither the entry with an empty P nor the bare 7 shows up in the list expected below.
    edition.write("catalogue.json", R"([{"A": 113, "B": 2, "C": "基本護理學", "P": "113_2_2"},
                                        {"A": 113, "B": 2, "C": "沒有試卷", "P": ""}, 7])");
    // Both entries share one C, so P alone tells their T and subtitle apart. The comma before the
    // closing bracket is not strict JSON, yet both must be read.
    edition.write("entrance.json",
                  R"json([{"A": 113, "B": "", "C": "護理類 專業科目(一)", "P": "nurse2y1_113"},
                                           {"A": 113, "B": "", "C": "護理類 專業科目(一)", "P": "nurse4y1_113"},])json");

    QStringList entries;
    for (const auto& entry : mainInfo(edition.directory()).input_level0ccc)
        entries << QStringList{entry.P, entry.B, entry.T, entry.subtitle}.join('|');

    EXPECT_THAT(entries, ElementsAre("113_2_2|2|Vellinor|包括護理原理、護理技術與護理行政",
                                     "nurse2y1_113||二技統測考古題|解剖生理學",
                                     "nurse4y1_113||四技二專統測考古題|生物(B)", "myQuiz|自訂題庫||",
                                     "myQuiz|自訂題庫||"));
}

TEST(EditionConfigTest, AnAddressThatIsNotGivenKeepsItsDefault)
{
    const ScratchDirectory edition;
    edition.write("catalogue.json", "[]");
    // An empty text counts as given, but a list in place of a text does not. Dictionaries are
    // replaced one by one, so the second keeps its default.
    edition.write("addresses.json", R"({"facebookGroup": "", "service": [], "dictionaries": ["http://a"]})");

    const EditionConfig config = mainInfo(edition.directory());
    EXPECT_EQ(config.facebookGroup, "");
    EXPECT_EQ(config.service, "http://127.0.0.1:8642");
    EXPECT_EQ(config.dictionaries[0], "http://a");
    EXPECT_EQ(config.dictionaries[1], EditionConfig().dictionaries[1]);
}

} // namespace
} // namespace vellinor
