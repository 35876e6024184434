/*
 * Tests the way from the home screen to a quiz: categories, subjects with their star bars, and the
 * list of papers with its counters and panels. HomeTest mostly runs on the shipped edition and
 * also plays each of its papers, while PaperListScreenTest builds a small catalogue of its own.
 * Many tests write a documents file, launch again and look at what the screen makes of it. The row
 * chosen last, the marks and an unfinished run pass between launches through these files.
 */
#include "app/appFixture.h"
#include "core/edition/bookList.h"
#include "platform/display/shapes.h"

#include <QDir>

namespace vellinor {
namespace {

struct HomeTest : AppFixture {
    // Uses the shipped edition. Tests that write to app.edition call app.launch() instead, so that
    // their own catalogue is read.
    void launch() { app.launch({.edition = AppDriver::shippedEdition()}); }

    void chooseCategory(const QString& title)
    {
        app.tapImage("images/customIcon.png");
        app.tap(title);
    }

    // Measured from the top of the screen, so the value falls as the list is scrolled down.
    double heightOf(const QString& text) const { return app.text(text).screenBounds().top(); }
};

TEST_F(HomeTest, TheChosenCategoryShowsItsSubjectsAndRemembersTheOneOpened)
{
    launch();
    EXPECT_THAT(app.texts(), IsSupersetOf({"Vellinor", "基礎醫學", "包括護理原理、護理技術與護理行政"}));

    chooseCategory(fourYearCategory);
    // The category has to outlast a restart, not just the visit.
    app.restart();
    EXPECT_FALSE(app.shows("基礎醫學"));
    EXPECT_TRUE(app.shows("健康與護理"));

    app.tap("護理類 專業科目(二)");
    EXPECT_EQ(app.scene(), "level1");
    // The file keeps the opened subject under the name of its category.
    EXPECT_EQ(app.documents.table("select1.json"),
              json(R"j({"四技二專統測考古題": "護理類 專業科目(二)"})j"));
    EXPECT_TRUE(app.documents.contains("2_starCount.json"));
}

TEST_F(HomeTest, AnUnknownCategoryOpensTheChooserWithoutAWayBack)
{
    // No subjects can be shown for this name, so a category has to be chosen first, and there is
    // nothing to go back to.
    app.documents.write("select0", "另一種考試");
    launch();
    EXPECT_EQ(app.scene(), "covermenu");
    EXPECT_FALSE(app.showsImage("image/btnBack.png"));

    app.tap(bankCategory);
    EXPECT_THAT(app.texts(), IsSupersetOf({downloadedBanksSubject, ownBanksSubject}));
}

TEST_F(HomeTest, TheScrollPositionOutlastsEverythingButTheChooser)
{
    launch();
    const double atTop = heightOf("基本護理學");
    app.drag({160, 250}, {160, 220});
    // Gives the list time to come to rest, so that the height taken next no longer changes.
    app.advance(2s);
    const double scrolled = heightOf("基本護理學");
    ASSERT_LT(scrolled, atTop);

    app.tap("基本護理學");
    app.restart();
    EXPECT_NEAR(heightOf("基本護理學"), scrolled, 0.01);

    // Choosing a category starts its list at the top, even if it is the one already shown.
    chooseCategory("Vellinor");
    EXPECT_EQ(heightOf("基本護理學"), atTop);
}

TEST_F(HomeTest, AStarBarIsFilledByTheShareOfStars)
{
    // The share is cut to a whole number: 299 of 400 is 74.75 % and shows as 74. A total of 0 or a
    // missing total gives an empty bar instead of a division by zero.
    const std::pair<const char*, double> cases[] = {{R"({"starCount": 299, "allStarCount": 400})", 74},
                                                    {R"({"starCount": 9, "allStarCount": 100})", 9},
                                                    {R"({"starCount": 9, "allStarCount": 0})", 0},
                                                    {R"({"starCount": 9})", 0}};
    for (const auto& [summary, percentage] : cases) {
        app.documents.write("1_starCount.json", summary);
        launch();
        double filled = 0;
        // Filled parts have the accent colour. Only one subject has stars here, so the sum of the
        // widths is the width of its bar.
        for (const Rect* rect : app.all<Rect>())
            filled += rect->fill() == app.context().theme.accent() ? rect->width() : 0;
        // The whole bar is 52 wide, 0.52 for each percent, so 74 % fills 38.48.
        EXPECT_NEAR(filled, 0.52 * percentage, 0.01) << summary;
    }
}

TEST_F(HomeTest, ALongSubjectNameStaysClearOfItsPicture)
{
    // One name can break between any two characters, the other only at its spaces.
    const QString names[] = {"基礎醫學與病理藥理微生物免疫學綜合測驗科目",
                             "Nutrition and Dietetics for Clinical Practice"};
    QJsonArray catalogue;
    for (const QString& name : names)
        catalogue.append(QJsonObject{{"A", 113}, {"B", 1}, {"C", name}, {"P", "113_1_1"}});
    app.edition.writeTable("catalogue.json", catalogue);
    app.launch();
    // The pictures are numbered from 1 in the order of the subjects.
    for (int position = 1; const QString& name : names) {
        const QRectF picture =
            app.images(QString("images/title%1.png").arg(position++)).at(0)->screenBounds();
        EXPECT_LT(app.text(name).screenBounds().right(), picture.left()) << name.toStdString();
    }
}

// A share of 1 to 8 % would be too short to show; it shows as a sliver of 5 % of the bar.
TEST_F(HomeTest, AFewStarsShowAsASliver)
{
    // 1 and 8 % are both raised to 5, while 9 is the first share shown as it is.
    const std::pair<int, double> cases[] = {{1, 5}, {8, 5}, {9, 9}};
    for (const auto& [stars, shown] : cases) {
        app.documents.write("1_starCount.json",
                            QString(R"({"starCount": %1, "allStarCount": 100})").arg(stars).toUtf8());
        launch();
        const auto rects = app.all<Rect>();
        // The track is found by its full width of 52, which no filled part has at these shares.
        const Rect* track =
            *std::ranges::find_if(rects, [](const Rect* rect) { return rect->width() == 52; });
        const QRectF bar = track->screenBounds();
        // Gives the colour at a share of the bar, in percent from its left end.
        const auto colourAt = [&](double share) {
            return app.colorAt({bar.left() + bar.width() * share / 100, bar.center().y()});
        };
        // Looks 1.5 points to either side of the expected end: for 5 %, the bar must be filled at
        // 3.5 and empty at 6.5.
        EXPECT_EQ(colourAt(shown - 1.5).rgb(), app.context().theme.accent().rgb()) << stars;
        EXPECT_EQ(colourAt(shown + 1.5).rgb(), track->fill().rgb()) << stars;
    }
}

TEST_F(HomeTest, GoingToRateTheAppSkipsTheNextPrompts)
{
    // With 99 openings stored, this launch brings up the prompt. Agreeing opens one link and moves
    // the count ahead to 600, past the prompts in between.
    app.documents.write("openTimes", "99");
    launch();
    app.tap("YES");
    EXPECT_THAT(app.openedUrls, SizeIs(1));
    EXPECT_EQ(app.documents.text("openTimes"), "600");
}

// Opens each paper that the list shows, checks its questions, and returns the files that they came from.
QStringList playEveryPaper(AppDriver& app)
{
    QStringList played;
    // The labels are gathered before the first tap, since each tap leaves the list and each way
    // back returns to it.
    for (const QString& label : app.texts().filter("考古題")) {
        app.tap(label);
        EXPECT_EQ(app.scene(), "quiz") << label.toStdString();
        for (const auto& question : app.context().run.quizArray) {
            const auto namesOption = [&](QChar letter) {
                return letter >= 'A' && letter < optionLetter(question.optionCount());
            };
            // R may name several options, and each letter has to belong to an option that the
            // question has. Without R, the question needs a text in RR.
            const bool isAnswerable =
                hasText(question.R) ? std::ranges::all_of(*question.R, namesOption) : hasText(question.RR);
            EXPECT_TRUE(isAnswerable && hasText(question.Q)) << question.N.toStdString();
            // Dropping the last part of the key gives the file: 113_1_1_2 comes from 113_1_1.json.
            played << question.N.section('_', 0, -2) + ".json";
        }
        app.pressBack();
        // Leaving a quiz may ask for confirmation, which would otherwise lie over the list at the
        // next tap.
        if (app.shows("YES"))
            app.tap("YES");
    }
    return played;
}

TEST_F(HomeTest, EveryPaperOfTheShippedEditionCanBePlayed)
{
    launch();
    QStringList played;
    for (const QString category : {"Vellinor", twoYearCategory, fourYearCategory}) {
        chooseCategory(category);
        for (const auto& subject : bookList(app.context().edition, category)) {
            app.tap(subject.C);
            played << playEveryPaper(app);
            app.pressBack();
        }
    }
    // Each question has added the name of its file, so a paper of many questions is listed many
    // times.
    played.removeDuplicates();
    // Holds in both directions: a paper file that no list leads to fails the test, as does a
    // played file that is not in the directory.
    EXPECT_THAT(played, UnorderedElementsAreArray(
                            QDir(AppDriver::shippedEdition() + "/papers").entryList(QDir::Files)));
    EXPECT_THAT(app.console().filter("does not load"), IsEmpty());
}

// The samples use the terms of Taiwan's own exams, not those of other Chinese usage.
TEST(ShippedEditionTest, TheSamplesUseTaiwansTerms)
{
    const Directory papers(AppDriver::shippedEdition() + "/papers");
    QString text;
    for (const QString& paper : QDir(AppDriver::shippedEdition() + "/papers").entryList(QDir::Files))
        text += QString::fromUtf8(papers.read(paper).value_or(""));
    // The first term of each pair must be absent and the second present, so that a sample cannot
    // pass by leaving out the subject altogether.
    const std::pair<const char*, const char*> terms[] = {
        {"等位基因", "對偶基因"}, {"密合檢點", "密合度檢點"}, {"單胞胎懷孕", "單胎妊娠"}};
    for (const auto& [foreign, taiwans] : terms) {
        EXPECT_FALSE(text.contains(foreign)) << foreign;
        EXPECT_TRUE(text.contains(taiwans)) << taiwans;
    }
}

// The first subject has twenty papers, of the years 113 down to 94. The others have no questions or version.
struct PaperListScreenTest : AppFixture {
    PaperListScreenTest()
    {
        QJsonArray catalogue;
        // Counts from 113 down to 94, which makes 20 papers with 3 questions each.
        for (int year = 113; year > 93; --year) {
            const QString id = QString("%1_1_1").arg(year);
            catalogue.append(
                QJsonObject{{"A", year}, {"B", 1}, {"C", "基礎醫學"}, {"P", id}, {"版本", "2.0"}});
            app.edition.write("papers/" + id + ".json", threeQuestions);
        }
        // Each further subject goes in behind the one before it: subject 2 at index 1, subject 3
        // at index 2. The paper of 113 stays at index 0, which keeps the first subject first. No
        // question files are written for the others.
        for (int position = 2; position <= ownSubjectCount; ++position) {
            catalogue.insert(position - 1, QJsonObject{{"C", QString("科目%1").arg(position)},
                                                       {"P", QString("113_1_%1").arg(position)}});
        }
        app.edition.writeTable("catalogue.json", catalogue);
        app.documents.write("setting_random", "1");
    }

