// The generated demo folder keeps the promises its pictures and courses make to the
// activities: outlines that a flood fill cannot leak out of, mazes a child can solve,
// courses that decode cleanly, and stroke files for every character the first writing
// lessons ask for.

#include "shell/data/CourseCarrier.h"
#include "shell/data/CourseIni.h"
#include "shell/data/StrokeFile.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <gtest/gtest.h>

#include <deque>
#include <vector>

namespace {

// Read on each call; an unset variable gives an empty string, which SetUp treats as no demo data.
QString demoFolder()
{
    return qEnvironmentVariable("MINDLARK_DEMO_DATA");
}

// Full paths of the plain files in a demo subfolder that match one wildcard, sorted by name; a
// missing subfolder gives an empty list, which the callers' minimum counts then reject.
QStringList filesIn(const QString& relative, const QString& pattern)
{
    QDir dir(demoFolder() + QLatin1Char('/') + relative);
    QStringList paths;
    for (const QString& name : dir.entryList({pattern}, QDir::Files, QDir::Name))
        paths << dir.filePath(name);
    return paths;
}

class DemoData : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Each DemoData test is skipped, not failed, unless the folder holds kc/课程.mdb.
        if (demoFolder().isEmpty() || !QFile::exists(demoFolder() + QStringLiteral("/kc/课程.mdb")))
            GTEST_SKIP() << "no generated demo folder in MINDLARK_DEMO_DATA";
    }
};

TEST_F(DemoData, OutlinesArePureBlackOnPureWhite)
{
    const QStringList outlines = filesIn(QStringLiteral("pic/drawpic"), QStringLiteral("*.bmp"));
    ASSERT_GE(outlines.size(), 10);
    for (const QString& path : outlines) {
        // RGB32 makes each scan line an array of 32-bit QRgb values, which the reinterpret_cast
        // relies on; the mask then drops the alpha byte, so a single grey pixel fails with its hex
        // colour and position.
        const QImage image = QImage(path).convertToFormat(QImage::Format_RGB32);
        ASSERT_FALSE(image.isNull()) << qPrintable(path);
        for (int y = 0; y < image.height(); ++y) {
            const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
            for (int x = 0; x < image.width(); ++x) {
                const QRgb c = row[x] & 0xFFFFFF;
                ASSERT_TRUE(c == 0x000000 || c == 0xFFFFFF)
                    << qPrintable(path) << " has colour " << std::hex << c << " at " << std::dec
                    << x << "," << y;
            }
        }
    }
}

