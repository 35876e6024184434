// Every stored file is damaged in every way, and then every screen is opened.
#include "endurance/studentFixture.h"
#include "lib/libWebView.h"

#include <QDir>

namespace vellinor {
namespace {

using Spoiler = std::function<QByteArray(const QByteArray& sound)>;

// The spoiler gets the sound bytes of a file and returns those to store in their place.
struct Damage {
    const char* name;
    Spoiler spoil;
};

// GoogleTest finds this by its name and argument type, and PrintToStringParamName() makes the
// test's suffix of it. The names must therefore be unique and consist of letters, digits and
// underscores.
void PrintTo(const Damage& damage, std::ostream* out)
{
    *out << damage.name;
}

Spoiler becoming(const QByteArray& bytes)
{
    return [=](const QByteArray&) { return bytes; };
}

// Replaces the values at any depth that are picked, by themselves or by their place among their neighbours.
using Picker = bool (*)(const QJsonValue& value, int place);

// A picked entry is replaced whole, and one that is not picked is searched in turn. With numbers
// and -1, {"a": 1, "b": [2, "x"]} becomes {"a": -1, "b": [-1, "x"]}. The outermost value is never
// offered to the picker, and a plain value comes back as it is.
QJsonValue withReplaced(const QJsonValue& table, Picker picks, const QJsonValue& replacement)
{
    // The list or object is taken by value and changed through the references to its entries.
    // Places start at 0 again in each one, so oddPlaces turns [1, [2, 3], 4] into [1, null, 4].
    const auto replaceIn = [&](auto entries) {
        for (int place = 0; QJsonValueRef entry : entries)
            entry = picks(entry, place++) ? replacement : withReplaced(entry, picks, replacement);
        return QJsonValue(entries);
    };
    return table.isObject()  ? replaceIn(table.toObject())
           : table.isArray() ? replaceIn(table.toArray())
                             : table;
}

// A table stays well-formed, and a setting becomes the replacement.
Spoiler replacing(Picker picks, const QJsonValue& replacement)
{
    return [=](const QByteArray& sound) {
        const QJsonValue table = parseJson(sound);
        // A file that does not parse as a table, such as a plain setting, becomes the replacement
        // as text, whatever the picker looks for.
        return table.isNull() ? textOf(replacement).value_or("null").toUtf8()
                              : jsonBytes(withReplaced(table, picks, replacement));
    };
}

const Picker numbers = [](const QJsonValue& value, int) { return value.isDouble(); };
const Picker texts = [](const QJsonValue& value, int) { return value.isString(); };
const Picker oddPlaces = [](const QJsonValue&, int place) { return place % 2 == 1; };

// CutShort keeps the first half of the bytes, rounded down. OtherShape gives a file that starts
// with '[' an object, and any other file, plain settings included, a list.
const Damage damages[] = {
    {"Empty", becoming({})},
    {"CutShort", [](const QByteArray& sound) { return sound.left(sound.size() / 2); }},
    {"Binary", becoming(QByteArray::fromHex("00ff fe7b 2280 c328 0a00"))},
    {"DeeplyNested", becoming(QByteArray(100'000, '[') + QByteArray(100'000, ']'))},
    {"OtherShape",
     [](const QByteArray& sound) { return sound.startsWith('[') ? R"({"1": [1]})" : "[{}, 1]"; }},
    {"HugeNumbers", replacing(numbers, 1e308)},
    {"HugeNegativeNumbers", replacing(numbers, -1e308)},
    {"NegativeNumbers", replacing(numbers, -1)},
    {"TinyNumbers", replacing(numbers, 1e-300)},
    {"NanForNumbers", replacing(numbers, "nan")},
    {"NumbersForTexts", replacing(texts, 1e308)},
    {"TablesForTexts", replacing(texts, QJsonArray{QJsonObject()})},
    {"NullEntries", replacing(oddPlaces, QJsonValue::Null)},
};

struct TourFixture : StudentFixture {
    // The parts share one running app, so each meets what the earlier ones left behind. The
    // desktop part comes last because it launches the app again as another device.
    void tour()
    {
        app.launch();
        chooseCategory("Vellinor");
        tourPractice();
        tourBanks();
        tourSettings();
        tourTools();
        tourDesktop();
    }

    void tourPractice()
    {
        app.tap("基礎醫學");
        tapIfShown("繼 續 測 驗");
        // The tap above may lead into a run that was stored. That run is ended here so that the
        // steps below start from a new one.
        if (app.scene() == "quiz") {
            app.tap("上一題");
            finishRun();
        }
        open(scene::statistics);
        open(scene::level1);
        app.tap("隨機試題");
        if (app.alert() == "提示|沒有題目可以測驗|YES") { // a year range below zero keeps no paper
            dismissAlerts();
            return;
        }
        ASSERT_EQ(app.scene(), "quiz");
        webDictionary(app.context(), "bone");
        if (app.context().overlays.webGroup) // a stored choice that names no dictionary opens nothing
            app.pressBack();
        app.tap("甲");
        app.tapImage("lib/notebook/note00.png");
        app.pressBack();
        finishRun();
    }

    void finishRun()
    {
        app.tap("結束測驗");
        app.tap("YES");
        app.advance(3s);
        // The end of the run is expected within the three seconds that were advanced.
        EXPECT_EQ(app.scene(), "gameover");
    }

    void tourBanks()
    {
        // The subject must open its list even if the damage emptied it; the bank's title is tapped
        // only if it is still listed.
        for (const auto& [subject, title] :
             {std::pair(downloadedBanksSubject, "藥理"), {ownBanksSubject, "解剖"}}) {
            chooseCategory(bankCategory);
            app.tap(subject);
            EXPECT_EQ(app.scene(), "level1");
            tapIfShown(title);
        }
        open(scene::level1);
        if (app.showsImage("images/edit.png")) {
            app.tapImage("images/edit.png");
            tapIfShown("上傳試題");
        }
        // Set by hand, so that the two screens for adding questions open whatever the damage left
        // of the list of banks.
        app.context().bankDraft = {.addQuestionPath = 9};
        open(scene::addQuestion);
        open(scene::addQuestionFast);
        app.tap("說明");
    }

    void tourSettings()
    {
        for (const SceneId id : {scene::setting, scene::UI_setting1, scene::achievement, scene::backup})
            open(id);
        // The same screen is opened a second time, now with the star icons selected.
        app.context().UI_settingSelect = AppearanceKind::starIcon;
        open(scene::UI_setting1);
    }

    void tourTools()
    {
        app.context().selectCalorieData = 1;
        open(scene::calorie1);
        open(scene::calorie);
        app.tapImage("images/info.png");
        app.tap("每日消耗總熱量計算機");
        open(scene::cardGame);
        app.tap("簡單");
        if (app.showsImage("images/prize.png"))
            app.tapImage("images/prize.png");
    }

    // The authors' build reads files of its own, and may go straight to the quiz.
    void tourDesktop()
    {
        // Whatever the tour left in this setting, the next launch finds a sound value.
        app.context().settings.writeSetting("select0", "Vellinor");
        app.launch({.device = device::desktop});
        dismissAlerts();
        open(scene::level0);
        app.tap("基礎醫學");
        if (app.shows("113年第1次考古題")) { // not below a year range of less than nothing
            app.tap("113年第1次考古題");
            EXPECT_EQ(app.scene(), "quiz");
        }
    }

    // Goes to the screen directly, so a button that is missing because of the damage cannot keep
    // the tour from it.
    void open(SceneId id)
    {
        app.goTo(id);
        app.advance(0ms);
        EXPECT_EQ(app.scene(), id.name);
    }

    // A missing text is no failure, as damage may remove it. In either case replies are awaited,
    // alerts closed and an open question answered with NO, so that the next step finds nothing in
    // its way.
    void tapIfShown(const QString& text)
    {
        if (app.shows(text))
            app.tap(text);
        app.waitForReplies();
        dismissAlerts();
        if (app.shows("NO"))
            app.tap("NO");
    }

    void dismissAlerts()
    {
        // Taps the first button until no alert is left, since closing one may bring up another:
        // "提示|沒有題目可以測驗|YES" gives "YES".
        while (!app.alert().isEmpty())
            app.tap(app.alert().section('|', 2, 2));
    }
};

struct DamageTest : TourFixture, WithParamInterface<Damage> {
    // Files of one depth are damaged together; those of the others are sound, and lead the app to them.
    Contents damageFilesAt(int depth)
    {
        // Starts from sound documents each time, so the damage of an earlier depth does not add up
        // with this one. The lock file is damaged at every depth.
        resetDocuments();
        Contents damaged{{"vellinor.lock", GetParam().spoil("1234\nvellinor\n")}};
        for (const StoredFile& file : studentsFiles()) {
            if (file.depth == depth)
                damaged[file.name] = GetParam().spoil(file.content);
        }
        for (const auto& [name, bytes] : damaged)
            app.documents.write(name, bytes);
        return damaged;
    }

    void expectKeptIfItDoesNotLoad(const QString& name, const QByteArray& bytes) const
    {
        const Directory documents = app.documents.directory();
        // Applies to tables that no longer parse: their bytes must still be found, under the old
        // name or with ".corrupt" added. Empty files and tables that still parse may be
        // overwritten by the tour.
        if (name.endsWith(".json") && !bytes.isEmpty() && parseJson(bytes).isNull()) {
            EXPECT_TRUE(documents.read(name) == bytes || documents.read(name + ".corrupt") == bytes)
                << name.toStdString();
        }
    }
};

TEST_P(DamageTest, EveryScreenStillOpensAndNoDamagedTableIsThrownAway)
{
    // Runs the whole tour once for each depth from 0 to the largest in use: a largest depth of 2
    // means three tours.
    for (int depth = 0; depth <= std::ranges::max(studentsFiles(), {}, &StoredFile::depth).depth; ++depth) {
        SCOPED_TRACE("depth " + std::to_string(depth));
        const Contents damaged = damageFilesAt(depth);
        tour();
        for (const auto& [name, bytes] : damaged)
            expectKeptIfItDoesNotLoad(name, bytes);
    }
}

INSTANTIATE_TEST_SUITE_P(Stored, DamageTest, ValuesIn(damages), PrintToStringParamName());

using TourTest = TourFixture;

TEST_F(TourTest, TheAppKeepsNoFileThatTheStudentLacks)
{
    tour();
    // Closed before the listing, so that files added or removed on closing are counted too.
    app.close();
    QStringList names = QDir(app.documents.path()).entryList(QDir::Files);
    for (const StoredFile& file : studentsFiles())
        names.removeOne(file.name);
    // After the student's own files are taken off the list, star counts are all that may remain;
    // an empty list passes as well.
    EXPECT_THAT(names, Each(Truly([](const QString& name) { return name.endsWith("_starCount.json"); })));
}

} // namespace
} // namespace vellinor
