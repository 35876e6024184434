/*
 * Loads a file whole and passes its bytes on unchanged once they parse as a JSON object.
 */
#include "service/correctionFeedFile.h"

#include <QFile>
#include <QJsonDocument>

#include <stdexcept>

namespace vellinor {

std::string readCorrectionFeed(const QString& path)
{
    if (path.isEmpty())
        return "{}";
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("cannot read the feed " + path.toStdString() + "; check --feed");
    const QByteArray bytes = file.readAll();
    // Text that does not parse gives a null document, which is no object either.
    if (!QJsonDocument::fromJson(bytes).isObject())
        throw std::runtime_error("the feed " + path.toStdString() + " is not a JSON object; mend the file");
    return bytes.toStdString();
}

} // namespace vellinor