// Whether a square pen of the given side can travel from the left red area to the right
// one without touching a black wall.
bool solvable(const QImage& maze, int pen)
{
    const int w = maze.width(), h = maze.height();
    auto black = [&](int x, int y) { return (maze.pixel(x, y) & 0xFFFFFF) == 0x000000; };
    auto red = [&](int x, int y) { return (maze.pixel(x, y) & 0xFFFFFF) == 0xFF0000; };
    // A pen position is free when its whole square is clear of walls: prefix sums of walls.
    std::vector<int> walls((w + 1) * (h + 1), 0);
    // walls[(y+1)*(w+1)+x+1] counts the black pixels from (0,0) to (x,y) by inclusion-exclusion;
    // the zero first row and column mean the edges need no branch. For a 2×2 image that is black
    // only at (0,0), the last two rows read 0,1,1.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            walls[(y + 1) * (w + 1) + x + 1] = black(x, y) + walls[y * (w + 1) + x + 1] +
                                               walls[(y + 1) * (w + 1) + x] -
                                               walls[y * (w + 1) + x];
    // Four lookups count the walls in the square from (x,y) to (x+pen-1,y+pen-1), whatever the pen
    // size; callers must keep x+pen<=w and y+pen<=h.
    auto free = [&](int x, int y) {
        const int x2 = x + pen, y2 = y + pen;
        return walls[y2 * (w + 1) + x2] - walls[y * (w + 1) + x2] - walls[y2 * (w + 1) + x] +
                   walls[y * (w + 1) + x] ==
               0;
    };
    // Positions are the pen's top-left corner; marking seen on push queues each corner at most
    // once, so the search ends within w*h steps.
    std::vector<char> seen(w * h, 0);
    std::deque<std::pair<int, int>> queue;
    // A start corner lies in the left third, is red itself and has a wall-free square; only that
    // one pixel has to be red.
    for (int y = 0; y + pen <= h; ++y)
        for (int x = 0; x < w / 3; ++x)
            if (red(x, y) && x + pen <= w && free(x, y)) {
                seen[y * w + x] = 1;
                queue.emplace_back(x, y);
            }
    while (!queue.empty()) {
        const auto [x, y] = queue.front();
        queue.pop_front();
        // Success is judged when a corner leaves the queue: it must be red and past two thirds of
        // the width. With w=200 that means x > 133, while starts need x < 66.
        if (x > 2 * w / 3 && red(x, y)) return true;
        const int steps[4][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
        for (const auto& s : steps) {
            const int nx = x + s[0], ny = y + s[1];
            // Bounds are checked before free() so its lookups stay inside the table.
            if (nx < 0 || ny < 0 || nx + pen > w || ny + pen > h || seen[ny * w + nx]) continue;
            if (!free(nx, ny)) continue;
            seen[ny * w + nx] = 1;
            queue.emplace_back(nx, ny);
        }
    }
    return false;
}

// The good and bad pictures lie on windows of every colour: around the drawing every
// frame lets the window show through, and the drawing itself is opaque.
TEST_F(DemoData, GoodAndBadPicturesAreSeeThroughAroundTheirDrawing)
{
    for (const char* name : {"pic/good.gif", "pic/bad.gif"}) {
        QImageReader reader(demoFolder() + QLatin1Char('/') + QLatin1String(name));
        int frames = 0;
        // Frames are read until read fails; a missing file gives zero frames, which the animation
        // check reports.
        for (QImage frame; reader.read(&frame); ++frames) {
            SCOPED_TRACE(std::string(name) + " frame " + std::to_string(frames));
            // ARGB32 lets qAlpha read the transparency: the four corners must be 0 and the centre
            // 255.
            const QImage argb = frame.convertToFormat(QImage::Format_ARGB32);
            for (QPoint corner :
                 {QPoint(0, 0), QPoint(argb.width() - 1, 0), QPoint(0, argb.height() - 1),
                  QPoint(argb.width() - 1, argb.height() - 1)})
                EXPECT_EQ(qAlpha(argb.pixel(corner)), 0);
            EXPECT_EQ(qAlpha(argb.pixel(argb.width() / 2, argb.height() / 2)), 255);
        }
        EXPECT_GT(frames, 1) << name << " is an animation";
    }
}

TEST_F(DemoData, TenMazesOfBlackWhiteAndRedEachSolvableWithAFourPixelLine)
{
    for (int n = 0; n <= 9; ++n) {
        // Each of 0.bmp to 9.bmp must load, hold only black, white and red, and let a four-pixel
        // pen cross between its red areas.
        const QString path = demoFolder() + QStringLiteral("/pic/handeye/%1.bmp").arg(n);
        const QImage maze = QImage(path).convertToFormat(QImage::Format_RGB32);
        ASSERT_FALSE(maze.isNull()) << qPrintable(path);
        for (int y = 0; y < maze.height(); ++y)
            for (int x = 0; x < maze.width(); ++x) {
                const QRgb c = maze.pixel(x, y) & 0xFFFFFF;
                ASSERT_TRUE(c == 0 || c == 0xFFFFFF || c == 0xFF0000)
                    << qPrintable(path) << " at " << x << "," << y;
            }
        EXPECT_TRUE(solvable(maze, 4)) << qPrintable(path);
    }
}

TEST(MazeCheck, AWallAcrossTheMazeMakesItUnsolvable)
{
    QImage maze(200, 100, QImage::Format_RGB32);
    maze.fill(Qt::white);
    // This test needs no demo data: red strips ten pixels wide at both edges, in rows 40 to 59,
    // fall inside the left and right thirds of the 200-pixel width.
    for (int y = 40; y < 60; ++y)
        for (int x = 0; x < 10; ++x) {
            maze.setPixel(x, y, 0xFF0000);
            maze.setPixel(199 - x, y, 0xFF0000);
        }
    EXPECT_TRUE(solvable(maze, 4));
    // A full-height black column at x=100 lies in every pen square with a corner x from 97 to 100,
    // so no pen crosses.
    for (int y = 0; y < 100; ++y)
        maze.setPixel(100, y, 0x000000);
    EXPECT_FALSE(solvable(maze, 4));
}

TEST_F(DemoData, EveryCourseDecodesWithoutProblems)
{
    const QStringList carriers = filesIn(QStringLiteral("pic/fmpic"), QStringLiteral("*.bmp"));
    ASSERT_GE(carriers.size(), 10);
    // Each carrier must decode to text that parses as a course with no problems; the problems are
    // joined line by line into the failure message.
    for (const QString& path : carriers) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const CourseCarrier::Contents contents = CourseCarrier::read(file.readAll());
        ASSERT_EQ(contents.status, CourseCarrier::Status::Text) << qPrintable(path);
        const CourseIni ini = CourseIni::parse(contents.text);
        EXPECT_TRUE(ini.problems().isEmpty())
            << qPrintable(path) << ": " << qPrintable(ini.problems().join(QLatin1Char('\n')));
    }
}