    // Launches anew on the same documents, so a test can change a file and call this again to see
    // its effect.
    void openList(const QString& subject = "基礎醫學", const Launch& launch = {})
    {
        app.launch(launch);
        app.tap(subject);
    }

    // A point at the height of a row. The tests use x = 3 for the colour at its edge, 250 for the
    // heart and note counters and 300 for the stars.
    QPointF onRow(const QString& label, double x) const
    {
        return {x, app.text(label).screenBounds().center().y()};
    }
    void openStarPanel(const QString& label) { app.tapAt(onRow(label, 300)); }
    // The choice is kept under category and subject joined without a separator. Row 0 is the
    // random one and the papers follow from 1, so 2 is the paper of 112.
    QJsonValue storedRow() const { return app.documents.table("select2.json")["Vellinor基礎醫學"]; }

    QStringList keysInPlay() const
    {
        QStringList keys;
        for (const auto& question : app.context().run.quizArray)
            keys << question.N;
        return keys;
    }

    static constexpr auto threeQuestions = R"([{"N": 1, "Q": "第1題", "A": "甲", "B": "乙", "R": "A"},
                                               {"N": 2, "Q": "第2題", "A": "甲", "B": "乙", "R": "A"},
                                               {"N": 3, "Q": "第3題", "A": "甲", "B": "乙", "R": "A"}])";
    static constexpr auto firstPaper = "113年第1次考古題";
    static constexpr auto secondPaper = "112年第1次考古題";
};

