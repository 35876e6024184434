// A directory whose files are read and replaced whole. No name, however it is spelt, leads out of it.
#pragma once

#include <QString>

#include <array>
#include <memory>
#include <optional>
#include <vector>

namespace vellinor {

// Inode, size and time of change: what tells that a file is no longer the one that was read.
using FileStamp = std::array<qint64, 4>;

struct FileContent {
    QString name;
    QByteArray bytes;
};

class Directory {
public:
    explicit Directory(QString root);

    // From then on a debug build asserts that this directory, in each of its copies, is written only
    // while a Step of it is open: the one owner of the writes says when.
    void keepWritesToSteps();

    class Step {
    public:
        explicit Step(const Directory& directory);
        Step(const Step&) = delete;
        ~Step();

    private:
        std::shared_ptr<int> openSteps;
    };

    // The file's full path, or the empty text for a name that would leave the directory.
    QString pathOf(const QString& name) const;

    bool contains(const QString& name) const;
    std::optional<QByteArray> read(const QString& name) const;
    bool isUnreadable(const QString& name) const;
    FileStamp stampOf(const QString& name) const; // all zero while the file is missing

    // Atomic: a failure or a crash leaves the old content. A file that is there but cannot be read
    // is never replaced.
    bool replace(const QString& name, const QByteArray& bytes) const;

    // Replaces all of the files or none, also when the app is killed or the disk fails halfway.
    bool replaceTogether(const std::vector<FileContent>& files) const;

    // Completes the replaceTogether() that a killed app had committed to. False if that fails.
    bool finishInterruptedStep() const;

    // For the start, while nothing else writes: also removes the staged copies that a killed app left
    // before it had committed to them, and the copies that it left under a passing name. False if that
    // fails.
    bool recoverFromInterruption() const;

    // A failure is reported on the console.
    bool remove(const QString& name) const;

private:
    void assertInStep() const;
    QString contentPathOf(const QString& name) const;
    bool replaceUnsynced(const QString& name, const QByteArray& bytes) const;
    bool commitStep(const std::vector<FileContent>& files) const;
    // Makes the renames in the directory last through a power cut.
    bool syncNames() const;

    QString root;
    std::shared_ptr<int> openSteps; // none while anyone may write
};

} // namespace vellinor
