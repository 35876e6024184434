// How one launch of the app is set up, and the command line that says so.
#pragma once

#include "platform/device.h"

#include <QStringList>

namespace vellinor {

struct Config {
    Device device = device::android;
    std::optional<QSize> screen; // by default the device's, fitted to the monitor
    QString documents;
    QString edition; // by default the shipped one
    QString service; // by default the edition's
};

// The configuration, or nothing once --help or --version has been answered.
// Throws std::runtime_error, which says what is wrong and how to mend it.
std::optional<Config> parseCommandLine(const QStringList& arguments, const QString& version);

} // namespace vellinor
