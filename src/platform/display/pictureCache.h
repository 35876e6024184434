// Decodes pictures and keeps them at the pixel size and in the colours in which they are shown.
#pragma once

#include "platform/display/image.h"

#include <QCache>
#include <QDir>
#include <QImage>

#include <future>

namespace vellinor {

class PictureCache {
public:
    PictureCache(const QString& artworkDirectory, QSize screen);

    void prefetch(const QString& name);
    std::optional<QSize> sizeOf(const QString& name);
    QImage rendered(const Image::Options& look, QSize pixels);

private:
    QImage decoded(const QString& name);

    QDir artwork;
    QHash<QString, QSize> sizes;
    QCache<QString, QImage> renderings;
    std::map<QString, std::future<QImage>> prefetched;

    // A figure is measured and then drawn, and should be decoded only once for both.
    QString lastDecodedName;
    QImage lastDecoded;
};

} // namespace vellinor
