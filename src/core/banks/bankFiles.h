// The user's own banks and the banks downloaded from others: two lists, and one file of questions per bank.
#pragma once

#include "core/questions/questionRecord.h"
#include "core/store/tableStore.h"

namespace vellinor {

inline constexpr auto ownBankListFile = "myQuizList.json";
inline constexpr auto downloadedBankListFile = "downloadedList.json";

inline constexpr auto untitledBank = "未命名的試題";

struct OwnBankEntry {
    QString title;
    qint64 id = 0; // when it was created, in seconds since the epoch
    QString code;  // share code; empty until the bank is first shared

    bool operator==(const OwnBankEntry&) const = default;
};

struct SharedBankEntry {
    QString code;     // as the user typed it
    QString fileName; // the bank's title

    bool operator==(const SharedBankEntry&) const = default;
};

// In display order. What names no bank is left out.
std::vector<OwnBankEntry> loadOwnBankList(const TableStore& tables);
std::vector<SharedBankEntry> loadDownloadedBankList(const TableStore& tables);

// Held for the step.
void holdBankList(TableStore& tables, const std::vector<OwnBankEntry>& list, Held kind = Held::change);
void holdBankList(TableStore& tables, const std::vector<SharedBankEntry>& list, Held kind = Held::change);

std::optional<OwnBankEntry> findOwnBank(const TableStore& tables, qint64 id);

// Held for the step.
void saveShareCode(TableStore& tables, qint64 id, const QString& code);

QString ownBankFile(qint64 id);
QString downloadedBankFile(const QString& code);

// Empty when the file is missing, damaged or unreadable.
Questions loadBank(const TableStore& tables, const QString& bankFile);
void holdBank(TableStore& tables, const QString& bankFile, const Questions& questions);

// The questions and the entry in the list are held together: the step saves both or neither.
void holdRetitledBank(TableStore& tables, qint64 id, const QString& title, const Questions& questions);
void holdDownloadedBank(TableStore& tables, const SharedBankEntry& bank, const Questions& questions);

// The file is missing or holds no question. One that is there but does not load may yet be mended.
bool isBankGone(const TableStore& tables, const QString& bankFile);

// The marks on a bank's questions outlive it. Each of these holds the list for the step, and is false, and
// changes nothing, when the bank is not listed.
bool removeOwnBank(TableStore& tables, qint64 id);
bool removeDownloadedBank(TableStore& tables, const QString& code);
bool moveDownloadedBankToTop(TableStore& tables, const QString& code);

} // namespace vellinor
