/*
 * Turns the two bank lists and the question files into typed entries and back. A change to a list
 * loads it, alters it in memory and holds it as a whole, so entries that the loaders skip are gone
 * from the file once such a change is saved. Retitling and downloading pass the list and the
 * question file to the store in a single hold() call, while a removal holds the list first and the
 * file's removal after it.
 */
#include "core/banks/bankFiles.h"

#include <algorithm>

namespace vellinor {
namespace {

QString textField(const QJsonValue& entry, QStringView field)
{
    return textOf(entry[field]).value_or(QString());
}

TableFile listFile(const std::vector<OwnBankEntry>& list)
{
    QJsonArray json;
    for (const auto& bank : list) {
        QJsonObject entry{{"title", bank.title}, {"id", bank.id}};
        // An entry without this member reads back with an empty code, so leaving it out loses
        // nothing.
        if (!bank.code.isEmpty())
            entry.insert(u"code", bank.code);
        json.append(entry);
    }
    return {ownBankListFile, json};
}

TableFile listFile(const std::vector<SharedBankEntry>& list)
{
    QJsonArray json;
    for (const auto& bank : list)
        json.append(QJsonObject{{"code", bank.code}, {"fileName", bank.fileName}});
    return {downloadedBankListFile, json};
}

// The member pointer picks what to set, so titles and share codes use the same loop. An id that is
// not listed gives the list back unaltered.
TableFile changedList(const TableStore& tables, qint64 id, QString OwnBankEntry::*field, const QString& text)
{
    auto list = loadOwnBankList(tables);
    for (auto& bank : list) {
        if (bank.id == id)
            bank.*field = text;
    }
    return listFile(list);
}

// The list goes first, so that a failure never leaves an entry without its questions.
template <typename Entry, typename Key>
bool removeBank(TableStore& tables, std::vector<Entry> list, Key Entry::*field, const Key& key,
                const QString& bankFile)
{
    // Duplicates of the key go as well. When none matches, the function returns before anything is
    // held.
    const auto removed = std::erase_if(list, [&](const Entry& entry) { return entry.*field == key; });
    if (removed == 0)
        return false;
    holdBankList(tables, list);
    tables.holdRemoval(bankFile);
    return true;
}

} // namespace

std::vector<OwnBankEntry> loadOwnBankList(const TableStore& tables)
{
    std::vector<OwnBankEntry> list;
    for (const QJsonValue entry : tables.loadArray(ownBankListFile)) {
        bool hasId = false;
        // listFile() writes the id as a number, and it is read here through its text. An entry
        // without a whole number is skipped, since the id is what leads to the bank's file.
        const qint64 id = textField(entry, u"id").toLongLong(&hasId);
        if (hasId)
            list.push_back(
                {.title = textField(entry, u"title"), .id = id, .code = textField(entry, u"code")});
    }
    return list;
}

std::vector<SharedBankEntry> loadDownloadedBankList(const TableStore& tables)
{
    std::vector<SharedBankEntry> list;
    for (const QJsonValue entry : tables.loadArray(downloadedBankListFile)) {
        if (const auto code = textOf(entry[u"code"]))
            list.push_back({.code = *code, .fileName = textField(entry, u"fileName")});
    }
    return list;
}

void holdBankList(TableStore& tables, const std::vector<OwnBankEntry>& list, Held kind)
{
    tables.hold({listFile(list)}, kind);
}

void holdBankList(TableStore& tables, const std::vector<SharedBankEntry>& list, Held kind)
{
    tables.hold({listFile(list)}, kind);
}

std::optional<OwnBankEntry> findOwnBank(const TableStore& tables, qint64 id)
{
    const auto list = loadOwnBankList(tables);
    const auto bank = std::ranges::find(list, id, &OwnBankEntry::id);
    return bank == list.end() ? std::nullopt : std::optional(*bank);
}

void saveShareCode(TableStore& tables, qint64 id, const QString& code)
{
    tables.hold({changedList(tables, id, &OwnBankEntry::code, code)});
}

QString ownBankFile(qint64 id)
{
    return QString("myQuiz_%1.json").arg(id);
}

QString downloadedBankFile(const QString& code)
{
    // The code goes into the file name as it stands; isPossibleCode() is the test that turns down
    // slashes.
    return "downloadedQuiz_" + code + ".json";
}

Questions loadBank(const TableStore& tables, const QString& bankFile)
{
    return readQuestions(tables.loadArray(bankFile));
}

void holdBank(TableStore& tables, const QString& bankFile, const Questions& questions)
{
    tables.hold({{bankFile, toJson(questions)}});
}

void holdRetitledBank(TableStore& tables, qint64 id, const QString& title, const Questions& questions)
{
    tables.hold({{ownBankFile(id), toJson(questions)}, changedList(tables, id, &OwnBankEntry::title, title)});
}

void holdDownloadedBank(TableStore& tables, const SharedBankEntry& bank, const Questions& questions)
{
    auto list = loadDownloadedBankList(tables);
    const auto hasTheCode = [&](const SharedBankEntry& entry) { return entry.code == bank.code; };
    // A new code is added at the end, and a known one is overwritten where it stands. With a, b
    // and c listed, refreshing b leaves it second, and a new d becomes fourth.
    if (std::ranges::none_of(list, hasTheCode))
        list.push_back(bank);
    std::ranges::replace_if(list, hasTheCode, bank);
    tables.hold({{downloadedBankFile(bank.code), toJson(questions)}, listFile(list)});
}

bool isBankGone(const TableStore& tables, const QString& bankFile)
{
    // Something other than a list, such as {}, becomes an empty array here and so counts as
    // holding no question.
    if (const QJsonValue bank = tables.load(bankFile); !bank.isNull())
        return bank.toArray().isEmpty();
    const Directory& documents = tables.directory();
    // Nothing was loaded, so the raw bytes decide. A file of no bytes is gone; a failed read gives
    // no value, which differs from an empty one, and damaged text is not empty either, so both
    // count as still there.
    return !documents.contains(bankFile) || documents.read(bankFile) == QByteArray();
}

bool removeOwnBank(TableStore& tables, qint64 id)
{
    return removeBank(tables, loadOwnBankList(tables), &OwnBankEntry::id, id, ownBankFile(id));
}

bool removeDownloadedBank(TableStore& tables, const QString& code)
{
    return removeBank(tables, loadDownloadedBankList(tables), &SharedBankEntry::code, code,
                      downloadedBankFile(code));
}

bool moveDownloadedBankToTop(TableStore& tables, const QString& code)
{
    auto list = loadDownloadedBankList(tables);
    const auto bank = std::ranges::find(list, code, &SharedBankEntry::code);
    if (bank == list.end())
        return false;
    // Moves the bank up and keeps the order of the others: a, b, c with c chosen becomes c, a, b.
    std::rotate(list.begin(), bank, std::next(bank));
    holdBankList(tables, list);
    return true;
}

} // namespace vellinor
