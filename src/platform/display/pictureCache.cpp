/*
 * Decodes files, if asked ahead of time on another thread, and keeps finished renderings by size,
 * colours, mirroring and name. A request for a rendering tries the finished ones, then the last
 * decoded picture, then a prefetched one, and reads the file only if none of them has it.
 */
#include "platform/display/pictureCache.h"

#include <QDebug>

#include <span>

namespace vellinor {
namespace {

constexpr qsizetype screensKept = 4;

QImage decode(const QString& path)
{
    QImage picture(path);
    picture.convertTo(picture.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
    return picture;
}

void recolour(QImage& picture, QRgb tint, bool greyscale)
{
    const std::span pixels(reinterpret_cast<QRgb*>(picture.bits()), picture.sizeInBytes() / sizeof(QRgb));
    for (QRgb& pixel : pixels) {
        // Works on premultiplied values too: neither the grey level nor the product can exceed the
        // alpha. A channel of 200 under a tint of 128 becomes 100.
        const int level = qGray(pixel);
        const QRgb base = greyscale ? qRgb(level, level, level) : pixel;
        pixel = qRgba(qRed(base) * qRed(tint) / 255, qGreen(base) * qGreen(tint) / 255,
                      qBlue(base) * qBlue(tint) / 255, qAlpha(pixel));
    }
}

QString keyOf(const Image::Options& look, QSize pixels)
{
    return QString::asprintf("%d %d %x %d%d%d ", pixels.width(), pixels.height(), look.tint.rgb(),
                             look.greyscale, look.mirrored, look.flipped) +
           look.name;
}

} // namespace

PictureCache::PictureCache(const QString& artworkDirectory, QSize screen)
    : artwork(artworkDirectory), renderings(screensKept * screen.width() * screen.height())
{}

void PictureCache::prefetch(const QString& name)
{
    // Replacing or destroying such a future waits for its decoding to finish.
    prefetched[name] = std::async(std::launch::async, decode, artwork.filePath(name));
}

std::optional<QSize> PictureCache::sizeOf(const QString& name)
{
    // An empty size is kept as well, so a missing file is not looked for again here.
    if (!sizes.contains(name))
        sizes.insert(name, decoded(name).size());
    const QSize size = sizes.value(name);
    return size.isEmpty() ? std::nullopt : std::optional(size);
}

QImage PictureCache::rendered(const Image::Options& look, QSize pixels)
{
    const QString key = keyOf(look, pixels);
    if (const QImage* kept = renderings.object(key))
        return *kept;

    QImage picture = decoded(look.name);
    if (!picture.isNull()) {
        picture = picture.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        picture.mirror(look.mirrored, look.flipped);
        if (look.greyscale || look.tint.rgb() != white.rgb())
            recolour(picture, look.tint.rgb(), look.greyscale);
    }
    // The cache owns the copy and may drop it at once, so the local picture is returned. The added
    // 1 gives a missing picture a cost too.
    renderings.insert(key, new QImage(picture), 1 + picture.width() * picture.height());
    return picture;
}

QImage PictureCache::decoded(const QString& name)
{
    if (name != lastDecodedName) {
        lastDecodedName = name;
        lastDecoded = {}; // lets the next picture have its memory
        // A future gives its result only once, so it leaves the map before use.
        auto ahead = prefetched.extract(name);
        lastDecoded = ahead ? ahead.mapped().get() : decode(artwork.filePath(name));
        if (lastDecoded.isNull() && QDir::isRelativePath(name))
            qInfo().noquote() << "Missing artwork:" << name;
    }
    return lastDecoded;
}

} // namespace vellinor
