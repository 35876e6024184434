#include "core/store/directory.h"

#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <algorithm>
#include <cstdio>
#include <unistd.h>

namespace vellinor {
namespace {

// While this file exists, the staged files that it names are the truth and only await their renames.
constexpr auto stepMarker = "step.pending";

QString stagedName(const QString& name)
{
    return name + ".staged";
}

bool renameOver(const QString& from, const QString& to)
{
    return std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0;
}

} // namespace

Directory::Directory(QString root) : root(std::move(root)) {}

QString Directory::pathOf(const QString& name) const
{
    const auto isUnsafe = [](QChar c) { return c == '\\' || c.category() == QChar::Other_Control; };
    const auto isNoStep = [](const QString& step) { return step.isEmpty() || step == "." || step == ".."; };
    if (std::ranges::any_of(name, isUnsafe) || std::ranges::any_of(name.split('/'), isNoStep))
        return {};
    return root + '/' + name;
}

bool Directory::contains(const QString& name) const
{
    return QFileInfo::exists(contentPathOf(name));
}

std::optional<QByteArray> Directory::read(const QString& name) const
{
    QFile file(contentPathOf(name));
    if (!QFileInfo(file).isFile() || !file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray bytes = file.readAll();
    return file.error() == QFile::NoError ? std::optional(bytes) : std::nullopt;
}

bool Directory::isUnreadable(const QString& name) const
{
    const QFileInfo file(pathOf(name));
    return file.exists() && !(file.isFile() && file.isReadable());
}

bool Directory::replace(const QString& name, const QByteArray& bytes) const
{
    if (pathOf(name).isEmpty() || isUnreadable(name) || !finishInterruptedStep())
        return false;
    QSaveFile file(pathOf(name));
    // Unbuffered, because a write that fails only when the buffer is flushed would still be committed.
    // So would one that fails in the commit's own sync.
    return file.open(QIODevice::WriteOnly | QIODevice::Unbuffered) && file.write(bytes) == bytes.size() &&
           fdatasync(file.handle()) == 0 && file.commit();
}

bool Directory::replaceTogether(const std::vector<FileContent>& files) const
{
    if (files.size() <= 1)
        return files.empty() || replace(files.front().name, files.front().bytes);
    if (!finishInterruptedStep())
        return false;
    if (commitStep(files)) {
        finishInterruptedStep(); // what this leaves undone, the next write or the next start does
        return true;
    }

    for (const auto& file : files) {
        if (contains(stagedName(file.name)))
            remove(stagedName(file.name));
    }
    return false;
}

QString Directory::contentPathOf(const QString& name) const
{
    const QString staged = pathOf(stagedName(name));
    const bool awaitsRename =
        QFileInfo::exists(staged) && read(stepMarker).value_or("").split('\n').contains(name.toUtf8());
    return awaitsRename ? staged : pathOf(name);
}

bool Directory::commitStep(const std::vector<FileContent>& files) const
{
    QStringList names;
    for (const auto& file : files) {
        if (isUnreadable(file.name) || !replace(stagedName(file.name), file.bytes))
            return false;
        names << file.name;
    }
    return replace(stepMarker, names.join('\n').toUtf8());
}

bool Directory::finishInterruptedStep() const
{
    const auto marker = read(stepMarker);
    if (!marker)
        return true;
    for (const QString& name : QString::fromUtf8(*marker).split('\n')) {
        if (contains(stagedName(name)) && !renameOver(pathOf(stagedName(name)), pathOf(name)))
            return false;
    }
    return remove(stepMarker);
}

bool Directory::remove(const QString& name) const
{
    QFile file(pathOf(name));
    if (file.remove())
        return true;
    qInfo().noquote() << "Removal failed:" << file.errorString();
    return false;
}

} // namespace vellinor
