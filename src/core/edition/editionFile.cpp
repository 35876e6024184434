/*
 * Folds absence and failure alike into null, which callers turn into an empty array or object and
 * carry on; a file that is simply absent is not logged.
 */
#include "core/edition/editionFile.h"

#include <QDebug>

namespace vellinor {

QJsonValue loadEditionFile(const Directory& edition, const QString& name)
{
    if (!edition.contains(name))
        return {};
    QString reason = "it cannot be read";
    const auto bytes = edition.read(name);
    QJsonValue table = bytes ? parseJson(*bytes, &reason) : QJsonValue();
    if (table.isNull())
        qInfo().noquote() << edition.pathOf(name) << "does not load:" << reason;
    return table;
}

} // namespace vellinor
