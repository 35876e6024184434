/*
 * Exercises the platform layer beneath the app: painting, touches, timers, lists, text input and
 * dialogs. The fixture launches the app and lays a white sheet over it, on which a test places its
 * own widgets. Handlers append short strings to a shared event list, so one comparison at the end
 * checks both what happened and in which order. Time moves when a test advances it, which lets
 * timers, coasting and animations be checked at chosen moments.
 */
#include "app/appFixture.h"
#include "driver/cannedServer.h"
#include "platform/widgets/button.h"
#include "platform/widgets/pickerWheel.h"
#include "platform/widgets/tableView.h"

namespace vellinor {
namespace {

// Each test draws on a blank sheet that covers the app.
struct PlatformTest : AppFixture {
    void SetUp() override { start(); }

    // Can be called again within a test to relaunch with other options. The sheet pointer then
    // refers to the new sheet, so widgets have to be added anew.
    void start(const Launch& launch = {})
    {
        app.launch(launch);
        sheet = &platform().display.stage().add<Group>();
        // Swallows touches so that a tap beside a test's widgets does not reach the app below.
        // Colour checks also rely on its white.
        sheet->add<Rect>({.x = centreX, .y = centreY, .width = 320, .height = 480, .fill = white})
            .swallowTouches();
    }

    Platform& platform() const { return app.context().platform; }

    Action note(const QString& event)
    {
        // The text is captured by value because the handler runs long after the call that made it.
        return [this, event] { events << event; };
    }

    Button& addButton(Group& group, const QString& label, double y)
    {
        return group.add<Button>(
            {.label = label, .x = centreX, .y = y, .width = 100, .height = 40, .onRelease = note(label)});
    }

    // 100 rows of 40 are 4000 high, far more than the 480 of the screen. At offset 0 a touch at y
    // 300 falls on row 7, as 300 / 40 is 7.5.
    TableView& addList()
    {
        return sheet->add<TableView>({.rowCount = 100,
                                      .rowHeight = 40,
                                      .drawRow =
                                          [](Group& row, int index) {
                                              row.add<Text>(
                                                  {.text = QString("row %1").arg(index), .x = 99, .y = 20});
                                          },
                                      .onRowTap = [this](int index) { events << QString::number(index); }});
    }

