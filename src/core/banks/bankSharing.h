// The rules of sharing an own bank under a code, and of taking in a bank that someone else shared.
#pragma once

#include "core/questions/questionRecord.h"
#include "core/store/settingsStore.h"
#include "core/store/tableStore.h"

namespace vellinor {

// What keeps the bank from being shared, in words for the user. Unfinished questions at its end do not.
std::optional<QString> uploadObstacle(const Questions& bank);

// Empty until the bank has been given one.
QString shareCodeOf(const TableStore& tables, qint64 bankId);

// Whether the service's reply to the request for a share code is one.
bool isShareCode(const QByteArray& reply);

// Uploads are spaced out: the seconds still to wait, or nothing when one may start.
std::optional<int> uploadWait(const SettingsStore& settings, qint64 now);
void noteUploadStart(const SettingsStore& settings, qint64 now);

// Whether a bank could be stored under the code that the user typed.
bool isPossibleCode(const QString& typed);

// The finished questions of a shared bank, keyed by the code and their positions in it.
// Empty when the reply is no bank.
Questions readSharedBank(const QByteArray& reply, const QString& code);

QString sharedBankTitle(const Questions& bank);

// Adds the bank to the downloaded ones, or refreshes the earlier copy in its place, held for the step.
void holdSharedBank(TableStore& tables, const QString& code, const Questions& bank);

} // namespace vellinor
