/*
 * Builds a throwaway data folder for tests inside a fresh QTemporaryDir, writing course carriers
 * through CourseCarrier and photos through SplitPhoto rather than by hand. Every add method ends
 * in addFile, which creates missing parent folders and aborts the run on any failed write. The
 * constructor writes the empty marker file first, so a fixture looks like a data folder from the
 * start. The static helpers only produce image bytes and never touch the folder.
 */
#include "DataFixture.h"

#include "shell/data/CourseCarrier.h"
#include "shell/data/CourseIni.h"
#include "shell/data/SplitPhoto.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

QString tempTemplate()
{
    // ctest points MINDLARK_TEST_TMP into the build folder so that leftovers are easy to find.
    const QString base = qEnvironmentVariable("MINDLARK_TEST_TMP", QDir::tempPath());
    // The template's parent must exist before QTemporaryDir creates its folder in it, since the
    // variable may name a build folder not made yet.
    QDir().mkpath(base);
    // QTemporaryDir replaces the trailing XXXXXX with random characters, so each fixture gets its
    // own folder.
    return base + QStringLiteral("/data-XXXXXX");
}

} // namespace

DataFixture::DataFixture()
    : dir_(tempTemplate())
    , root_(dir_.path())
{
    // Without a folder every later write would fail, so the run stops here with the reason.
    if (!dir_.isValid())
        qFatal("DataFixture: no temporary folder: %s", qPrintable(dir_.errorString()));
    addFile(QStringLiteral("kc/课程.mdb"), {});
}

QString DataFixture::path(const QString& relPath) const
{
    // Plain concatenation with no cleaning: a relPath starting with '/' or holding '..' is passed
    // through unchanged.
    return root_ + QLatin1Char('/') + relPath;
}

void DataFixture::addCourse(const QString& course, const QString& iniText)
{
    addCourseBytes(course, encodeGbk(iniText));
}

void DataFixture::addCourseBytes(const QString& course, const QByteArray& gbk)
{
    addFile(QStringLiteral("pic/fmpic/%1.bmp").arg(course), CourseCarrier::make(gbk));
}

void DataFixture::addPhoto(const QString& item, const QImage& image)
{
    // The two halves go to different folders under the same item name.
    const auto [first, second] = SplitPhoto::split(jpeg(image));
    addFile(QStringLiteral("pic/kcpic/%1.zic").arg(item), first);
    addFile(QStringLiteral("pic/wzpic/%1.zic").arg(item), second);
}

void DataFixture::addFile(const QString& relPath, const QByteArray& bytes)
{
    const QString full = path(relPath);
    QDir().mkpath(QFileInfo(full).absolutePath());
    QFile file(full);
    // A short write also counts as failure, so no half-written file is left behind without notice.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("DataFixture: cannot write %s", qPrintable(full));
}

void DataFixture::removeFile(const QString& relPath)
{
    // The result is ignored: removing a file that is not there passes silently.
    QFile::remove(path(relPath));
}

QImage DataFixture::picture(QColor color)
{
    QImage image(16, 16, QImage::Format_RGB32);
    image.fill(color);
    return image;
}

QByteArray DataFixture::twoFrameGif(QColor first, QColor last)
{
    QByteArray gif("GIF89a\x01\x00\x01\x00\x80\x00\x00", 13); // 1 x 1, two colours
    for (QColor c : {first, last})
        gif += char(c.red()), gif += char(c.green()), gif += char(c.blue());
    // Each frame: a tenth of a second, then one pixel of colour 0 or 1, LZW coded (clear
    // code, the colour, end code in three-bit codes).
    const QByteArray timing("\x21\xf9\x04\x00\x0a\x00\x00\x00", 8);
    const QByteArray frame("\x2c\x00\x00\x00\x00\x01\x00\x01\x00\x00\x02\x02", 12);
    gif += timing + frame + QByteArray("\x44\x01\x00", 3);
    gif += timing + frame + QByteArray("\x4c\x01\x00", 3);
    return gif + ';';
}

QByteArray DataFixture::jpeg(const QImage& image)
{
    return encode(image, "JPG");
}

QByteArray DataFixture::bmp(const QImage& image)
{
    return encode(image, "BMP");
}

QByteArray DataFixture::encode(const QImage& image, const char* format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // The save result is not checked, so a format that cannot be written gives whatever reached
    // the buffer, possibly nothing.
    image.save(&buffer, format);
    return bytes;
}