TEST_F(PaperListScreenTest, ARowHandsItsQuestionsLabelAndStarsToTheQuiz)
{
    app.documents.write("saveProgress.json", R"({"112_1_1_1": 4, "113_1_1_1": 5})");
    openList();
    // A question can have 5 stars, so a paper of 3 has 15 and all 20 papers have 300. The marks
    // give 5/15 = 33 %, 4/15 = 26 % and, for the random row, 9/300 = 3 %, each cut to a whole
    // number.
    EXPECT_THAT(app.texts(), IsSupersetOf({"3%", "33%", "26%"}));

    app.tap(secondPaper);
    const App& context = app.context();
    EXPECT_THAT(keysInPlay(), ElementsAre("112_1_1_1", "112_1_1_2", "112_1_1_3"));
    EXPECT_THAT(context.selection, FieldsAre("Vellinor", "基礎醫學", 1, "112年(一)", 2, "2.0"));
    EXPECT_EQ(context.run.gameoverStarCount, 4);
    EXPECT_EQ(context.run.gameoverStarCountAll, 15);
    EXPECT_EQ(storedRow(), 2);
}

TEST_F(PaperListScreenTest, ASubjectWithoutQuestionsSaysSoAndKeepsNoOtherSubjectsVersion)
{
    openList();
    // The first subject has set the version to 2.0, which must not linger when a subject without
    // one is opened.
    app.pressBack();
    app.tap("科目2");
    EXPECT_EQ(app.context().selection.cccVersion, "");
    // With no questions there are no stars to divide by, and the share has to read as 0.
    EXPECT_TRUE(app.shows("0%"));

    app.tap("隨機試題");
    EXPECT_EQ(app.alert(), "提示|沒有題目可以測驗|YES");
    EXPECT_EQ(app.scene(), "level1");
}

