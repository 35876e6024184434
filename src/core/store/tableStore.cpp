/*
 * Keeps JSON tables and plain texts in one directory, caches the parsed tables and queues changes
 * until they are saved together. Held values wait under their file names, with a separate mark on
 * those that are only defaults. saveHeld() empties the queues, has saveInOneStep() write what
 * differs from the disk, and carries out held removals only after that has succeeded. A cached
 * table is used while the stamp of its file stays the same.
 */
#include "core/store/tableStore.h"

namespace vellinor {

TableStore::TableStore(Directory documents) : documents(std::move(documents))
{
    // The parameter of the same name has been moved from, so this must be the member. Copies of
    // the directory taken from here on share its step count.
    this->documents.keepWritesToSteps();
}

QJsonValue TableStore::load(const QString& name) const
{
    if (heldRemovals.contains(name))
        return {};
    const auto change = held.find(name);
    return change != held.end() ? change->second : current(name).table;
}

bool TableStore::save(const QString& name, const QJsonValue& table)
{
    return saveTogether({{name, table}});
}

bool TableStore::saveTogether(const std::vector<TableFile>& files)
{
    // What was held for these names is dropped first, or the next saveHeld() would put the older
    // value over this one.
    for (const auto& file : files) {
        held.erase(file.name);
        heldDefaults.erase(file.name);
    }
    return saveInOneStep(files, {});
}

bool TableStore::saveTexts(const std::vector<FileContent>& files)
{
    std::vector<FileContent> changes;
    for (const auto& file : files) {
        dropHeldText(file.name);
        if (documents.read(file.name) != file.bytes)
            changes.push_back(file);
    }
    return saveInOneStep({}, std::move(changes));
}

void TableStore::holdRemoval(const QString& name)
{
    held.erase(name);
    heldRemovals.insert(name);
}

void TableStore::hold(const std::vector<TableFile>& files, Held kind)
{
    for (const auto& file : files) {
        heldRemovals.erase(file.name);
        // Anything but an object or array is held as null.
        if (admits(file.name, kind))
            held[file.name] = file.table.isObject() || file.table.isArray() ? file.table : QJsonValue();
    }
}

void TableStore::holdText(const QString& name, const QByteArray& bytes, Held kind)
{
    if (admits(name, kind))
        heldTexts[name] = bytes;
}

// Notes the kind of what is to be held. False for a default of a file that holds a change already.
bool TableStore::admits(const QString& name, Held kind)
{
    // Worked out before the marks change below. A default may replace a default but not a change,
    // while a change replaces either and lifts the mark.
    const bool holdsChange =
        (held.contains(name) || heldTexts.contains(name)) && !heldDefaults.contains(name);
    if (kind == Held::change)
        heldDefaults.erase(name);
    else if (!holdsChange)
        heldDefaults.insert(name);
    return kind == Held::change || !holdsChange;
}

std::optional<QByteArray> TableStore::heldText(const QString& name) const
{
    const auto change = heldTexts.find(name);
    // A held default gives way as soon as the file exists, so that it cannot hide the stored
    // value.
    const bool stands =
        change != heldTexts.end() && (!heldDefaults.contains(name) || !documents.contains(name));
    return stands ? std::optional(change->second) : std::nullopt;
}

void TableStore::dropHeldText(const QString& name)
{
    heldTexts.erase(name);
    heldDefaults.erase(name);
}

void TableStore::dropHeld()
{
    missingSettings.clear();
    heldRemovals.clear();
    held.clear();
    heldTexts.clear();
    heldDefaults.clear();
}

bool TableStore::saveHeld()
{
    // Taken before the queues are emptied. If only defaults were waiting, a failed save still
    // returns true, as no change is lost; one held change or removal makes it return false.
    const bool holdsDefaultsAlone =
        heldRemovals.empty() && heldDefaults.size() == held.size() + heldTexts.size();
    std::vector<TableFile> files;
    for (auto& [name, table] : std::exchange(held, {}))
        files.push_back({name, table});
    std::vector<FileContent> texts = takeHeldTexts();
    // The marks must last until here, because takeHeldTexts() tells defaults from changes by them.
    heldDefaults.clear();
    if (!saveInOneStep(files, std::move(texts))) {
        heldRemovals.clear();
        return holdsDefaultsAlone;
    }
    removeHeldRemovals();
    return true;
}

// What is left of a removal that fails is a file that nothing names any more.
void TableStore::removeHeldRemovals()
{
    // The step of saveInOneStep() has ended by now, and a removal asserts that one is open.
    const Directory::Step step(documents);
    for (const QString& name : std::exchange(heldRemovals, {})) {
        if (documents.contains(name))
            documents.remove(name);
    }
}

void TableStore::holdMissingSettings()
{
    for (const QString& name : std::exchange(missingSettings, {})) {
        if (!heldTexts.contains(name))
            holdText(name, "0", Held::firstRead);
    }
}

// With the "0" of each setting that was read while missing and is missing still.
std::vector<FileContent> TableStore::takeHeldTexts()
{
    holdMissingSettings();
    std::vector<FileContent> texts;
    for (auto& [name, bytes] : std::exchange(heldTexts, {})) {
        const bool isDefault = heldDefaults.contains(name);
        if (isDefault ? !documents.contains(name) : documents.read(name) != bytes)
            texts.push_back({name, bytes});
    }
    return texts;
}

bool TableStore::saveInOneStep(const std::vector<TableFile>& files, std::vector<FileContent> changes)
{
    const Directory::Step step(documents);
    // Texts come first in the list and tables after them. With 2 texts and 2 changed tables,
    // changes[3] belongs to tables[1].
    const size_t tableStart = changes.size();
    std::vector<QJsonValue> tables;
    for (const auto& file : files) {
        const QByteArray bytes = jsonBytes(file.table);
        if (current(file.name).bytes == bytes)
            continue;
        if (!keepIfDamaged(file))
            return false;
        changes.push_back({file.name, bytes});
        tables.push_back(bytes.isEmpty() ? QJsonValue() : file.table);
    }
    if (!documents.replaceTogether(changes))
        return false;

    // Only after success does the cache take the new content, with the stamp of the new file, so
    // that the next load need not parse it again.
    for (size_t i = tableStart; i < changes.size(); ++i)
        known[changes[i].name] = {documents.stampOf(changes[i].name), changes[i].bytes,
                                  tables[i - tableStart]};
    return true;
}

const TableStore::Known& TableStore::current(const QString& name) const
{
    Known& file = known[name];
    // The stamp is taken before the read. If the file changes in between, the old stamp no longer
    // matches and the next call reads again.
    const FileStamp stamp = documents.stampOf(name);
    if (!file.bytes || file.stamp != stamp) {
        const auto bytes = documents.read(name);
        file = {stamp, bytes, bytes ? parseJson(*bytes) : QJsonValue()};
    }
    return file;
}

// False when the old content is worth keeping and could not be kept.
bool TableStore::keepIfDamaged(const TableFile& replacement) const
{
    const Known& old = current(replacement.name);
    // No bytes means either no file, which is fine, or one that cannot be read, which stops the
    // save.
    if (!old.bytes)
        return !documents.contains(replacement.name);

    // An array that gives way to an object is copied aside, but an object replaced by an object or
    // by null is not.
    const bool hasOtherShape = !replacement.table.isNull() && replacement.table.type() != old.table.type();
    if (old.bytes->isEmpty() || !(old.table.isNull() || hasOtherShape))
        return true;

    return documents.replace(damagedCopyName(replacement.name, *old.bytes), *old.bytes);
}

QString TableStore::damagedCopyName(const QString& name, const QByteArray& bytes) const
{
    QString copy = name + ".corrupt";
    // Stops at a free name or at a copy with the same bytes, so saving the same damage twice adds
    // no second copy. Different bytes go to ".corrupt2", then ".corrupt3".
    for (int number = 2; documents.contains(copy) && documents.read(copy) != bytes; ++number)
        copy = name + ".corrupt" + QString::number(number);
    return copy;
}

} // namespace vellinor
