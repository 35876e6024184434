#include "core/store/directory.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vellinor {
namespace {

// While this file exists, the staged files that it names are the truth and only await their renames.
constexpr auto stepMarker = "step.pending";

// What a passing name adds to the name of the file that is to be replaced. No stored name holds it, so that
// a start can tell the copies that a kill left from everything else.
constexpr auto passingMark = ".tmp-";

bool isPassingName(const QString& name)
{
    static const QRegularExpression passing(QStringLiteral("^.+\\.tmp-[0-9A-Za-z]{1,7}$"));
    return passing.match(name).hasMatch();
}

QString stagedName(const QString& name)
{
    return name + ".staged";
}

bool renameOver(const QString& from, const QString& to)
{
    return std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0;
}

bool writeAll(int descriptor, const QByteArray& bytes)
{
    for (qsizetype done = 0; done < bytes.size();) {
        const ssize_t written = ::write(descriptor, bytes.constData() + done, bytes.size() - done);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        done += written;
    }
    return true;
}

// A file in the directory that nobody sees before it is named: an unnamed one where the file system
// allows, else one under a passing name. It has the permissions of the file that it is to replace.
struct NewFile {
    explicit NewFile(const QByteArray& path) : path(path)
    {
        struct stat old {};
        const mode_t mode = stat(path.constData(), &old) == 0 ? old.st_mode & 07777 : 0666;
        descriptor = open(path.left(path.lastIndexOf('/')).constData(), O_TMPFILE | O_RDWR | O_CLOEXEC, mode);
        if (descriptor < 0 && (errno == EOPNOTSUPP || errno == EISDIR)) {
            passingName = path + passingMark + "XXXXXX";
            descriptor = mkostemp(passingName.data(), O_CLOEXEC);
        }
    }
    NewFile(const NewFile&) = delete;

    ~NewFile()
    {
        if (descriptor >= 0)
            close(descriptor);
        if (!passingName.isEmpty())
            unlink(passingName.constData());
    }

    // Moves the file over the path in one step.
    bool takePlace()
    {
        if (passingName.isEmpty()) {
            const QByteArray source = "/proc/self/fd/" + QByteArray::number(descriptor);
            passingName = path + passingMark + QByteArray::number(QRandomGenerator::global()->generate(), 36);
            if (linkat(AT_FDCWD, source.constData(), AT_FDCWD, passingName.constData(), AT_SYMLINK_FOLLOW) !=
                0) {
                passingName.clear();
                return false;
            }
        }
        if (std::rename(passingName.constData(), path.constData()) != 0)
            return false;
        passingName.clear();
        return true;
    }

    QByteArray path;
    QByteArray passingName;
    int descriptor = -1;
};

} // namespace

Directory::Directory(QString root) : root(std::move(root)) {}

void Directory::keepWritesToSteps()
{
    openSteps = std::make_shared<int>(0);
}

Directory::Step::Step(const Directory& directory) : openSteps(directory.openSteps)
{
    if (openSteps)
        ++*openSteps;
}

Directory::Step::~Step()
{
    if (openSteps)
        --*openSteps;
}

void Directory::assertInStep() const
{
    Q_ASSERT_X(!openSteps || *openSteps > 0, "Directory", "a write outside the step of its store");
}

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

FileStamp Directory::stampOf(const QString& name) const
{
    struct stat file {};
    if (stat(QFile::encodeName(pathOf(name)).constData(), &file) != 0)
        return {};
    return {static_cast<qint64>(file.st_ino), file.st_size, file.st_ctim.tv_sec, file.st_ctim.tv_nsec};
}

bool Directory::isUnreadable(const QString& name) const
{
    const QFileInfo file(pathOf(name));
    return file.exists() && !(file.isFile() && file.isReadable());
}

bool Directory::replace(const QString& name, const QByteArray& bytes) const
{
    if (!replaceUnsynced(name, bytes))
        return false;
    // The content is in place; a lost sync of its name only leaves it to the disk's own schedule.
    if (!syncNames())
        qInfo().noquote() << "Sync of the documents directory failed:" << std::strerror(errno);
    return true;
}

bool Directory::replaceUnsynced(const QString& name, const QByteArray& bytes) const
{
    assertInStep();
    if (pathOf(name).isEmpty() || isUnreadable(name) || !finishInterruptedStep())
        return false;
    // Synced before it takes the old file's place, so that a failed write or sync leaves the old content.
    const QFileInfo target(pathOf(name));
    NewFile file(QFile::encodeName(target.isSymLink() ? target.symLinkTarget() : target.filePath()));
    return file.descriptor >= 0 && writeAll(file.descriptor, bytes) && fdatasync(file.descriptor) == 0 &&
           file.takePlace();
}

bool Directory::replaceTogether(const std::vector<FileContent>& files) const
{
    assertInStep();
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

// The staged copies and the marker reach the disk with one sync of their names, before any rename: after a
// power cut the step is then either undone or there to be finished.
bool Directory::commitStep(const std::vector<FileContent>& files) const
{
    QStringList names;
    for (const auto& file : files) {
        if (isUnreadable(file.name) || !replaceUnsynced(stagedName(file.name), file.bytes))
            return false;
        names << file.name;
    }
    if (!replaceUnsynced(stepMarker, names.join('\n').toUtf8()))
        return false;
    return syncNames() || !remove(stepMarker);
}

bool Directory::syncNames() const
{
    const int descriptor = open(QFile::encodeName(root).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    const bool isSynced = descriptor >= 0 && fsync(descriptor) == 0;
    if (descriptor >= 0)
        close(descriptor);
    return isSynced;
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

bool Directory::recoverFromInterruption() const
{
    if (!finishInterruptedStep())
        return false;
    for (const QString& name : QDir(root).entryList(QDir::Files | QDir::Hidden | QDir::System)) {
        if (name.endsWith(".staged") || isPassingName(name))
            remove(name);
    }
    return true;
}

bool Directory::remove(const QString& name) const
{
    assertInStep();
    QFile file(pathOf(name));
    if (file.remove())
        return true;
    qInfo().noquote() << "Removal failed:" << file.errorString();
    return false;
}

} // namespace vellinor