TEST_F(PaperListScreenTest, TheRowChosenLastIsHighlightedAndBroughtToThirdPlace)
{
    openList();
    // Unscrolled, the paper of 112 is third, behind the random row and the paper of 113.
    const QPointF thirdPlace = onRow(secondPaper, 3);
    // Nothing has been chosen yet, so the random row carries the highlight.
    const QColor highlight = app.colorAt(onRow("隨機試題", 3));
    ASSERT_NE(app.colorAt(thirdPlace), highlight);

    // Row 5 counts down from 113 as row 1, which makes it the paper of 109.
    app.documents.write("select2.json", R"({"Vellinor基礎醫學": 5})");
    openList();
    app.advance(10ms);
    EXPECT_NEAR(onRow("109年第1次考古題", 3).y(), thirdPlace.y(), 0.01);
    EXPECT_EQ(app.colorAt(thirdPlace), highlight);

    // Row 20 is the last paper. The list may end before that row can reach third place, so it only
    // has to be in view.
    app.documents.write("select2.json", R"({"Vellinor基礎醫學": 20})");
    openList();
    app.advance(10ms);
    EXPECT_TRUE(app.shows("94年第1次考古題"));

    // One past the last row: the stored choice matches nothing, and the list stays unscrolled.
    app.documents.write("select2.json", R"({"Vellinor基礎醫學": 21})");
    openList();
    app.advance(10ms);
    EXPECT_EQ(onRow(secondPaper, 3), thirdPlace);
}

TEST_F(PaperListScreenTest, AHeldCounterExplainsItselfAndADragFromItOpensNothing)
{
    app.documents.write("pastExam.json", R"({"112_1_1_1": 1})");
    app.documents.write("saveProgress.json", R"({"112_1_1_1": 4})");
    // The hints that each counter shows while held. The star counter adds the exact number, 4
    // stars out of 3 * 5.
    const std::pair<double, QStringList> counters[] = {{250, {"測驗加入愛心的題目"}},
                                                       {300, {"測驗未滿5顆星的題目", "4/15"}}};
    for (const auto& [x, hints] : counters) {
        openList();
        app.press(onRow(secondPaper, x));
        app.advance(500ms);
        EXPECT_THAT(app.texts(), IsSupersetOf(hints));

        // Letting go over another row must open neither that row nor a panel, and the hints must
        // go away.
        app.moveTo(onRow(firstPaper, x));
        app.release();
        app.advance(2s);
        EXPECT_THAT(app.texts(), Each(Not(AnyOfArray(hints.begin(), hints.end()))));
        app.tap(secondPaper);
        EXPECT_EQ(app.scene(), "quiz");
    }
}

