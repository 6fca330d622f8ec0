/*
 * Turns course data into what the windows use. readValue asks the CourseCache for the course, cuts
 * the value as a classic text box would, turns any trouble into a sentence for the grown-up, and
 * splits the items. ShareCourseItems then copies the value into the window's Txtini and
 * AppContext's item fields, and LoadCourseItems chains the two and emits the complaint through
 * CourseNotices. Lesson photos are rebuilt from halves in pic/kcpic and pic/wzpic, then decoded
 * together.
 */
#include "shell/core/CourseStore.h"

#include "shell/core/DataFiles.h"
#include "shell/core/Mdlmain.h"
#include "shell/core/PhotoDecoder.h"
#include "shell/data/SplitPhoto.h"
#include "ui/TextBox.h"

#include <QDir>
#include <QFileInfo>

namespace {

const QString MarkerPath = QStringLiteral("kc/课程.mdb");

// ItemList ends at index 200.
constexpr int MaxItems = 200;

// The value as a classic text box would hold it, with a warning when the buffer cut it.
QString valueOf(AppContext& app, const CourseIni& ini, const QString& course,
                const QString& section, const QString& key, int maxBytes)
{
    // The size is checked before the cut, so the warning reports that bytes were lost; the
    // shortened value is still returned.
    if (ini.valueBytes(section, key) > maxBytes)
        app.services.warn(QStringLiteral("Course %1 [%2] %3: value longer than %4 bytes, cut")
                              .arg(course, section, key)
                              .arg(maxBytes));
    const QString value = ini.value(section, key, maxBytes);
    // A NUL inside the value ends it, as it ends a classic text box's string: "ab", NUL, "cd"
    // gives "ab".
    const qsizetype nul = value.indexOf(QChar(0));
    return nul < 0 ? value : value.left(nul);
}

// What a grown-up is told about a course that gives its window nothing to show.
QString unreadableCourse(const AppContext& app, const QString& course, CourseTrouble trouble)
{
    // Every message names the carrier path, shown with the platform's separators.
    const QString carrier =
        QDir::toNativeSeparators(app.dataPath(QStringLiteral("pic/fmpic/%1.bmp").arg(course)));
    switch (trouble) {
    case CourseTrouble::None:
        return {};
    case CourseTrouble::Missing:
        return QStringLiteral("找不到课程文件 %1。").arg(carrier);
    case CourseTrouble::Unreadable:
        return QStringLiteral("课程文件 %1 打不开。").arg(carrier);
    case CourseTrouble::Damaged:
        return QStringLiteral("课程文件 %1 已损坏（文件不完整），读不出课程内容。").arg(carrier);
    case CourseTrouble::NotACarrier:
        return QStringLiteral("%1 不是课程文件，读不出课程内容。").arg(carrier);
    case CourseTrouble::NoText:
        return QStringLiteral("课程文件 %1 里没有课程内容。").arg(carrier);
    }
    return {};
}

QStringList splitItems(const QString& text)
{
    // QString::split on an empty string would give one empty item; an empty value has none.
    if (text.isEmpty()) return {};
    return text.split(QLatin1Char(' '));
}

// The read itself; std::nullopt when the data folder is gone and the program is ending.
std::optional<CourseValue> readValue(AppContext& app, const QString& section, const QString& key,
                                     const QString& course)
{
    if (!DataFolderPresent(app)) {
        EndForMissingDataFolder(app);
        return std::nullopt;
    }
    CourseValue value;
    CourseTrouble trouble = CourseTrouble::None;
    // When the cache returns null the text stays empty, so items is empty and only unreadable
    // carries the problem.
    if (const DecodedCourse ini = app.courses.course(app.services, app.AppPath, course, &trouble))
        value.text = valueOf(app, *ini, course, section, key, CourseIni::ValueBytes);
    // For NoText the cache returns an empty course, so the value is empty and the message is still
    // set.
    value.unreadable = unreadableCourse(app, course, trouble);
    value.items = splitItems(value.text);
    if (value.items.size() > MaxItems) {
        app.services.warn(QStringLiteral("Course %1 [%2] %3: more than %4 items, the first %4 used")
                              .arg(course, section, key)
                              .arg(MaxItems));
        // Cut to 200, so items never runs past ItemList's indices 1..200.
        value.items.resize(MaxItems);
    }
    return value;
}

} // namespace

QPixmap DecodePicture(AppContext& app, const QByteArray& bytes, const QString& source)
{
    QPixmap picture;
    if (!picture.loadFromData(bytes))
        app.services.warn(QStringLiteral("%1 does not decode").arg(source));
    return picture;
}

bool DataFolderPresent(const AppContext& app)
{
    return QFileInfo::exists(app.dataPath(MarkerPath));
}

void EndForMissingDataFolder(AppContext& app)
{
    app.services.warn(QStringLiteral("No course data in %1: %2 is missing")
                          .arg(app.AppPath, app.dataPath(MarkerPath)));
    app.services.quit(2);
}

