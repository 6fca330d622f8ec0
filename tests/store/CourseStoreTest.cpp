/*
 * Reads courses and photos from a data folder: course text kept in a bitmap carrier under
 * pic/fmpic is read back as an ini, a plain kc ini is used beside a carrier with no text, a photo
 * is rebuilt from its two .zic halves under pic/kcpic and pic/wzpic, and the marker kc/课程.mdb
 * decides whether the folder is there. Each test builds its own StoreHarness, whose services
 * record warnings, messages and quit statuses, and most tests check those counts exactly. The
 * helpers forge carriers with a wrong declared size, list the whole folder tree, and switch write
 * permission off and on, so that a read can be shown to leave the folder unchanged.
 */
#include "shell/core/CourseStore.h"
#include "StoreHarness.h"
#include "shell/data/CourseCarrier.h"

#include <QDirIterator>
#include <QFile>
#include <QtEndian>
#include <gtest/gtest.h>
#include <optional>

namespace {

const QString Course = QStringLiteral("数学课程");
// The relative path of 数学课程's carrier; tests write forged carriers straight to this path.
const QString Carrier = QStringLiteral("pic/fmpic/数学课程.bmp");

// Overwrites the four bytes at offset 2, the BMP header's file-size field, in little-endian order;
// the array is taken by value, so the good carrier it was copied from stays intact.
QByteArray withDeclaredSize(QByteArray file, qint32 size)
{
    qToLittleEndian<qint32>(size, file.data() + 2);
    return file;
}

// Every file and folder below root with its size and modification time.
QStringList listing(const QString& root)
{
    QStringList lines;
    // Hidden entries are listed too, so a hidden file written during a read would still show up.
    QDirIterator it(root, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo info(it.next());
        lines << QStringLiteral("%1 %2 %3")
                     .arg(info.filePath())
                     .arg(info.size())
                     .arg(info.lastModified().toMSecsSinceEpoch());
    }
    // Sorting makes two listings comparable whatever order the iterator happened to walk the tree
    // in.
    lines.sort();
    return lines;
}

void setWritable(const QString& root, bool writable)
{
    const QFileDevice::Permissions write =
        QFileDevice::WriteOwner | QFileDevice::WriteUser | QFileDevice::WriteGroup;
    QDirIterator it(root, QDir::AllEntries | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    // The root is added by hand because the iterator yields only the entries below it.
    QStringList paths{root};
    while (it.hasNext())
        paths << it.next();
    for (const QString& path : paths) {
        QFile file(path);
        // Only the owner, user and group write bits are added or taken away; the other bits stay
        // as they were.
        file.setPermissions(writable ? file.permissions() | write : file.permissions() & ~write);
    }
}

TEST(CourseStore, CarrierRoundTripReadsTheCourse)
{
    StoreHarness h;
    h.data.addCourse(Course, "[目录]\n1=比较\n2=10以内数数(一)\n");
    const auto ini = ExtractCourseIni(h.app, Course);
    ASSERT_TRUE(ini);
    // The second entry, with its brackets, must come back word for word, and the read must raise
    // no warning.
    EXPECT_EQ(ini->value("目录", "2"), "10以内数数(一)");
    EXPECT_TRUE(h.services.warnings.isEmpty());
}

TEST(CourseStore, CourseNamesAreUsedVerbatim)
{
    StoreHarness h;
    h.data.addCourse("输入法.ini", "[课程]\n1=大 小\n");
    // The course name is used as given, including its .ini ending, and the value keeps its inner
    // blank.
    const auto ini = ExtractCourseIni(h.app, "输入法.ini");
    ASSERT_TRUE(ini);
    EXPECT_EQ(ini->value("课程", "1"), "大 小");
}

TEST(CourseStore, BadCarriersAreReportedNotRead)
{
    const QByteArray good = CourseCarrier::make("[目录]\n1=比较\n");
    const struct {
        const char* name;
        QByteArray file;
    } cases[] = {
        {"empty file", {}},
        {"truncated header", good.left(9)},
        {"not a bitmap", QByteArray("PK") + good.mid(2)},
        {"negative size", withDeclaredSize(good, -1)},
        {"size beyond the file", withDeclaredSize(good, qint32(good.size() + 1))},
        {"size inside the header", withDeclaredSize(good, 3)},
    };
    // Each damaged carrier gets a fresh harness, so the single warning each must raise is counted
    // on its own.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        StoreHarness h;
        h.data.addFile(Carrier, c.file);
        EXPECT_FALSE(ExtractCourseIni(h.app, Course));
        ASSERT_EQ(h.services.warnings.size(), 1);
        // The warning must name the carrier's full path, so the user can find the file.
        EXPECT_TRUE(h.services.warnings[0].contains(h.data.path(Carrier)));
    }
}

// What the reading window is told, in Chinese for the grown-up, when its course gives it
// nothing: each kind of trouble once per read, naming the carrier; nothing for a whole course.
TEST(CourseStore, AnUnreadableCourseIsToldToTheReadingWindow)
{
    // The carrier's text is encoded as GBK before it goes into the bitmap, as a real course would
    // be.
    const QByteArray good = CourseCarrier::make(encodeGbk("[项目]\n项目=比较大小\n"));
    const struct {
        const char* name;
        std::optional<QByteArray> file;
        const char* told; // empty: nothing
    } cases[] = {
        {"whole", good, ""},
        {"missing", std::nullopt, "找不到课程文件"},
        {"cut inside the bitmap", good.left(60), "已损坏"},
        {"cut inside the header", good.left(9), "已损坏"},
        {"not a bitmap", QByteArray("PK") + good.mid(2), "不是课程文件"},
        {"a bare bitmap", CourseCarrier::make({}), "没有课程内容"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        StoreHarness h;
        if (c.file) h.data.addFile(Carrier, *c.file);
        std::vector<std::pair<Form*, QString>> told;
        // Collects every unreadable notice along with the window it was sent for; each case
        // expects at most one.
        QObject::connect(
            &h.app.courseNotices, &CourseNotices::unreadable,
            [&](Form* reader, const QString& what) { told.emplace_back(reader, what); });
        const QStringList items = LoadCourseItems(h.app, h.Txtini, "项目", "项目", Course);
        // ReadCourseItems must give the same text that was sent to the reading window, or an empty
        // text when nothing was sent.
        EXPECT_EQ(ReadCourseItems(h.app, "项目", "项目", Course).unreadable,
                  told.empty() ? QString() : told[0].second);
        if (!*c.told) {
            EXPECT_TRUE(told.empty());
            EXPECT_EQ(items, QStringList{"比较大小"});
            continue;
        }
        ASSERT_EQ(told.size(), 1u);
        // The notice must be addressed to the harness form that asked for the items.
        EXPECT_EQ(told[0].first, &h.form);
        EXPECT_TRUE(told[0].second.contains(QString::fromUtf8(c.told)))
            << qPrintable(told[0].second);
        // The carrier path appears with the platform's native separators, as a person reads it.
        EXPECT_TRUE(told[0].second.contains(QDir::toNativeSeparators(h.data.path(Carrier))));
        EXPECT_TRUE(items.isEmpty());
    }
}

TEST(CourseStore, InvalidGbkIsDecodedWithReplacementAndReported)
{
    StoreHarness h;
    h.data.addCourseBytes(Course, encodeGbk("[目录]\n1=a") + "\x81!\n2=b\n");
    const auto ini = ExtractCourseIni(h.app, Course);
    ASSERT_TRUE(ini);
    EXPECT_TRUE(ini->value("目录", "1").startsWith('a'));
    // Decoding does not stop at the bad bytes: the value keeps a and carries a replacement
    // character where they stood.
    EXPECT_TRUE(ini->value("目录", "1").contains(QChar::ReplacementCharacter));
    ASSERT_EQ(h.services.warnings.size(), 1);
    EXPECT_TRUE(h.services.warnings[0].contains("line 2"));
}

TEST(CourseStore, PlainIniBesideATextlessCarrierIsReadAndKept)
{
    StoreHarness h;
    h.data.addFile(Carrier, CourseCarrier::make({}));
    // A carrier with no text falls back to kc/数学课程.ini; its two items separated by a blank give an
    // ItemCount of 2.
    h.data.addFile("kc/数学课程.ini", encodeGbk("[项目]\n项目=比较大小 比较多少\n"));
    LoadCourseItems(h.app, h.Txtini, "项目", "项目", Course);
    EXPECT_EQ(h.Txtini.Text(), "比较大小 比较多少");
    EXPECT_EQ(h.app.ItemCount, 2);
    // The plain ini is only read, never deleted.
    EXPECT_TRUE(QFile::exists(h.data.path("kc/数学课程.ini")));
}

TEST(CourseStore, TextlessCarrierWithoutIniIsAnEmptyCourse)
{
    StoreHarness h;
    h.data.addFile(Carrier, CourseCarrier::make({}));
    const auto ini = ExtractCourseIni(h.app, Course);
    ASSERT_TRUE(ini);
    // With no ini beside it, a textless carrier still gives an ini, just one with no sections, and
    // one warning.
    EXPECT_TRUE(ini->sections().isEmpty());
    EXPECT_EQ(h.services.warnings.size(), 1);
}

TEST(CourseStore, CarrierTextWinsOverAStaleIni)
{
    StoreHarness h;
    h.data.addCourse(Course, "[项目]\n项目=新\n");
    h.data.addFile("kc/数学课程.ini", encodeGbk("[项目]\n项目=旧的很长的值\n"));
    // When both exist, the carrier's text is used and the ini beside it is ignored.
    EXPECT_EQ(ExtractCourseIni(h.app, Course)->value("项目", "项目"), "新");
}

TEST(CourseStore, ReadsWriteNothingAndWorkFromAReadOnlyFolder)
{
    StoreHarness h;
    h.data.addCourse(Course, "[图片]\n图片=苹果 梨\n");
    h.data.addPhoto("苹果", DataFixture::picture());
    // The snapshot is taken while the folder can still be written to.
    const QStringList before = listing(h.data.root());

    setWritable(h.data.root(), false);
    LoadCourseItems(h.app, h.Txtini, "图片", "图片", Course);
    const QPixmap photo = LoadItemPicture(h.app, "苹果");
    // Write permission is put back before any check, so the temporary folder can still be removed
    // afterwards.
    setWritable(h.data.root(), true);

    EXPECT_EQ(h.app.ItemCount, 2);
    EXPECT_FALSE(photo.isNull());
    // An identical listing, with the same sizes and times, shows that the reads created or touched
    // nothing.
    EXPECT_EQ(listing(h.data.root()), before);
}

TEST(CourseStore, PhotoHalvesJoinIntoTheOriginalBytes)
{
    StoreHarness h;
    h.data.addPhoto("苹果", DataFixture::picture(Qt::red));
    // The two halves joined must equal the JPEG bytes of the red picture, byte for byte.
    EXPECT_EQ(RestorePicture(h.app, "苹果"), DataFixture::jpeg(DataFixture::picture(Qt::red)));
    const QImage image = LoadItemPicture(h.app, "苹果").toImage();
    ASSERT_FALSE(image.isNull());
    // A red channel above 200 rather than exactly 255 allows for JPEG's lossy colours.
    EXPECT_GT(qRed(image.pixel(8, 8)), 200);
    EXPECT_TRUE(h.services.messages.isEmpty());
}

TEST(CourseStore, MissingHalvesGiveOneMessageEach)
{
    StoreHarness h;
    h.data.addPhoto("苹果", DataFixture::picture());
    h.data.removeFile("pic/wzpic/苹果.zic");
    const QByteArray firstHalf = RestorePicture(h.app, "苹果");
    // With the wzpic half gone, the kcpic half is still returned, and one message names the
    // missing file.
    EXPECT_FALSE(firstHalf.isEmpty());
    ASSERT_EQ(h.services.messages.size(), 1);
    EXPECT_EQ(h.services.messages[0], "文件 " + h.data.path("pic/wzpic/苹果.zic") + " 没有找到!");

    h.services.clearRecords();
    EXPECT_TRUE(LoadItemPicture(h.app, "香蕉").isNull());
    // For a photo with neither half, the messages name the kcpic half first and then the wzpic
    // half.
    EXPECT_EQ(h.services.messages,
              QStringList({"文件 " + h.data.path("pic/kcpic/香蕉.zic") + " 没有找到!",
                           "文件 " + h.data.path("pic/wzpic/香蕉.zic") + " 没有找到!"}));
}

TEST(CourseStore, PhotoThatDoesNotDecodeIsANullPixmapAndAWarning)
{
    StoreHarness h;
    // The two halves join into bytes that do not decode as an image: the result is a null pixmap
    // and one warning.
    h.data.addFile("pic/kcpic/苹果.zic", "not a");
    h.data.addFile("pic/wzpic/苹果.zic", " jpeg");
    EXPECT_TRUE(LoadItemPicture(h.app, "苹果").isNull());
    EXPECT_EQ(h.services.warnings.size(), 1);
}

TEST(CourseStore, UnsafeNamesNeverReachTheFileSystem)
{
    StoreHarness h;
    // Files that the crafted names would reach if they were let through.
    h.data.addPhoto("苹果", DataFixture::picture());
    h.data.addCourse(Course, "[项目]\n项目=比较\n");
    const QString unsafe[] = {"../kcpic/苹果",           "..", "a/b", "a\\b", "bad\nname",
                              QString("nul") + QChar(0), ""};
    for (const QString& name : unsafe) {
        SCOPED_TRACE(name.toStdString());
        h.services.clearRecords();
        EXPECT_TRUE(RestorePicture(h.app, name).isEmpty());
        EXPECT_FALSE(ExtractCourseIni(h.app, name));
        EXPECT_TRUE(h.services.messages.isEmpty());
        // Two warnings, one from each call, and no message to the user, for every name in the
        // list.
        EXPECT_EQ(h.services.warnings.size(), 2);
    }
}

TEST(CourseStore, MarkerDecidesWhetherTheDataFolderIsThere)
{
    StoreHarness h;
    EXPECT_TRUE(DataFolderPresent(h.app));
    h.data.removeFile("kc/课程.mdb");
    EXPECT_FALSE(DataFolderPresent(h.app));
    // A missing data folder ends the program with status 2 and a warning that names the folder.
    EndForMissingDataFolder(h.app);
    EXPECT_EQ(h.services.quitStatuses, std::vector<int>{2});
    ASSERT_EQ(h.services.warnings.size(), 1);
    EXPECT_TRUE(h.services.warnings[0].contains(h.data.root()));
}

} // namespace