TEST_F(PaperListScreenTest, AHeldCounterThatTheWheelScrollsAwayLeavesTheRowsAlive)
{
    app.documents.write("pastExam.json", R"({"112_1_1_1": 1})");
    openList();
    app.press(onRow(secondPaper, 250));
    app.turnWheel(5);
    app.release();
    // Makes sure that the held row has really left the view, without which the rest would prove
    // nothing.
    ASSERT_FALSE(app.shows(secondPaper));

    // Whatever row now lies at the centre must open; a touch still held by the vanished row would
    // block it.
    app.tapAt({100, centreY});
    EXPECT_EQ(app.scene(), "quiz");
}

TEST_F(PaperListScreenTest, TheHeartAndNotePanelsPlayOrResetTheMarksOfTheirRowAlone)
{
    const struct {
        const char* file;
        const char* resetLabel;
    } panels[] = {{"pastExam.json", "重置愛心數量"}, {"notebook.json", "重置筆記數量"}};
    for (const auto& panel : panels) {
        // Two marks belong to the paper of 112 and one to that of 113, so "x2" is found on one row
        // alone.
        app.documents.write(panel.file, R"({"112_1_1_1": 1, "112_1_1_3": 1, "113_1_1_1": 1})");
        openList();
        app.tap("x2");
        EXPECT_TRUE(app.shows("共 2 題"));
        app.tap("YES");
        EXPECT_THAT(keysInPlay(), ElementsAre("112_1_1_1", "112_1_1_3"));

        // Forgets the choice made by playing, so that the 2 checked below comes from the use of
        // the panel.
        app.documents.write("select2.json", "{}");
        openList();
        app.tap("x2");
        app.tap(panel.resetLabel);
        app.tap("NO");
        // Declining leaves all three marks in the file.
        EXPECT_THAT(app.documents.table(panel.file).toObject(), SizeIs(3));
        app.tap(panel.resetLabel);
        app.tap("YES");
        // The mark of the other paper survives the reset.
        EXPECT_EQ(app.documents.table(panel.file), json(R"({"113_1_1_1": 1})"));
        EXPECT_EQ(storedRow(), 2);
        EXPECT_FALSE(app.shows("x2"));
    }
}

TEST_F(PaperListScreenTest, RowsStayInertForAMomentAfterAPanelCloses)
{
    openList();
    const QPointF row = onRow(firstPaper, 50);
    openStarPanel(firstPaper);
    // The paper has no stars, so there is nothing to reset.
    EXPECT_FALSE(app.shows("重置星星數量"));
    // This tap falls beside the panel and closes it, though a row lies underneath.
    app.tapAt(row);
    EXPECT_FALSE(app.shows("依照星星數量測驗"));

    // Directly after closing, the same spot does nothing; 100 ms later it opens the paper. A quick
    // second tap therefore starts no quiz by accident.
    app.tapAt(row);
    EXPECT_EQ(app.scene(), "level1");
    app.advance(100ms);
    app.tapAt(row);
    EXPECT_EQ(app.scene(), "quiz");
}

TEST_F(PaperListScreenTest, ATouchOnTheStarPanelsHeaderOrExplanationClosesIt)
{
    // These texts belong to the panel but count as places to close it.
    for (const auto* text : {"依照星星數量測驗", "每題答對一次就會增加一顆星星(最高5顆)，答錯則會歸零。"}) {
        openList();
        openStarPanel(firstPaper);
        app.tap(text);
        EXPECT_FALSE(app.shows("依照星星數量測驗")) << text;
    }
}

