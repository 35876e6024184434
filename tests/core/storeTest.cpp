#include "core/base/text.h"
#include "support/storeFixture.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonDocument>

#include <cmath>
#include <csignal>
#include <sys/resource.h>

namespace vellinor {
namespace {

using StoreTest = StoreFixture;

// While it lives, no file can grow beyond that many bytes.
class FullDisk {
public:
    explicit FullDisk(rlim_t bytes)
    {
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &before);
        const rlimit limit{bytes, before.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FullDisk() { setrlimit(RLIMIT_FSIZE, &before); }

private:
    rlimit before{};
};

TEST_F(StoreTest, AMissingSettingIsCreatedAsZeroWithTheHeldChangesAndAnEmptyOneStaysEmpty)
{
    documents.write("empty", "");
    EXPECT_EQ(settings.readSetting("missing"), "0");
    EXPECT_FALSE(documents.contains("missing"));
    ASSERT_TRUE(tables.saveHeld());
    EXPECT_EQ(documents.text("missing"), "0");
    EXPECT_EQ(settings.readSetting("empty"), "");
}

TEST_F(StoreTest, NumbersAreStoredInTheirShortForm)
{
    const std::pair<double, const char*> cases[] = {
        {0.95, "0.95"},   {0, "0"},       {16.5 - 0.8 - 0.8 - 0.8, "14.1"}, {1766771229, "1766771229"},
        {-12.5, "-12.5"}, {1e14, "1e+14"}};
    for (const auto& [number, text] : cases) {
        settings.writeSetting("key", number);
        EXPECT_EQ(documents.text("key"), text);
    }
}

TEST_F(StoreTest, ASettingThatIsNoNumberCountsAsZero)
{
    for (const char* bytes : {"", "nan", "inf", "1e999", "12abc", "\xff\xfe"}) {
        documents.write("key", bytes);
        EXPECT_EQ(settings.readNumber("key"), 0) << bytes;
    }
}

TEST_F(StoreTest, ADamagedCounterReadsAsZeroAndIsKeptWhenItIsReplaced)
{
    const std::pair<QByteArray, double> cases[] = {{"1e308", 0}, {"-1e308", 0},
                                                   {"abc", 0},   {QByteArray(20, '9'), 0},
                                                   {"-1", 0},    {"9007199254740992", 9007199254740992},
                                                   {"42", 42}};
    for (const auto& [stored, count] : cases) {
        for (const QString& name : QDir(documents.path()).entryList(QDir::Files))
            QFile::remove(documents.path(name));
        documents.write("sumAllNum", stored);
        EXPECT_EQ(settings.readNumber("sumAllNum"), count) << stored.constData();
        settings.hold("sumAllNum", count + 1);
        ASSERT_TRUE(tables.saveHeld());
        EXPECT_EQ(documents.text("sumAllNum"), numberText(count + 1));
        EXPECT_EQ(documents.directory().read("sumAllNum.corrupt"),
                  count == 0 ? std::optional(stored) : std::nullopt)
            << stored.constData();
    }
    documents.write("rewardStarNum1", "abc");
    ASSERT_TRUE(settings.writeSetting("rewardStarNum1", 2));
    EXPECT_EQ(documents.text("rewardStarNum1.corrupt"), "abc");
}

TEST_F(StoreTest, ATrailingCommaIsAcceptedOutsideStringsOnly)
{
    documents.write("list.json", R"(["a\",]", [1, ] , ])");
    EXPECT_EQ(tables.load("list.json"), json(R"(["a\",]", [1]])"));
}

TEST_F(StoreTest, ALoadSeesAChangeFromOutsideAndAnEmptiedFileLoadsAsNothing)
{
    tables.save("t.json", json("[1]"));
    documents.write("t.json", "[2]");
    EXPECT_EQ(tables.load("t.json"), json("[2]"));

    tables.save("t.json", {});
    EXPECT_TRUE(TableStore(documents.directory()).load("t.json").isNull());
    tables.save("t.json", json("[3]"));
    EXPECT_FALSE(documents.contains("t.json.corrupt"));
}

TEST_F(StoreTest, DamagedContentIsKeptBeforeItIsReplaced)
{
    const std::pair<QByteArray, const char*> cases[] = {{R"({"a": 1)", "t.json.corrupt"},
                                                        {"[1]", "t.json.corrupt2"},
                                                        {QByteArray(100'000, '['), "t.json.corrupt3"},
                                                        {"{\"\xff\": 1}", "t.json.corrupt4"}};
    for (const auto& [damaged, copy] : cases) {
        documents.write("t.json", damaged);
        EXPECT_TRUE(tables.loadObject("t.json").isEmpty());
        EXPECT_TRUE(tables.save("t.json", json(R"({"b": 2})")));
        EXPECT_EQ(documents.directory().read(copy), damaged);
    }
}

TEST_F(StoreTest, AnUnreadableFileIsNeverReplacedNorIsItsCompanion)
{
    documents.makeUnreadable("locked");
    EXPECT_EQ(settings.readSetting("locked"), "0");
    EXPECT_FALSE(settings.writeSetting("locked", 1));
    EXPECT_FALSE(tables.saveTogether({{"other.json", json("[1]")}, {"locked", json("[1]")}}));
    EXPECT_FALSE(documents.contains("other.json"));
}

TEST_F(StoreTest, AFullDiskLeavesTheOldContentOfEveryFileOfAStep)
{
    tables.saveTogether({{"a.json", json("[1]")}, {"b.json", json("[1]")}});
    const QJsonArray large{QString(100, 'x')};
    {
        const FullDisk full(50);
        EXPECT_FALSE(tables.save("a.json", large));
        EXPECT_FALSE(tables.saveTogether({{"a.json", json("[2]")}, {"b.json", large}}));
    }
    EXPECT_EQ(tables.load("a.json"), json("[1]"));
    EXPECT_EQ(documents.table("b.json"), json("[1]"));
    EXPECT_THAT(QDir(documents.path()).entryList(QDir::Files), ElementsAre("a.json", "b.json"));
}

TEST_F(StoreTest, AHeldChangeReadsBackAtOnceAndReachesTheDiskWithTheNextHeldStepOnly)
{
    tables.hold({{"a.json", json("[1]")}, {"b.json", json("[1]")}});
    tables.save("c.json", json("[1]"));
    EXPECT_EQ(tables.load("a.json"), json("[1]"));
    EXPECT_FALSE(documents.contains("a.json"));

    tables.save("b.json", json("[2]"));
    settings.hold("count", 5);
    EXPECT_EQ(settings.readSetting("count"), "5");
    ASSERT_TRUE(tables.saveHeld());
    EXPECT_EQ(documents.table("a.json"), json("[1]"));
    EXPECT_EQ(documents.table("b.json"), json("[2]"));
    EXPECT_EQ(documents.text("count"), "5");

    tables.hold({{"a.json", json("[3]")}});
    settings.hold("count", 6);
    {
        const FullDisk full(1);
        EXPECT_FALSE(tables.saveHeld());
    }
    EXPECT_EQ(tables.load("a.json"), json("[1]"));
    EXPECT_EQ(settings.readSetting("count"), "5");
    EXPECT_THAT(QDir(documents.path()).entryList(QDir::Files),
                ElementsAre("a.json", "b.json", "c.json", "count"));
}

TEST_F(StoreTest, AWriteThroughReplacesWhatIsHeldAndAFirstReadsDefaultFailsUnsaid)
{
    settings.hold("count", 7);
    settings.writeSetting("count", 8);
    ASSERT_TRUE(tables.saveHeld());
    EXPECT_EQ(documents.text("count"), "8");

    const FullDisk full(0);
    settings.readSetting("fresh");
    EXPECT_TRUE(tables.saveHeld());
    settings.readSetting("fresh");
    settings.hold("count", 9);
    EXPECT_FALSE(tables.saveHeld());
    EXPECT_FALSE(tables.holdsChanges());
    EXPECT_FALSE(documents.contains("fresh"));
    EXPECT_EQ(settings.readSetting("count"), "8");
}

TEST_F(StoreTest, AReplacedFileKeepsItsPermissionsAndALinkKeepsPointingAtIt)
{
    documents.write("own", "1");
    QFile::setPermissions(documents.path("own"), QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup);
    QFile::link(documents.path("own"), documents.path("link"));
    ASSERT_TRUE(documents.directory().replace("link", "2"));
    EXPECT_EQ(documents.text("own"), "2");
    EXPECT_TRUE(QFileInfo(documents.path("link")).isSymLink());
    EXPECT_EQ(QFile::permissions(documents.path("own")),
              QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser | QFile::ReadGroup);
    EXPECT_THAT(QDir(documents.path()).entryList(QDir::Files), ElementsAre("link", "own"));
}

TEST_F(StoreTest, AnInterruptedStepIsFinishedOnlyOnceItsMarkerStands)
{
    documents.write("a.json", "[2]");
    documents.write("b.json", "[1]");
    documents.write("b.json.staged", "[2]");
    documents.directory().finishInterruptedStep();
    EXPECT_EQ(documents.text("b.json"), "[1]");

    documents.write("step.pending", "a.json\nb.json");
    documents.directory().finishInterruptedStep();
    EXPECT_EQ(documents.text("a.json"), "[2]");
    EXPECT_EQ(documents.text("b.json"), "[2]");
    EXPECT_FALSE(documents.contains("step.pending"));
}

TEST_F(StoreTest, AStartRemovesTheCopiesThatAKillLeftUnderAPassingNameAndNothingElse)
{
    const QStringList kept = {"a.json",      "a.json.corrupt", "sumAllNum",
                              "a.tmp-.json", "a.json.tmp-",    "a.json.tmp-toolong1"};
    const QStringList litter = {"a.json.tmp-1m36qir", "step.pending.tmp-Ab3dE9", "a.json.staged.tmp-z"};
    for (const QString& name : kept + litter)
        documents.write(name, "{}");
    ASSERT_TRUE(documents.directory().recoverFromInterruption());
    EXPECT_THAT(QDir(documents.path()).entryList(QDir::Files), UnorderedElementsAreArray(kept));
}

#ifndef NDEBUG
// The store is the one owner of the writes: only its step may change the documents.
TEST_F(StoreTest, TheStoresDirectoryIsWrittenOnlyInItsStep)
{
    EXPECT_DEATH(tables.directory().replace("probe", "1"), "outside the step");
    EXPECT_DEATH(tables.directory().remove("probe"), "outside the step");
    settings.hold("probe", 1);
    EXPECT_TRUE(tables.saveHeld());
}
#endif

TEST_F(StoreTest, NoNameLeadsOutOfTheDirectory)
{
    documents.write("secret", "1");
    documents.write("inner/x/file", "1");
    const Directory inner(documents.path("inner"));
    for (const QString& name : {QString("../secret"), QString("x/../../secret"), documents.path("secret")}) {
        EXPECT_EQ(inner.read(name), std::nullopt);
        EXPECT_FALSE(inner.replace(name, "2"));
    }
    EXPECT_EQ(documents.text("secret"), "1");
}

// Stored files are compared byte for byte, so a table is spelt exactly as Qt spells it.
TEST(JsonTest, TablesAreSpeltAsQtSpellsThem)
{
    const QJsonArray values{5e15,
                            0.1,
                            -0.0,
                            1e300,
                            100.0,
                            1e20,
                            123456789012345678LL,
                            -7,
                            2.5e-7,
                            std::nan(""),
                            true,
                            false,
                            QJsonValue(),
                            QJsonObject{{"k", QJsonArray{}}},
                            QJsonObject{},
                            "a\"b\\c\n\t\b\f\r\x01\x1f\x7f/",
                            "é（膜）ߟ😀z",
                            QString(QChar(0xD800)) + "x"};
    const QByteArray parsed = "[5e15, 1.0, 2.50, -0, 9007199254740993, 18446744073709551616, \"\\u0000\"]";
    for (const QJsonValue& table :
         {QJsonValue(values), parseJson(parsed), QJsonValue(QJsonObject{{"b", values}, {"a", 1}})}) {
        const QJsonDocument document =
            table.isObject() ? QJsonDocument(table.toObject()) : QJsonDocument(table.toArray());
        EXPECT_EQ(jsonBytes(table), document.toJson(QJsonDocument::Compact));
    }
}

TEST(TextTest, UrlEncodeLeavesOnlyLettersAndDigits)
{
    EXPECT_EQ(urlEncode("ice cream+é-_.~%\n9"), "ice+cream%2B%C3%A9%2D%5F%2E%7E%25%0D%0A9");
}

} // namespace
} // namespace vellinor
