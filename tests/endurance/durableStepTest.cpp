// A step that the app counts as done lasts through a power cut: the names that it changed are synced, once.
#include "endurance/diskWatch.h"
#include "endurance/studentFixture.h"

namespace vellinor {
namespace {

using DurableStepTest = StudentFixture;

TEST_F(DurableStepTest, EachStepSyncsTheNamesOfTheDocumentsOnce)
{
    app.launch();
    app.tap("基礎醫學");
    const struct {
        const char* what;
        Action tap;
    } steps[] = {{"the opening of a paper, of many files", [this] { app.tap("113年第1次考古題"); }},
                 {"an answer", [this] { app.tap("乙"); }},
                 {"the text size, of one file", [this] { app.tapImage("images/fontSize2.png"); }}};
    for (const auto& step : steps) {
        const DiskWatch watch;
        step.tap();
        EXPECT_EQ(watch.directorySyncCount(), 1) << step.what;
    }
}

} // namespace
} // namespace vellinor