TEST_F(PaperListScreenTest, TheStarPanelCountsPlaysAndResetsByStars)
{
    // The paper of 113 has questions with 5, 2 and 3 stars. None has 0, one each has 2, 3 or 5,
    // and two fall in the range from 0 to 4.
    app.documents.write("saveProgress.json",
                        R"({"113_1_1_1": 5, "113_1_1_2": 2, "113_1_1_3": 3, "112_1_1_1": 1})");
    openList();
    openStarPanel(firstPaper);
    EXPECT_THAT(app.texts(), IsSupersetOf({"0題", "1題", "2題"}));
    // A choice without questions does nothing: no alert comes, and the panel stays open for the
    // next tap.
    app.tap("測驗 0 顆星星的題目");
    EXPECT_EQ(app.alert(), "");
    app.tap("測驗 0 ~ 4 顆星星的題目");
    EXPECT_THAT(keysInPlay(), ElementsAre("113_1_1_2", "113_1_1_3"));

    openList();
    openStarPanel(firstPaper);
    app.tap("重置星星數量");
    app.tap("YES");
    // Only the stars of this row's paper go. The one star of 112 stays, and the summary for the
    // home screen is brought down to 1.
    EXPECT_EQ(app.documents.table("saveProgress.json"), json(R"({"112_1_1_1": 1})"));
    EXPECT_EQ(app.documents.table("1_starCount.json")["starCount"], 1);
}

TEST_F(PaperListScreenTest, ADownloadedBankIsMovedAndDeletedFromItsStarPanel)
{
    app.documents.write("select0", bankCategory);
    app.documents.write("downloadedList.json",
                        R"([{"code": "11111", "fileName": "甲卷"}, {"code": "22222", "fileName": "乙卷"}])");
    app.documents.write("downloadedQuiz_11111.json", threeQuestions);
    app.documents.write("downloadedQuiz_22222.json", threeQuestions);
    openList(downloadedBanksSubject);

    openStarPanel("乙卷");
    app.tap("試題置頂");
    app.tap("YES");
    EXPECT_LT(onRow("乙卷", 0).y(), onRow("甲卷", 0).y());

    // The bank is already at the top, and moving it again must still end by closing the panel.
    openStarPanel("乙卷");
    app.tap("試題置頂");
    app.tap("YES");
    EXPECT_FALSE(app.shows("依照星星數量測驗"));

    openStarPanel("乙卷");
    app.tap("刪除試題");
    app.tap("YES");
    EXPECT_THAT(app.texts(), AllOf(Contains("試題代碼 : 11111"), Not(Contains("乙卷"))));
}

// A step left half done whose rename cannot finish makes every later step fail.
TEST_F(PaperListScreenTest, AMoveOrDeletionOfADownloadedBankWhoseStepFailsSaysSoAndKeepsTheBank)
{
    app.documents.write("select0", bankCategory);
    const QByteArray list =
        R"([{"code": "11111", "fileName": "甲卷"}, {"code": "22222", "fileName": "乙卷"}])";
    app.documents.write("downloadedList.json", list);
    app.documents.write("downloadedQuiz_11111.json", threeQuestions);
    app.documents.write("downloadedQuiz_22222.json", threeQuestions);
    openList(downloadedBanksSubject);
    // The pending step names a file whose staged copy is still there, and that name is then made
    // impossible to write.
    app.documents.write("step.pending", "stuck");
    app.documents.write("stuck.staged", "x");
    app.documents.makeUnreadable("stuck");

    for (const char* action : {"試題置頂", "刪除試題"}) {
        SCOPED_TRACE(action);
        openStarPanel("乙卷");
        app.tap(action);
        app.tap("YES");
        EXPECT_TRUE(app.alert().contains("儲存失敗"));
        app.tap("OK");
        // Neither the stored list nor the bank's file nor the order on the screen may have
        // changed.
        EXPECT_EQ(app.documents.table("downloadedList.json"), json(list));
        EXPECT_TRUE(app.documents.contains("downloadedQuiz_22222.json"));
        EXPECT_LT(onRow("甲卷", 0).y(), onRow("乙卷", 0).y());
    }
}

TEST_F(PaperListScreenTest, OwnBanksHaveNeitherARandomRowNorStars)
{
    app.documents.write("select0", bankCategory);
    app.documents.write("myQuizList.json", R"([{"id": 7, "title": "我的卷"}])");
    app.documents.write("myQuiz_7.json", R"([{"N": "7_1", "Q": "題", "A": "甲", "B": "乙", "R": "A"}])");
    openList(ownBanksSubject);
    EXPECT_THAT(app.texts(), Each(Not(AnyOf("隨機試題", "0%"))));

    app.tap("我的卷");
    EXPECT_THAT(keysInPlay(), ElementsAre("7_1"));
    // Own banks count from 1 as well, although no random row stands before them.
    EXPECT_EQ(app.documents.table("select2.json"), json(R"({"自訂題庫我製作的試題": 1})"));
}

