// A throwaway directory that a test fills and inspects behind the back of the code under test.
#pragma once

#include "core/base/json.h"
#include "core/store/directory.h"

#include <QTemporaryDir>

namespace vellinor {

// The object or array that a literal spells. Throws if it spells none.
QJsonValue json(const QByteArray& literal);

class ScratchDirectory {
public:
    QString path(const QString& name = {}) const { return root.filePath(name); }
    Directory directory() const { return Directory(root.path()); }

    void write(const QString& name, const QByteArray& bytes) const;
    void writeTable(const QString& name, const QJsonValue& table) const { write(name, jsonBytes(table)); }

    // Makes the name exist without being readable, for root too.
    void makeUnreadable(const QString& name) const;

    bool contains(const QString& name) const { return directory().contains(name); }

    // Empty, and null, when the file is missing.
    QString text(const QString& name) const { return directory().read(name).value_or(QByteArray()); }
    QJsonValue table(const QString& name) const { return parseJson(text(name).toUtf8()); }

private:
    QTemporaryDir root;
};

} // namespace vellinor
