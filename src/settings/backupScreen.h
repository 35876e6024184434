// Copies the stars, hearts and notes to the web service, once a day at most, and brings them back by their
// id.
#pragma once

#include "lib/screen.h"

namespace vellinor {

class BackupScreen : public Screen {
public:
    using Screen::Screen;
    void build() override;

private:
    void addAction(const QString& label, double belowBar, Action onRelease);
    void holdOwnId();
    void showLastBackup(const QString& date);
    void backUp();
    void upload(const FileContent& bundle);
    void askForId();
    void restore(const QString& typedId);

    QString today;
    QString backupDate;
    Handle<Group> lastBackupLabels;
    Handle<Group> restorePanel;
};

} // namespace vellinor
