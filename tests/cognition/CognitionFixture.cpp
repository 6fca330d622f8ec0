/*
 * Builds the test world for the cognition activities: a stage fixture `fx` over the data directory
 * `data`, with the cognition windows registered, plus helpers that write pictures and course files
 * into that directory. Every item gets a solid colour of its own from colourOf, so itemShown can
 * later tell from a picture's centre pixel which item a window is showing. The setters keep
 * categories, colours, lessons and outlines in members. All of them except setSequence rebuild the
 * whole 课程 course through writeLessons, so they can be called in any order. chooseLesson copies
 * one lesson's photos into the app state, and rewards filters the service log.
 */
#include "CognitionFixture.h"

#include "activities/cognition/CognitionWindows.h"

namespace {

// Formats one course line as the key, '=', the items joined by single spaces, and a newline:
// lessonLines("k", {"a", "b"}) gives "k=a b\n", and an empty list gives "k=\n". A key may begin
// with a section header and a newline, which then comes first.
QString lessonLines(const QString& key, const QStringList& items)
{
    return key + QLatin1Char('=') + items.join(QLatin1Char(' ')) + QLatin1Char('\n');
}

} // namespace

CognitionFixture::CognitionFixture(QSize screen)
    : fx(data.root(), screen)
{
    registerCognitionWindows(fx.windows);
}

// Colours 50 steps apart in each channel: a JPEG of one of them is never taken for another.
QColor CognitionFixture::colourOf(const QString& item)
{
    // The colour is remembered per item, so the photo a setter writes and the colour itemShown
    // compares against always agree.
    if (auto it = palette_.find(item); it != palette_.end()) return it->second;
    const int i = int(palette_.size());
    // The index is read as three base-5 digits, one per channel, each giving 30 to 230. For i = 7:
    // red 30 + 50 * 2 = 130, green 30 + 50 * 1 = 80, blue 30. From i = 125 on, the digits wrap and
    // colours repeat.
    const QColor colour(30 + 50 * (i % 5), 30 + 50 * (i / 5 % 5), 30 + 50 * (i / 25 % 5));
    palette_.emplace(item, colour);
    return colour;
}

void CognitionFixture::setCategories(const Categories& categories)
{
    // The categories replace any set earlier, and their item lists are written into 课程 by
    // writeLessons below.
    categories_ = categories;
    QStringList names;
    for (const auto& [name, items] : categories) {
        names << name;
        for (const QString& item : items)
            data.addPhoto(item, DataFixture::picture(colourOf(item)));
    }
    // The 分类 course holds its header and then the single line 类别=, followed by the category names.
    data.addCourse(QStringLiteral("分类"), lessonLines(QStringLiteral("[类别]\n类别"), names));
    writeLessons();
}

void CognitionFixture::setColours(const QStringList& colours)
{
    colours_ = colours;
    // Each colour's picture is a JPEG file named after it. writeLessons lists the same names under
    // [分辨颜色].
    for (const QString& colour : colours)
        data.addFile(QStringLiteral("pic/color/%1.jpg").arg(colour),
                     DataFixture::jpeg(DataFixture::picture(colourOf(colour))));
    writeLessons();
}

void CognitionFixture::setSequence(const QStringList& items)
{
    // Neither kept in a member nor followed by writeLessons: the sequence has its own pictures and
    // its own course.
    for (const QString& item : items)
        data.addFile(QStringLiteral("pic/顺序推理图/%1.jpg").arg(item),
                     DataFixture::jpeg(DataFixture::picture(colourOf(item))));
    // The items go, in the order given, on the one line keyed 1 under [顺序推理].
    data.addCourse(QStringLiteral("顺序推理"), lessonLines(QStringLiteral("[顺序推理]\n1"), items));
}

void CognitionFixture::setLesson(const QString& lesson, const QStringList& items)
{
    for (const QString& item : items) {
        // photos_ keeps the image so chooseLesson can hand it to the app. Adding an item again
        // overwrites its photo.
        photos_[item] = DataFixture::picture(colourOf(item));
        data.addPhoto(item, photos_[item]);
    }
    // Appended, not replaced: two calls with one lesson name make two entries, and chooseLesson
    // goes through both, the later one writing last.
    lessons_.emplace_back(lesson, items);
    writeLessons();
}