TEST_F(PaperListScreenTest, TheHistoryAndTheUnfinishedRunAreOfferedOnlyWhenThereAreAny)
{
    openList();
    EXPECT_FALSE(app.shows("繼 續 測 驗"));
    app.tapImage("images/statisticsIcon.png");
    EXPECT_TRUE(app.shows("目前沒有紀錄"));

    // Answering one question and leaving by a launch makes an unfinished run. 甲 is option A, the
    // right answer, which gives the count of 1 checked at the end.
    app.tap(secondPaper);
    app.tap("甲");
    // This file joins category and subject with an underscore, unlike select2.json.
    app.documents.write("statistics.json", R"({"Vellinor_基礎醫學": [{"n": "隨機試題", "r": 3, "w": 1}]})");
    openList();
    app.tapImage("images/statisticsIcon.png");
    EXPECT_EQ(app.scene(), "statistics");

    app.pressBack();
    app.tap("繼 續 測 驗");
    EXPECT_THAT(keysInPlay(), Contains("112_1_1_1"));
    EXPECT_EQ(app.context().run.rightNum, 1);
}

TEST_F(PaperListScreenTest, TheDesktopStartsInTheQuizThatItWasClosedOn)
{
    openList("基礎醫學", {.device = device::desktop});
    app.tap(secondPaper);
    // The second round checks that a start which resumed the quiz leaves the next one able to do
    // so too.
    for (int start = 0; start < 2; ++start) {
        app.restart();
        EXPECT_EQ(app.scene(), "quiz");
        EXPECT_THAT(keysInPlay(), Contains("112_1_1_1"));
    }

    // The row is taken as the last choice holds it, and that choice is not written again.
    app.documents.directory().remove("select2.json");
    app.restart();
    // Without a stored row the random one is taken.
    EXPECT_EQ(app.context().selection.select2, "隨機試題");
    EXPECT_FALSE(app.documents.contains("select2.json"));

    // Row 21 does not exist, so the quiz starts without questions, says so, and the way back leads
    // to the home screen.
    app.documents.write("select2.json", R"({"Vellinor基礎醫學": 21})");
    app.restart();
    EXPECT_EQ(app.alert(), "提示|沒有題目可以測驗|YES");
    app.tap("YES");
    app.tapImage("image/btnBack.png");
    EXPECT_EQ(app.scene(), "level0");
}

TEST_F(PaperListScreenTest, OnlyTheDesktopWarnsAboutTheDataAndShowsTheAnswerKey)
{
    // The second question has no answer, and its text refers to the question before it, which is
    // what the warning reports.
    app.edition.write("papers/113_1_1.json",
                      R"([{"N": 1, "Q": "題", "A": "甲", "R": "A"}, {"N": 2, "Q": "承上題"}])");
    openList();
    EXPECT_EQ(app.alert(), "");

    openList("基礎醫學", {.device = device::desktop});
    EXPECT_EQ(app.alert(), "113_1_1_2|題目有<承上題>|OK|不再顯示");
    app.tap("不再顯示");

    openList("基礎醫學", {.device = device::desktop});
    // On the desktop the row is found by the id of its paper instead of the year.
    openStarPanel("113_1_1");
    app.tap("顯示答案");
    // The key gives one full-width sign for each question: Ａ for the first and ＃ for the second,
    // which has no R.
    EXPECT_EQ(app.alert(), "113_1_1|Ａ  ＃|OK");
}

TEST_F(PaperListScreenTest, AWarningThatCannotBeSilencedSaysSoAndComesAgain)
{
    app.edition.write("papers/113_1_1.json",
                      R"([{"N": 1, "Q": "題", "A": "甲", "R": "A"}, {"N": 2, "Q": "承上題"}])");
    // The list of silenced warnings cannot be stored, so the choice does not last beyond this
    // launch.
    app.documents.makeUnreadable("dontShowProblem.json");
    openList("基礎醫學", {.device = device::desktop});
    app.tap("不再顯示");
    EXPECT_EQ(app.alert(), "提示|儲存失敗，請稍後再試。|OK");

    app.tap("OK");
    openList("基礎醫學", {.device = device::desktop});
    EXPECT_EQ(app.alert(), "113_1_1_2|題目有<承上題>|OK|不再顯示");
}

} // namespace
} // namespace vellinor
