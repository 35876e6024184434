// The table files: JSON documents in the documents directory, loaded and saved whole by name.
// A file is parsed once and kept until it changes, so loading is cheap enough for every tap.
// A change can also be held: it reads back at once, and reaches the disk with the next saveHeld(), so
// that a tap can show what it changed before it waits for the disk.
#pragma once

#include "core/base/json.h"
#include "core/store/directory.h"

#include <array>
#include <map>

namespace vellinor {

struct TableFile {
    QString name;
    QJsonValue table;
};

class TableStore {
public:
    explicit TableStore(Directory documents);

    // The file's object or array; null when it is missing, emptied, damaged or unreadable.
    QJsonValue load(const QString& name) const;

    // Empty unless the file holds a table of that shape.
    QJsonObject loadObject(const QString& name) const { return load(name).toObject(); }
    QJsonArray loadArray(const QString& name) const { return load(name).toArray(); }

    // Writes through at once, unless the file holds just that already. Saving null empties the file.
    // Damaged content is first kept beside it as <name>.corrupt. False when nothing was saved.
    bool save(const QString& name, const QJsonValue& table);

    // One step: all are saved or none.
    bool saveTogether(const std::vector<TableFile>& files);

    // A later save of the same file replaces what is held of it.
    void hold(const std::vector<TableFile>& files);

    // What is held, together with `alongside`, other files of the directory, in one step. Nothing is
    // held afterwards, whether it worked or not. False when nothing was saved.
    bool saveHeld(const std::vector<FileContent>& alongside = {});

    const Directory& directory() const { return documents; }

private:
    struct Known {
        FileStamp stamp{};
        std::optional<QByteArray> bytes;
        QJsonValue table;
    };

    const Known& current(const QString& name) const;
    bool keepIfDamaged(const TableFile& replacement) const;
    bool saveInOneStep(const std::vector<TableFile>& files, std::vector<FileContent> changes);

    Directory documents;
    mutable std::map<QString, Known> known;
    std::map<QString, QJsonValue> held;
};

} // namespace vellinor
