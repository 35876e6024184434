// The table files: JSON documents in the documents directory, loaded and saved whole by name.
// A file is parsed once and kept until it changes, so loading is cheap enough for every tap.
// It also keeps the one queue of held changes, of its tables and of the settings: a held change reads back
// at once, and reaches the disk with all the others in the next saveHeld(), so that an event can show what
// it changed before it waits for the disk.
#pragma once

#include "core/base/json.h"
#include "core/store/directory.h"

#include <array>
#include <map>
#include <set>

namespace vellinor {

struct TableFile {
    QString name;
    QJsonValue table;
};

// A default that a first read stores is saved with the changes, but its failure alone goes unsaid.
enum class Held { change, firstRead };

class TableStore {
public:
    explicit TableStore(Directory documents);

    // The file's object or array; null when it is missing, emptied, damaged or unreadable.
    QJsonValue load(const QString& name) const;

    // Empty unless the file holds a table of that shape.
    QJsonObject loadObject(const QString& name) const { return load(name).toObject(); }
    QJsonArray loadArray(const QString& name) const { return load(name).toArray(); }

    // A step of its own, for what stands outside the app's events, such as a test: the app holds its
    // changes. Unless the file holds just that already, it is written at once. Saving null empties the
    // file. Damaged content is first kept beside it as <name>.corrupt. False when nothing was saved.
    // What is held of the file is dropped.
    bool save(const QString& name, const QJsonValue& table);

    // One step: all are saved or none.
    bool saveTogether(const std::vector<TableFile>& files);
    bool saveTexts(const std::vector<FileContent>& files);

    // A later save of the same file replaces what is held of it.
    void hold(const std::vector<TableFile>& files, Held kind = Held::change);

    // The same for a settings file, which holds text. A default stands back for a file that has come
    // meanwhile.
    void holdText(const QString& name, const QByteArray& bytes, Held kind = Held::change);
    std::optional<QByteArray> heldText(const QString& name) const;
    void dropHeldText(const QString& name);

    // A setting that was read while it was missing. The step at the end of the event stores "0" for it,
    // but the read holds nothing: it reads back no differently, and its failure goes unsaid.
    void noteMissingSetting(const QString& name) const { missingSettings.insert(name); }
    bool notesMissingSettings() const { return !missingSettings.empty(); }

    // The file goes once the step that saves the other changes has worked; until then it loads as null.
    void holdRemoval(const QString& name);

    bool holdsChanges() const { return !held.empty() || !heldTexts.empty() || !heldRemovals.empty(); }
    void dropHeld();

    // All that is held, in one step. Nothing is held afterwards: when the step fails, every held change
    // is dropped and the files read as they are stored. False when a change was not saved.
    bool saveHeld();

    const Directory& directory() const { return documents; }

    // Where damaged content of the file is kept: <name>.corrupt, or the first numbered one that is free or
    // holds those bytes already.
    QString damagedCopyName(const QString& name, const QByteArray& bytes) const;

private:
    struct Known {
        FileStamp stamp{};
        std::optional<QByteArray> bytes;
        QJsonValue table;
    };

    const Known& current(const QString& name) const;
    bool admits(const QString& name, Held kind);
    bool keepIfDamaged(const TableFile& replacement) const;
    void holdMissingSettings();
    std::vector<FileContent> takeHeldTexts();
    void removeHeldRemovals();
    bool saveInOneStep(const std::vector<TableFile>& files, std::vector<FileContent> changes);

    Directory documents;
    mutable std::map<QString, Known> known;
    std::map<QString, QJsonValue> held;
    std::map<QString, QByteArray> heldTexts;
    std::set<QString> heldDefaults;
    mutable std::set<QString> missingSettings;
    std::set<QString> heldRemovals;
};

} // namespace vellinor