// The caller's images get no palette entry, so itemShown does not map them back to these item
// names.
void CognitionFixture::setLesson(const QString& lesson,
                                 const std::vector<std::pair<QString, QImage>>& photos)
{
    QStringList items;
    for (const auto& [item, photo] : photos) {
        data.addPhoto(item, photo);
        photos_[item] = photo;
        items << item;
    }
    lessons_.emplace_back(lesson, items);
    writeLessons();
}

void CognitionFixture::setOutlines(const std::vector<std::pair<QString, QImage>>& pages)
{
    // Each call replaces the whole page list.
    outlines_.clear();
    for (const auto& [name, outline] : pages) {
        outlines_ << name;
        // A null image still lists its page name but writes no BMP, which leaves a page whose
        // outline file is absent.
        if (!outline.isNull())
            data.addFile(QStringLiteral("pic/drawpic/%1.bmp").arg(name), DataFixture::bmp(outline));
    }
    writeLessons();
}

void CognitionFixture::chooseLesson(const QString& lesson)
{
    // ItemPictures is filled from key 1: for items {a, b}, a's photo goes to 1 and b's to 2. Keys
    // above the lesson's size are left as they were.
    fx.app.CurrentArea = QStringLiteral("手眼协调");
    fx.app.CurrentLesson = lesson;
    for (const auto& [name, items] : lessons_) {
        if (name != lesson) continue;
        for (int k = 1; k <= items.size(); ++k)
            fx.app.ItemPictures[size_t(k)] = QPixmap::fromImage(photos_[items[k - 1]]);
    }
}

void CognitionFixture::writeLessons()
{
    // The course is rebuilt from the members each time, in this order: [课程图片] with the category
    // item lists and then the lesson item lists, [分辨颜色], [填色图片] on key 1, and [课程目录]. An empty
    // member still writes its key line.
    QString text = QStringLiteral("[课程图片]\n");
    for (const auto& [name, items] : categories_)
        text += lessonLines(name, items);
    for (const auto& [name, items] : lessons_)
        text += lessonLines(name, items);
    text += QStringLiteral("[分辨颜色]\n") + lessonLines(QStringLiteral("颜色"), colours_);
    text += QStringLiteral("[填色图片]\n") + lessonLines(QStringLiteral("1"), outlines_);
    QStringList lessons;
    // Lesson names are listed in the order they were added, so the first setLesson call names the
    // first lesson of [课程目录].
    for (const auto& [name, items] : lessons_)
        lessons << name;
    text += QStringLiteral("[课程目录]\n") + lessonLines(QStringLiteral("课程目录"), lessons);
    data.addCourse(QStringLiteral("课程"), text);
}

QStringList CognitionFixture::rewards() const
{
    QStringList lines;
    // Keeps whole log lines that start with "reward ", in log order.
    for (const QString& line : fx.services.logLines)
        if (line.startsWith(QStringLiteral("reward "))) lines << line;
    return lines;
}

QString CognitionFixture::itemShown(const QImage& picture) const
{
    if (picture.isNull()) return {};
    // Only the centre pixel is read. Palette colours differ by at least 50 in some channel, so a
    // pixel within 20 on every channel can match only one of them, apart from the colours that
    // repeat. A null picture, or no match, gives an empty string.
    const QColor c = picture.pixelColor(picture.width() / 2, picture.height() / 2);
    for (const auto& [item, colour] : palette_)
        if (std::abs(c.red() - colour.red()) < 20 && std::abs(c.green() - colour.green()) < 20 &&
            std::abs(c.blue() - colour.blue()) < 20)
            return item;
    return {};
}

// Appends 1 to n to the stem: numbered("果", 2) gives {"果1", "果2"}. Any n below 1 gives an empty
// list.
QStringList numbered(const QString& stem, int n)
{
    QStringList names;
    for (int i = 1; i <= n; ++i)
        names << stem + QString::number(i);
    return names;
}