DecodedCourse ExtractCourseIni(AppContext& app, const QString& course)
{
    return app.courses.course(app.services, app.AppPath, course);
}

CourseValue ReadCourseItems(AppContext& app, const QString& section, const QString& key,
                            const QString& course)
{
    return readValue(app, section, key, course).value_or(CourseValue());
}

void ShareCourseItems(AppContext& app, TextBox& Txtini, const CourseValue& value)
{
    Txtini.setText(value.text);
    const QString& text = Txtini.Text();
    // The length comes from Txtini's text after setText, so it matches what the box holds.
    app.ItemTextLength = int16_t(text.size());
    if (text.isEmpty()) app.RoundIndex = 0;
    // One item per space and one after the last; without a space the classic split writes
    // nothing, so ItemList keeps what an earlier read left there.
    app.ItemIndex = int(std::min<qsizetype>(text.count(QLatin1Char(' ')), MaxItems));
    if (app.ItemIndex > 0)
        for (int k = 1; k <= value.items.size() && k <= MaxItems; ++k)
            app.ItemList[k] = value.items[k - 1];
    // With 200 or more spaces, ItemIndex and ItemCount both stop at 200.
    app.ItemCount = int16_t(std::min(app.ItemIndex + 1, MaxItems));
}

QStringList LoadCourseItems(AppContext& app, TextBox& Txtini, const QString& section,
                            const QString& key, const QString& course)
{
    // Reset first, so a read that ends the program leaves ItemIndex at zero.
    app.ItemIndex = 0;
    const std::optional<CourseValue> value = readValue(app, section, key, course);
    if (!value) return {};
    // The notice goes out before the share, so the window hears of the trouble before its fields
    // change.
    if (!value->unreadable.isEmpty())
        emit app.courseNotices.unreadable(&Txtini.form(), value->unreadable);
    ShareCourseItems(app, Txtini, *value);
    return value->items;
}

QStringList ReadNumberedValues(AppContext& app, const QString& section, const QString& course,
                               int last, bool stopAtEmpty, int maxBytes)
{
    QStringList values;
    const DecodedCourse ini = ExtractCourseIni(app, course);
    // A missing or broken course gives no values at all, not a list of empty ones.
    if (!ini) return values;
    for (int k = 1; k <= last; ++k) {
        const QString value = valueOf(app, *ini, course, section, QString::number(k), maxBytes);
        if (stopAtEmpty && value.isEmpty()) break;
        values << value;
    }
    return values;
}

QByteArray RestorePicture(AppContext& app, const QString& item)
{
    if (RefuseUnsafeName(app.services, QStringLiteral("item"), item)) return {};
    QByteArray halves[2];
    // Index 0 is the kcpic half and index 1 the wzpic half; join receives them in that order.
    const QString folders[2] = {QStringLiteral("pic/kcpic/"), QStringLiteral("pic/wzpic/")};
    for (int i = 0; i < 2; ++i) {
        const QString path = app.dataPath(folders[i] + item + QStringLiteral(".zic"));
        if (!QFileInfo::exists(path)) {
            app.services.message(QStringLiteral("文件 ") + path + QStringLiteral(" 没有找到!"),
                                 MessageIcon::Exclamation, MessageButtons::YesNo);
            // A missing half stays empty and is still passed to join.
            continue;
        }
        halves[i] = ReadDataFile(app.services, path).value_or(QByteArray());
    }
    return SplitPhoto::join(halves[0], halves[1]);
}

QList<QPixmap> LoadItemPictures(AppContext& app, const QStringList& items)
{
    // Reading stays on this thread, so that the messages for missing halves come one after
    // the other in item order; only the decoding, the slow part, is spread over the cores.
    QList<QByteArray> photos;
    photos.reserve(items.size());
    for (const QString& item : items)
        photos << RestorePicture(app, item);
    // No window shows a lesson photo larger than the stage, so no photo needs more pixels.
    QList<QImage> images = DecodePhotos(photos, ScreenSize(app));

    QList<QPixmap> pictures;
    pictures.reserve(items.size());
    for (qsizetype i = 0; i < items.size(); ++i) {
        // Items whose photo bytes are empty are not warned here; only bytes that fail to decode
        // are.
        if (!photos[i].isEmpty() && images[i].isNull())
            app.services.warn(QStringLiteral("Photo of item %1 does not decode").arg(items[i]));
        // Every item gets a pixmap, null when it did not decode, so the list stays index-aligned
        // with items.
        pictures << QPixmap::fromImage(std::move(images[i]));
    }
    return pictures;
}

QPixmap LoadItemPicture(AppContext& app, const QString& item)
{
    // Takes the many-item path, so a single photo is bounded by the screen size in the same way.
    return LoadItemPictures(app, {item}).constFirst();
}
