// A tap puts its frame on the screen before it asks anything of the disk, which may be slow.
#include "endurance/diskWatch.h"
#include "endurance/studentFixture.h"

#include <QCoreApplication>

namespace vellinor {
namespace {

// Counts the paints of every widget while it lives.
class PaintCount : public QObject {
public:
    PaintCount() { QCoreApplication::instance()->installEventFilter(this); }

    int count = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        count += event->type() == QEvent::Paint;
        return false;
    }
};

struct PaintFirstTest : StudentFixture {
    // The paints that the lift of the finger had made when it first changed the disk; -1 if it never did.
    int paintsBeforeTheDisk(QPointF point)
    {
        app.advance(600ms);
        app.press(point);
        return paintsBeforeTheDisk([this] { app.release(); });
    }

    // The paints that `act` had made when it first changed the disk; -1 if it never did.
    static int paintsBeforeTheDisk(const Action& act)
    {
        const PaintCount paints;
        int before = -1;
        const DiskWatch watch([&](int call) {
            if (call == 1)
                before = paints.count;
            return false;
        });
        act();
        return before;
    }

    QPointF heart() const { return {300, app.images("images/star3.png").at(0)->screenBounds().center().y()}; }
    QPointF textAt(const QString& text) const { return app.text(text).screenBounds().center(); }
};

TEST_F(PaintFirstTest, ATapShowsItsFrameBeforeItSavesWhatItChanged)
{
    app.launch();
    EXPECT_GT(paintsBeforeTheDisk(textAt("基礎醫學")), 0) << "a subject of the home screen";
    const struct {
        const char* what;
        std::function<QPointF()> point;
    } taps[] = {{"a row of the paper list", [this] { return textAt("113年第1次考古題"); }},
                {"an answer", [this] { return textAt("乙"); }},
                {"the heart", [this] { return heart(); }},
                {"the next question", [this] { return textAt("下一題"); }}};
    for (const auto& tap : taps)
        EXPECT_GT(paintsBeforeTheDisk(tap.point()), 0) << tap.what;
}

TEST_F(PaintFirstTest, TheHomeScreenShowsBeforeItsVisitIsCounted)
{
    const ScratchDirectory documents;
    app.launch({.documents = documents.path(), .waitsForFirstScreen = false});
    EXPECT_GT(paintsBeforeTheDisk([this] { app.advance(400ms); }), 0);
    EXPECT_EQ(documents.text("openTimes"), "1");
}

// What a first read stores, such as the setting that says whether an answer moves on, waits as well.
TEST_F(PaintFirstTest, TheFirstAnswerInAnEmptyDirectoryShowsItsFrameFirst)
{
    const ScratchDirectory documents;
    app.launch({.documents = documents.path()});
    app.tap("基礎醫學");
    EXPECT_GT(paintsBeforeTheDisk(textAt("113年第1次考古題")), 0) << "a row of the paper list";
    EXPECT_GT(paintsBeforeTheDisk(textAt("乙")), 0) << "the first answer";
    EXPECT_EQ(documents.text("autoNextQuestion"), "0");
}

} // namespace
} // namespace vellinor
