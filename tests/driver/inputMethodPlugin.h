// Offers the driver's input method to the driven app as Qt looks for one, by the name in its metadata.
#pragma once

#include "driver/inputMethod.h"

#include <qpa/qplatforminputcontextplugin_p.h>

namespace vellinor {

class DriverInputContextPlugin : public QPlatformInputContextPlugin {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QPlatformInputContextFactoryInterface_iid FILE "inputMethod.json")

public:
    QPlatformInputContext* create(const QString&, const QStringList&) override
    {
        return new DriverInputContext;
    }
};

} // namespace vellinor