    Group* sheet = nullptr;
    QStringList events;
};

// Each is an event of its own, at whose end what it held is saved, with no later input to wait for.
TEST_F(PlatformTest, WhatATimerADialogOrAReplyHoldsIsSavedWhenItEnds)
{
    CannedServer server;
    server.reply = {200, "{}"};
    const auto holdProbe = [this](int value) { app.context().settings.hold("probe", value); };
    const std::pair<const char*, Action> events[] = {
        {"a timer",
         [&] {
             sheet->after(1s, [&] { holdProbe(1); });
             app.advance(1s);
         }},
        {"a dialog",
         [&] {
             platform().dialogs.showAlert({"提示", "通知", {"OK"}, [&](int) { holdProbe(2); }});
             app.tap("OK");
         }},
        {"a reply",
         [&] {
             platform().http.send({.url = server.url()}, [&](const HttpReply&) { holdProbe(3); });
             app.waitForReplies();
         }},
    };
    // Each event holds a different value, 1 to 3, so a value saved by the event before cannot pass
    // for this one.
    for (int value = 1; const auto& [what, event] : events) {
        event();
        EXPECT_EQ(app.documents.text("probe"), QString::number(value++)) << what;
        EXPECT_FALSE(app.context().tables.holdsChanges()) << what;
    }
}

// The window keeps what it showed where nothing changed, so it must repaint all that did: what moves into
// sight and out of it, and changes far apart, whose pieces can be painted in passes of their own.
TEST_F(PlatformTest, AfterEachFrameTheWindowShowsWhatAFullRepaintDraws)
{
    auto& inSight = sheet->add<Group>();
    // An alpha of 0 hides the whole group, so a page inside it is out of sight though it still
    // exists.
    auto& aside = sheet->add<Group>({.alpha = 0});
    auto& page = aside.add<Group>();
    page.add<Rect>({.x = centreX, .y = 200, .width = 200, .height = 150, .fill = black});
    page.add<Text>({.text = "第一頁", .x = centreX, .y = 320});
    auto& top = inSight.add<Rect>({.x = 80, .y = 40, .width = 100, .height = 60, .fill = black});
    auto& bottom = inSight.add<Rect>({.x = 240, .y = 440, .width = 100, .height = 60, .fill = black});
    auto& corner = inSight.add<Text>({.text = "1/10", .x = 290, .y = 10});
    const std::pair<const char*, Action> changes[] = {
        {"a page moved into sight", [&] { page.moveInto(inSight); }},
        {"a page moved out of sight", [&] { page.moveInto(aside); }},
        {"changes far apart",
         [&] {
             top.setFill(rgb(1, 0, 0));
             bottom.setFill(rgb(0, 0, 1));
             corner.setText("2/10");
         }},
        {"a page moved into sight beside other changes",
         [&] {
             page.moveInto(inSight);
             top.setFill(black);
             corner.setText("3/10");
         }},
    };
    // Paints the starting picture first, so that each later frame has to repaint just what its
    // change touched.
    app.advance(0ms);
    for (const auto& [what, change] : changes) {
        change();
        app.advance(0ms);
        EXPECT_TRUE(app.shownPixels() == app.repaintedPixels()) << what;
    }
}

TEST_F(PlatformTest, ATouchGoesToTheFrontmostObjectThatIsNotHidden)
{
    auto& back = addButton(*sheet, "back", 100);
    auto& front = addButton(*sheet, "front", 100);
    // An alpha of 0.01 can hardly be seen but still takes the touch. At exactly 0 it passes to the
    // button behind.
    for (const double alpha : {1.0, 0.01, 0.0}) {
        front.setAlpha(alpha);
        app.tapAt({centreX, 100});
    }
    front.setAlpha(1);
    back.toFront();
    app.tapAt({centreX, 100});
    // A press that is released 100 below the button does not count as a tap, so four events are
    // expected and not five.
    app.drag({centreX, 100}, {centreX, 200});

    EXPECT_THAT(events, ElementsAre("front", "front", "back", "back"));
}

TEST_F(PlatformTest, WhatIsRemovedByItsOwnHandlerTakesItsTimersAndHandlesAlong)
{
    auto& group = sheet->add<Group>();
    const Handle button =
        group.add<Button>({.label = "go", .x = 50, .y = 50, .width = 50, .height = 50, .onRelease = [&] {
                               // The group goes while its button's handler is still running. A
                               // timer set on the group after that must not fire either.
                               group.remove();
                               group.after(1ms, note("late timer"));
                           }});
    button->every(10ms, endlessly, note("timer"));
    button->animate({.x = 55, .time = 100ms, .onComplete = note("animation")});
    // The timer has fired at 10 and 20 ms, and the animation would end at 100 ms. Neither may add
    // an event after the tap.
    app.advance(25ms);
    app.tap("go");
    app.advance(1s);

    EXPECT_FALSE(button);
    EXPECT_THAT(events, ElementsAre("timer", "timer"));
}

TEST_F(PlatformTest, ADragThatBeginsOnARowScrollsTheListInsteadOfTappingIt)
{
    const auto& list = addList();
    // This moves 30 sideways but only 8 upwards, which does not scroll. It still counts as a tap
    // on row 7.
    app.drag({centreX, 300}, {centreX + 30, 292});
    EXPECT_EQ(list.offset(), 0);
    app.drag({centreX, 400}, {centreX, 200});

    // The finger moves 200 and the list 180, since about the first 20 go into telling a drag from
    // a tap.
    EXPECT_NEAR(list.offset(), -180, 1);
    EXPECT_THAT(events, ElementsAre("7"));
    EXPECT_FALSE(app.shows("row 0"));
    EXPECT_FALSE(app.shows("row 99"));
    // The row lies far below the screen here, so the tap by its text also depends on the list
    // being brought to it.
    app.tap("row 99");
    EXPECT_EQ(events.last(), "99");
}

TEST_F(PlatformTest, AFlickCoastsUntilATapStopsItAndBouncesAtTheEnd)
{
    const auto& list = addList();
    app.flick({centreX, 400}, {centreX, 200});
    app.advance(200ms);
    // This touch stops the coasting and must not tap the row it lands on, hence the empty event
    // list below.
    app.tapAt({centreX, 200});
    const double stoppedAt = list.offset();
    app.advance(2s);
    // The finger moved 200, so an offset beyond -400 shows that the list ran on after the release.
    EXPECT_LT(stoppedAt, -400);
    EXPECT_EQ(list.offset(), stoppedAt);
    EXPECT_THAT(events, IsEmpty());

    app.flick({centreX, 100}, {centreX, 400});
    double furthest = list.offset();
    // The overshoot past the top is brief, so the offset is sampled at each of 100 frames, 1.6
    // seconds in all. It has to go above 0 and then return to exactly 0.
    for (int frame = 0; frame < 100; ++frame, app.advance(16ms))
        furthest = std::max(furthest, list.offset());
    EXPECT_GT(furthest, 5);
    EXPECT_EQ(list.offset(), 0);
}

TEST_F(PlatformTest, ThePickerWheelComesToRestOnAValue)
{
    const auto& wheel =
        sheet->add<PickerWheel>({.values = {"a", "b", "c", "d", "e"}, .selected = 1, .top = 300});
    EXPECT_EQ(wheel.value(), "b");
    app.drag({centreX, 420}, {centreX, 335});
    app.advance(1s);
    EXPECT_EQ(wheel.value(), "d");
    // The narrow tolerance shows that the wheel settles on the value's own place and not wherever
    // the drag ended.
    EXPECT_NEAR(app.text("d").screenBounds().center().y(), 380, 0.01);
    app.turnWheel(1, {centreX, 380});
    EXPECT_EQ(wheel.value(), "e");
}

TEST_F(PlatformTest, TextWrapsAndKeepsItsShapeOnATallScreen)
{
    const auto& line = sheet->add<Text>({.text = "一二三四", .size = 14.08});
    const auto& block = sheet->add<Text>({.text = "一二三四五六七\n八", .wrapWidth = 50, .size = 10});

    // Each of the four characters is as wide as the font size, 56.32 together. A size rounded to
    // 14 would give 56 and fail.
    EXPECT_NEAR(line.width(), 4 * 14.08, 0.05);
    // Five characters of size 10 fit into 50, so the lines are 五 characters, two, and one after
    // the break: three lines of 13. On a screen of 390 by 844 a vertical unit is longer than a
    // horizontal one, so 39 shrinks to about 27.03 units and the glyphs are not stretched.
    EXPECT_NEAR(block.height(), 3 * 13 * (480.0 / 844) / (320.0 / 390), 0.01);
    // A trailing space counts towards the measured width.
    EXPECT_GT(Text::measure("word ", 10), Text::measure("word", 10));
}

TEST_F(PlatformTest, APictureCanBeTintedAndMadeGrey)
{
    sheet->add<Image>(
        {.name = "lib/alert/alertRect.png", .x = 100, .y = 100, .width = 100, .tint = QColor(200, 50, 0)});
    sheet->add<Image>({.name = "images/star1.png", .x = 100, .y = 200, .width = 100, .greyscale = true});

    EXPECT_EQ(app.colorAt({100, 100}), QColor(200, 50, 0));
    EXPECT_EQ(app.colorAt({100, 200}).saturation(), 0);
    // White has no saturation either, so this rules out that the picture was not drawn at all.
    EXPECT_NE(app.colorAt({100, 200}), white);
}

TEST_F(PlatformTest, ATextBoxTakesComposedTextAndFollowsItsGroup)
{
    auto& group = sheet->add<Group>();
    group.add<Rect>({.x = centreX, .y = centreY, .width = 320, .height = 480, .fill = black});
    auto& box = group.add<TextInput>({.kind = TextInput::Kind::box,
                                      .x = centreX,
                                      .y = 300,
                                      .width = 200,
                                      .height = 80,
                                      .onBegin = note("begin"),
                                      .onChange = note("change"),
                                      .onEnd = note("end")});
    box.setText("a");
    app.tap(box);
    app.compose("ㄍㄨˇ");
    // The committed character replaces the composed syllable, which must leave no trace in the
    // text.
    app.commit("骨");
    app.type("\nb");
    EXPECT_EQ(box.text(), "a骨\nb");

    // The box moves from 300 to 200 and the black backdrop then covers -100 to 380. White at 200
    // and black at 300 show that the box left its old place.
    group.setY(-100);
    EXPECT_EQ(app.colorAt({centreX, 200}), white);
    EXPECT_EQ(app.colorAt({centreX, 300}), black);
    platform().display.dropKeyboard();
    // Typing reports several changes, so just the order in which the kinds of event first occur is
    // compared.
    events.removeDuplicates();
    EXPECT_THAT(events, ElementsAre("begin", "change", "end"));
}

// Each input method is asked, in its own way, to commit what it still composes before a button reads the
// field, and a tap in the text ends the composition there. Either takes the text once.
TEST_F(PlatformTest, WhatAnInputMethodComposesIsTakenOnceBeforeAButtonReadsIt)
{
    for (const InputMethod method : {InputMethod::commitDoesNothing, InputMethod::resetCommitsAgain}) {
        for (const TextInput::Kind kind : {TextInput::Kind::line, TextInput::Kind::box}) {
            for (const bool tapsTheTextFirst : {false, true}) {
                // Every combination gets a fresh launch, eight in all, so no composition is
                // carried over.
                start({.inputMethod = method});
                auto& field = sheet->add<TextInput>(
                    {.kind = kind, .text = "a", .x = centreX, .y = 300, .width = 200, .height = 80});
                QStringList read;
                sheet->add<Button>(
                    {.label = "read", .x = centreX, .y = 100, .width = 100, .height = 40, .onRelease = [&] {
                         read << field.text();
                     }});
                app.tap(field);
                app.compose("中我");
                if (tapsTheTextFirst) {
                    app.tap(field);
                    EXPECT_TRUE(app.hasKeyboard());
                }
                app.tap("read");
                // Gives a late second commit the chance to arrive. If it were taken, the field
                // would hold "a中我中我".
                app.advance(0ms);
                EXPECT_THAT(read, ElementsAre("a中我")) << int(method) << int(kind) << tapsTheTextFirst;
                EXPECT_EQ(field.text(), "a中我");
            }
        }
    }
}

TEST_F(PlatformTest, AlertsQueueAndLikeTheIndicatorKeepTouchesFromTheApp)
{
    addButton(*sheet, "below", 40);
    const auto noteIndex = [this](int index) { events << QString::number(index); };
    platform().dialogs.showAlert({"一", "<b>問題</b>", {"NO", "YES"}, noteIndex});
    platform().dialogs.showAlert({"二", "通知", {"OK"}, noteIndex});
    platform().dialogs.setActivityIndicator(true);

    app.tap("below");
    // Return does not choose between two buttons, so the first alert stays open. On the second,
    // with OK alone, it reports index 0.
    app.pressKey(Qt::Key_Return);
    // The message is shown as typed, with its tags, and not read as markup.
    EXPECT_TRUE(app.shows("<b>問題</b>"));
    app.tap("YES");
    app.pressKey(Qt::Key_Return);
    // Both alerts are gone, so it is the indicator that blocks this tap. It did not keep the
    // alerts from being answered.
    app.tap("below");
    platform().dialogs.setActivityIndicator(false);
    app.tap("below");

    EXPECT_THAT(events, ElementsAre("1", "0", "below"));
}

} // namespace
} // namespace vellinor
