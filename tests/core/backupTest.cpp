/*
 * Tests the backup of the three files of marks: the id that names a bundle, the making of the
 * bundle and its restore. Changes are first held in `tables` and reach the documents with
 * saveHeld(), so a test saves before it looks at a file. makeUnreadable() brings about the
 * failures, which show either when a file is read or only at the save.
 */
#include "core/backup/backupBundle.h"
#include "core/backup/uuid10.h"
#include "core/questions/questionMarks.h"
#include "support/storeFixture.h"

#include <set>

namespace vellinor {
namespace {

struct BackupTest : StoreFixture {
    void givenMarks() const
    {
        documents.write(starsFile, R"({"q1":3})");
        documents.write(heartsFile, R"({"q2":1})");
        documents.write(notesFile, R"({"q3":"筆記"})");
    }

    QStringList marks() const
    {
        return {documents.text(starsFile), documents.text(heartsFile), documents.text(notesFile)};
    }
};

// A to N, P to Y and 1 to 9 are 14 + 10 + 9 = 33 symbols; O, Z and 0 are not among them. 500 ids
// hold 5000 symbols, so with an even draw each of the 33 turns up.
TEST_F(BackupTest, IdsMadeAtOnceDifferAndUseTheWholeAlphabet)
{
    std::set<QString> ids;
    std::set<QChar> symbols;
    for (int count = 0; count < 500; ++count) {
        const QString id = getUUID();
        ASSERT_THAT(id.toStdString(), MatchesRegex("[A-NP-Y1-9]{10}"));
        ids.insert(id);
        symbols.insert(id.begin(), id.end());
    }
    EXPECT_THAT(ids, SizeIs(500));
    EXPECT_THAT(symbols, SizeIs(33));
}

// For an unusable id such as "0", ownBackupId() makes another, and the save puts it in the old
// one's place. Eleven characters are too many here, though typedBackupId() takes the same text.
TEST_F(BackupTest, AStoredIdStaysUnlessItIsUnusable)
{
    const std::pair<const char*, bool> cases[] = {
        {"ABCDEFGH12", true},   {"AB1", true},    {"0", false},   {"", false},
        {"ABCDEFGH123", false}, {"../AB", false}, {"密碼", false}};
    for (const auto& [stored, stays] : cases) {
        documents.write("myUUID", stored);
        EXPECT_EQ(storedBackupId(settings).has_value(), stays) << stored;
        const QString id = ownBackupId(settings);
        EXPECT_EQ(id == stored, stays) << stored;
        ASSERT_TRUE(tables.saveHeld());
        EXPECT_EQ(documents.text("myUUID"), id);
    }
}

// The second call finds the id that the first left held, so both agree before any save.
TEST_F(BackupTest, ANewIdIsStoredOnlyByItsStep)
{
    const QString id = ownBackupId(settings);
    EXPECT_EQ(ownBackupId(settings), id);
    tables.dropHeld();
    EXPECT_EQ(storedBackupId(settings), std::nullopt);
}

// The last four texts have 9 or 10 characters, so they fail by a character and not by their
// length: a blank, a line end, a path and a full-width A.
TEST_F(BackupTest, ATypedIdIsNineToElevenLettersAndDigitsInEitherCase)
{
    EXPECT_EQ(typedBackupId("abcDEF0z9"), "ABCDEF0Z9");
    EXPECT_EQ(typedBackupId("ABCDEFGH123"), "ABCDEFGH123");
    for (const char* text :
         {"", "ABCDEFGH", "ABCDEFGH1234", "ABCDE FGHI", "ABCDEFGHI\n", "../ABCDEFG", "ＡBCDEFGHI"})
        EXPECT_EQ(typedBackupId(text), std::nullopt) << text;
}

// "[1]" is JSON but no object, and "{broken" is no JSON. Either is left out without failing the
// bundle, which is also held as a file of its own, ID.json.
TEST_F(BackupTest, TheBundleHoldsTheFilesThatLoadAsMarks)
{
    EXPECT_EQ(holdBackupBundle(tables, "ID").value().bytes, "{}");
    documents.write(starsFile, R"({"q1":3})");
    documents.write(heartsFile, "[1]");
    documents.write(notesFile, "{broken");
    const FileContent bundle = holdBackupBundle(tables, "ID").value();
    EXPECT_EQ(bundle.name, "ID.json");
    EXPECT_EQ(bundle.bytes, R"({"saveProgress.json":{"q1":3}})");
    ASSERT_TRUE(tables.saveHeld());
    EXPECT_EQ(documents.text("ID.json"), bundle.bytes);
}

// A bundle that cannot be written fails only at the save, while marks that cannot be read already
// stop its making.
TEST_F(BackupTest, ThereIsNoBundleWhenAFileCannotBeReadOrWritten)
{
    givenMarks();
    documents.makeUnreadable("BLOCKED.json");
    ASSERT_TRUE(holdBackupBundle(tables, "BLOCKED"));
    EXPECT_FALSE(tables.saveHeld());
    documents.makeUnreadable(notesFile);
    EXPECT_FALSE(holdBackupBundle(tables, "ID"));
}

// marks() lists stars, hearts, notes, and pastExam.json is the hearts file. Its content is written
// anew, so the blank after the colon is gone.
TEST_F(BackupTest, ARestoreEmptiesWhatTheBundleLacks)
{
    givenMarks();
    EXPECT_EQ(restoreBackupBundle(tables, R"({"pastExam.json": {"q9": 1}})"), RestoreOutcome::restored);
    ASSERT_TRUE(tables.saveHeld());
    EXPECT_THAT(marks(), ElementsAre("", R"({"q9":1})", ""));
    EXPECT_EQ(restoreBackupBundle(tables, "{}"), RestoreOutcome::restored);
    ASSERT_TRUE(tables.saveHeld());
    EXPECT_THAT(marks(), ElementsAre("", "", ""));
}

TEST_F(BackupTest, MembersBesideTheThreeFilesAreLeftAside)
{
    givenMarks();
    EXPECT_EQ(restoreBackupBundle(tables,
                                  R"({"pastExam.json": {"q9": 1}, "myUUID": "AB12", "settings": {"q1": 3}})"),
              RestoreOutcome::restored);
    ASSERT_TRUE(tables.saveHeld());
    EXPECT_THAT(marks(), ElementsAre("", R"({"q9":1})", ""));
}

// One bad member refuses the whole reply, even beside a good pastExam.json. An object with none of
// the three files but other members is refused too, whereas `{}` in the test above is a bundle
// without marks.
TEST_F(BackupTest, WhatIsNoBundleLeavesTheFilesUntouched)
{
    givenMarks();
    const QStringList before = marks();
    for (const char* reply :
         {"", "Not Found", "[]", R"({"notebook.json": []})", R"({"notebook.json": null})",
          R"({"pastExam.json": {}, "saveProgress.json": "busy", "myUUID": {}})", R"({"error": "busy"})"}) {
        EXPECT_EQ(restoreBackupBundle(tables, reply), RestoreOutcome::notABundle) << reply;
        EXPECT_EQ(marks(), before) << reply;
    }
}

// The restore itself succeeds, as it only holds the changes. The hearts file could be written on
// its own, yet keeps its old marks, since the files of one step land together.
TEST_F(BackupTest, ARestoreThatCannotSaveOneFileSavesNone)
{
    givenMarks();
    documents.makeUnreadable(starsFile);
    const QStringList before = marks();
    EXPECT_EQ(restoreBackupBundle(tables, R"({"pastExam.json": {"q9": 1}})"), RestoreOutcome::restored);
    EXPECT_FALSE(tables.saveHeld());
    EXPECT_EQ(marks(), before);
}

} // namespace
} // namespace vellinor
