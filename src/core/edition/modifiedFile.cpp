/*
 * Each table is loaded at its first request and later arguments are ignored; a built-in table that
 * fails to load stays an empty object.
 */
#include "core/edition/modifiedFile.h"

#include "core/edition/correctionFeed.h"
#include "core/edition/editionFile.h"

namespace vellinor {

const QJsonObject& CorrectionTables::mainInfo(const Directory& edition)
{
    if (!builtIn)
        builtIn = loadEditionFile(edition, "corrections.json").toObject();
    return *builtIn;
}

const QJsonObject& CorrectionTables::downloadedQuestions(const TableStore& tables)
{
    if (!downloaded)
        downloaded = tables.loadObject(correctionFeedFile);
    return *downloaded;
}

} // namespace vellinor
