/*
 * Turns named files below the data root into pixmaps. LoadDataPicture checks the name with
 * isSafeDataName, builds folder/name.extension, reads the bytes and passes them to DecodePicture.
 * LoadJudgementPicture reads pic/good.gif or pic/bad.gif and keeps the last frame that decodes,
 * falling back to the matching Artwork picture.
 */
#include "frame/DataPictures.h"

#include "shell/core/CourseStore.h"
#include "shell/core/DataFiles.h"
#include "shell/data/DataNames.h"
#include "ui/Artwork.h"

#include <QBuffer>
#include <QImageReader>

QPixmap LoadDataPicture(AppContext& app, const QString& folder, const QString& name,
                        const QString& extension)
{
    // A refused name gives a null pixmap and a warning, and no path is ever built from it.
    if (!isSafeDataName(name)) {
        app.services.warn(QStringLiteral("Refused picture name \"%1\": not a plain file name")
                              .arg(printableName(name)));
        return {};
    }
    // For example, folder "pic/sxpic", name "苹果" and extension "jpg" give
    // dataPath("pic/sxpic/苹果.jpg").
    const QString path =
        app.dataPath(folder + QLatin1Char('/') + name + QLatin1Char('.') + extension);
    const std::optional<QByteArray> bytes = ReadDataFile(app.services, path);
    if (!bytes) return {};
    return DecodePicture(app, *bytes, QStringLiteral("Picture %1").arg(path));
}

QPixmap LoadJudgementPicture(AppContext& app, bool right)
{
    const QString path =
        app.dataPath(right ? QStringLiteral("pic/good.gif") : QStringLiteral("pic/bad.gif"));
    // The fallback is picked first so that both failure paths below can return it.
    const QPixmap own = right ? Artwork::good() : Artwork::bad();
    const std::optional<QByteArray> bytes = ReadDataFile(app.services, path);
    if (!bytes) return own;
    QBuffer buffer;
    buffer.setData(*bytes);
    buffer.open(QIODevice::ReadOnly);
    // An animation draws its tick or cross over several frames; each frame read is the
    // whole picture so far.
    QImageReader reader(&buffer);
    QImage last;
    // Reading stops at the first frame that fails, so a still GIF yields its one frame.
    for (QImage frame; reader.read(&frame);)
        last = frame;
    // Still null when not even one frame decoded, for example on empty bytes.
    if (last.isNull()) {
        app.services.warn(QStringLiteral("Picture %1 does not decode").arg(path));
        return own;
    }
    return QPixmap::fromImage(last);
}
