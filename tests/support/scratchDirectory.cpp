/*
 * Fills a test's directory, throwing when bytes cannot be written or a literal does not parse, so
 * that a broken set-up is not mistaken for a result.
 */
#include "support/scratchDirectory.h"

#include <QDir>
#include <QSaveFile>

#include <stdexcept>

namespace vellinor {

QJsonValue json(const QByteArray& literal)
{
    QJsonValue table = parseJson(literal);
    if (table.isNull())
        throw std::runtime_error("not JSON: " + literal.toStdString());
    return table;
}

void ScratchDirectory::write(const QString& name, const QByteArray& bytes) const
{
    QDir().mkpath(QFileInfo(path(name)).path());
    QSaveFile file(path(name));
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        throw std::runtime_error("cannot write " + name.toStdString());
}

void ScratchDirectory::makeUnreadable(const QString& name) const
{
    // The file must go first, as mkpath cannot make a directory where one stands.
    QFile::remove(path(name));
    QDir().mkpath(path(name));
}

} // namespace vellinor