// In 单图学习 the word beside the photo brings the thumbnails back once the photo has run
// off, and before that it closes the window: the spoken instruction says both.
TEST_F(DemoData, PictureLearningsInstructionSaysWhereTheWordLeads)
{
    QFile file(demoFolder() + QStringLiteral("/pic/fmpic/提示.bmp"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const CourseIni ini = CourseIni::parse(CourseCarrier::read(file.readAll()).text);
    // The instruction is the Frmdangtugzh key in section 提示; both words must occur in it.
    const QString said = ini.value(QStringLiteral("提示"), QStringLiteral("Frmdangtugzh"));
    EXPECT_TRUE(said.contains(QStringLiteral("回来"))) << qPrintable(said);
    EXPECT_TRUE(said.contains(QStringLiteral("离开"))) << qPrintable(said);
}

// "演　示" replays something real for every character of the first four writing lessons.
TEST_F(DemoData, TheFirstFourWritingLessonsHaveStrokesInsideTheWritingBox)
{
    QFile file(demoFolder() + QStringLiteral("/pic/fmpic/输入法.ini.bmp"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const CourseIni lessons = CourseIni::parse(CourseCarrier::read(file.readAll()).text);
    for (int lesson = 1; lesson <= 4; ++lesson) {
        // The lessons are keys 1 to 4 of section 课程; each character of a lesson line needs its own
        // data/<character>.ini.
        const QString line = lessons.value(QStringLiteral("课程"), QString::number(lesson));
        ASSERT_FALSE(line.isEmpty()) << lesson;
        for (const QChar character : line) {
            QFile strokes(demoFolder() + QStringLiteral("/data/") + character +
                          QStringLiteral(".ini"));
            ASSERT_TRUE(strokes.open(QIODevice::ReadOnly)) << qPrintable(strokes.fileName());
            const QByteArray text = strokes.readAll();
            // The raw bytes must start with CRLF, [1], CRLF and key 1, so a file with other line
            // endings fails even if it parses.
            EXPECT_TRUE(text.startsWith("\r\n[1]\r\n1=")) << qPrintable(strokes.fileName());
            QStringList problems;
            const Strokes parsed = StrokeFile::parse(text, &problems);
            EXPECT_FALSE(parsed.isEmpty()) << qPrintable(strokes.fileName());
            EXPECT_TRUE(problems.isEmpty()) << qPrintable(problems.join(QLatin1Char(' ')));
            // QRect(0,0,BoxSide,BoxSide).contains accepts 0 to BoxSide-1 on each axis.
            for (const Stroke& stroke : parsed)
                for (const QPoint& p : stroke)
                    EXPECT_TRUE(QRect(0, 0, StrokeFile::BoxSide, StrokeFile::BoxSide).contains(p))
                        << qPrintable(strokes.fileName());
        }
    }
}

} // namespace
