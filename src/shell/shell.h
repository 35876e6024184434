// One running app, from start-up to exit. It owns the platform and the context.
#pragma once

#include "lib/app.h"
#include "shell/config.h"

class QLockFile;

namespace vellinor {

class Shell {
public:
    // Throws std::runtime_error, which says what is wrong, when the documents or the edition are unusable.
    Shell(const Config& config, const Host& host, quint32 randomSeed);
    ~Shell();

    App& context() { return app; }

private:
    void setUpSystemBars();
    void prepareSettings();
    void computeGeometryAndTheme();
    void startTimers();
    void warmUp();
    void openFirstScreen();

    Directory editionFiles;
    EditionConfig edition;
    std::unique_ptr<QLockFile> lock;
    Platform platform;
    App app;
};

} // namespace vellinor
