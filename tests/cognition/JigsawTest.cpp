// The jigsaw: the grids of the menu, the cutting, the drops within 8 pixels of a piece's own
// cell, the slide of a finished picture and the lesson's pictures in turn.

#include "CognitionFixture.h"
#include "activities/cognition/FrmPingtuMenu.h"
#include "activities/cognition/Frmpingtu2.h"
#include "activities/cognition/JigsawPuzzle.h"
#include "ui/Timer.h"

#include <gtest/gtest.h>

namespace {

// A tolerance of 24 per channel lets colours that have been stretched into pieces or thumbnails
// still match.
bool near(QColor a, QColor b)
{
    return std::abs(a.red() - b.red()) < 24 && std::abs(a.green() - b.green()) < 24 &&
           std::abs(a.blue() - b.blue()) < 24;
}

QColor centreColour(const QImage& image)
{
    // Integer halves: an 8 x 8 cell is read at (4, 4).
    return image.pixelColor(image.width() / 2, image.height() / 2);
}

// A picture of coloured bands, rows x cols of them, numbered row by row.
QImage bands(int rows, int cols, const std::vector<QColor>& colours, int side = 8)
{
    // Band i lies at column i % cols and row i / cols. For a 2 x 3 grid with side 8, band 4 covers
    // x 8 to 15 and y 8 to 15. colours needs at least rows * cols entries.
    QImage image(cols * side, rows * side, QImage::Format_RGB32);
    for (int i = 0; i < rows * cols; ++i)
        for (int y = 0; y < side; ++y)
            for (int x = 0; x < side; ++x)
                image.setPixelColor((i % cols) * side + x, (i / cols) * side + y,
                                    colours[size_t(i)]);
    return image;
}

const std::vector<QColor> Six{Qt::red, Qt::green, Qt::blue, Qt::yellow, Qt::cyan, Qt::magenta};

TEST(JigsawGrid, EachThumbnailHasItsGridAndOtherTypesKeepThePreviousOne)
{
    const JigsawGrid previous{3, 3};
    // Grids are rows by columns: type 0 is 2 rows by 1 column and type 2 is 2 by 3. Types outside
    // 0 to 5 return the grid passed in.
    const std::vector<std::pair<int, JigsawGrid>> cases{
        {0, {2, 1}}, {1, {2, 2}}, {2, {2, 3}},    {3, {3, 3}},
        {4, {4, 4}}, {5, {5, 5}}, {-1, previous}, {6, previous},
    };
    for (const auto& [type, grid] : cases)
        EXPECT_EQ(GridOfPuzzleType(type, previous), grid) << type;
}

TEST(JigsawGrid, CellsAreCutRowByRowAndWhatDoesNotDivideIsLeftOut)
{
    const std::vector<QImage> halves = CutIntoCells(bands(2, 1, {Qt::red, Qt::blue}), {2, 1});
    ASSERT_EQ(halves.size(), 2u);
    EXPECT_EQ(centreColour(halves[0]), QColor(Qt::red)) << "the upper half first";
    EXPECT_EQ(centreColour(halves[1]), QColor(Qt::blue));

    const std::vector<QImage> six = CutIntoCells(bands(2, 3, Six), {2, 3});
    ASSERT_EQ(six.size(), 6u);
    for (size_t i = 0; i < 6; ++i) {
        EXPECT_EQ(six[i].size(), QSize(8, 8));
        EXPECT_EQ(centreColour(six[i]), Six[i]) << i;
    }

    // 7 / 2 = 3 and 5 / 2 = 2, so each cell is 3 x 2 and the last column and row of pixels are
    // dropped.
    QImage odd(7, 5, QImage::Format_RGB32);
    odd.fill(Qt::white);
    for (const QImage& cell : CutIntoCells(odd, {2, 2}))
        EXPECT_EQ(cell.size(), QSize(3, 2));
}

TEST(JigsawPuzzle, APieceCountsOnceAndTheLastOneFinishes)
{
    JigsawPuzzle puzzle;
    puzzle.cut({2, 1});
    // place returns true only for the piece that completes the puzzle. Placing a piece that is
    // already placed adds nothing.
    EXPECT_FALSE(puzzle.place(1));
    EXPECT_FALSE(puzzle.place(1)) << "the same piece again";
    EXPECT_EQ(puzzle.PlacedCount(), 1);
    EXPECT_TRUE(puzzle.place(0));
    // Cutting again resets the placed count, and the piece count becomes rows times columns.
    puzzle.cut({2, 2});
    EXPECT_EQ(puzzle.PlacedCount(), 0);
    EXPECT_EQ(puzzle.PieceCount(), 4);
}

TEST(FrmPingtuMenu, SixNumberedThumbnailsCrossedByTheirGridsAndAClickOpensThePuzzle)
{
    CognitionFixture m;
    m.setLesson(QStringLiteral("水果"), numbered(QStringLiteral("果"), 2));
    m.chooseLesson(QStringLiteral("水果"));
    // Score is set beforehand to show that opening the menu resets it.
    m.fx.app.Score = 7;
    auto* menu = m.open<FrmPingtuMenu>("FrmPingtuMenu");
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(m.fx.app.Score, 0);
    for (int i = 0; i < 6; ++i) {
        const PictureBox& t = menu->Picture1[i];
        EXPECT_TRUE(t.Visible());
        EXPECT_DOUBLE_EQ(t.Left(), 480);
        // The thumbnails stack at 120, 208, 296 and so on, 88 apart.
        EXPECT_DOUBLE_EQ(t.Top(), 120 + 88 * i);
    }
    // The lines fall between pixels (81 / 2 = 40.5): a line is found within a pixel of its place.
    const auto lineAcross = [](const QImage& t, double y) {
        for (int dy = -1; dy <= 1; ++dy)
            if (t.pixelColor(70, int(y) + dy) == QColor(Qt::black)) return true;
        return false;
    };
    const auto lineDown = [](const QImage& t, double x) {
        for (int dx = -1; dx <= 1; ++dx)
            if (t.pixelColor(int(x) + dx, 75) == QColor(Qt::black)) return true;
        return false;
    };
    const QImage& halves = menu->Picture1[0].image();
    // The 2 x 1 grid draws only the middle line across.
    EXPECT_TRUE(lineAcross(halves, 40.5)) << "one line across the middle";
    EXPECT_FALSE(lineDown(halves, 40.5)) << "and none down";
    const QImage& thirds = menu->Picture1[2].image();
    // The 2 x 3 grid draws lines down at 27 and 54 and none across at 27. Its one line across lies
    // at 40.5.
    EXPECT_TRUE(lineDown(thirds, 27)) << "lines at a third of the width";
    EXPECT_TRUE(lineDown(thirds, 54));
    EXPECT_FALSE(lineAcross(thirds, 27));
    const QImage& fifths = menu->Picture1[5].image();
    // The 5 x 5 grid draws lines at 16.2, 32.4, 48.6 and 64.8 both ways.
    for (int k = 1; k < 5; ++k) {
        EXPECT_TRUE(lineAcross(fifths, 81.0 * k / 5)) << k;
        EXPECT_TRUE(lineDown(fifths, 81.0 * k / 5)) << k;
    }

    // The click stores the thumbnail's type, draws it raised and opens the puzzle with its 3 x 3
    // grid.
    m.click(&menu->Picture1[3]);
    EXPECT_EQ(m.fx.app.PuzzleType, 3);
    EXPECT_TRUE(menu->raised(3));
    const QImage& raised = menu->Picture1[3].image();
    EXPECT_EQ(raised.pixelColor(0, 40), QColor(Qt::white)) << "a light edge on the left";
    EXPECT_EQ(raised.pixelColor(80, 40), QColor(64, 64, 64)) << "a dark one on the right";
    EXPECT_FALSE(menu->raised(2));
    auto* puzzle = m.fx.windows.find<Frmpingtu2>(QStringLiteral("Frmpingtu2"));
    ASSERT_NE(puzzle, nullptr);
    EXPECT_EQ(puzzle->puzzle().PieceCount(), 9);
}

// A puzzle window over a lesson the chooser has loaded.
struct Jigsaw {
    // The lesson, the chosen pictures and PuzzleType are all set before the window is opened.
    Jigsaw(int type, const std::vector<std::pair<QString, QImage>>& photos)
    {
        m.setLesson(QStringLiteral("课"), photos);
        m.chooseLesson(QStringLiteral("课"));
        m.fx.app.PuzzleType = int16_t(type);
        w = m.open<Frmpingtu2>("Frmpingtu2");
    }
    Jigsaw(int type, int pictures)
        : Jigsaw(type, solid(pictures))
    {
    }
    // Takes its colours from a list of four, so n is at most 4.
    static std::vector<std::pair<QString, QImage>> solid(int n)
    {
        std::vector<std::pair<QString, QImage>> photos;
        const std::vector<QColor> colours{Qt::darkRed, Qt::darkGreen, Qt::darkBlue, Qt::darkCyan};
        for (int i = 0; i < n; ++i)
            photos.emplace_back(QStringLiteral("图%1").arg(i + 1),
                                DataFixture::picture(colours[size_t(i)]));
        return photos;
    }
    QWindow* screen() { return m.fx.stage.windowHandle(); }
    QPoint centreOf(QWidget* box) { return centreIn(m, box); }
    void drag(int piece, QPoint to)
    {
        const QPoint from = centreOf(&w->Picture1[piece]);
        QTest::mouseMove(screen(), from);
        QTest::mousePress(screen(), Qt::LeftButton, {}, from);
        // The pointer passes a midpoint, so the window sees motion between press and release.
        QTest::mouseMove(screen(), (from + to) / 2);
        QTest::mouseMove(screen(), to);
        QTest::mouseRelease(screen(), Qt::LeftButton, {}, to);
    }
    void place(int piece) { placeIn(m, *w, piece); }
    void finish() { finishIn(m, *w); }

    static QPoint centreIn(CognitionFixture& m, QWidget* box)
    {
        return m.fx.onStage(box, {box->width() / 2, box->height() / 2});
    }
    static void placeIn(CognitionFixture& m, Frmpingtu2& w, int piece)
    {
        const QPoint from = centreIn(m, &w.Picture1[piece]);
        const QPoint to = centreIn(m, &w.Picture2[piece]);
        QWindow* screen = m.fx.stage.windowHandle();
        QTest::mouseMove(screen, from);
        QTest::mousePress(screen, Qt::LeftButton, {}, from);
        QTest::mouseMove(screen, to);
        QTest::mouseRelease(screen, Qt::LeftButton, {}, to);
    }
    // Places every piece, the one in front first, and lets the picture slide away.
    static void finishIn(CognitionFixture& m, Frmpingtu2& w)
    {
        for (int i = w.puzzle().PieceCount() - 1; i >= 0; --i)
            if (!w.puzzle().placed(i)) placeIn(m, w, i);
        // At most 200 ticks, so a timer that never stops cannot hang the test.
        for (int tick = 0; tick < 200 && w.Timer2->isRunning(); ++tick)
            w.Timer2->fire();
    }

    CognitionFixture m;
    Frmpingtu2* w = nullptr;
};

TEST(Frmpingtu2, TheCanvasIsCutIntoPiecesOnTheBottomEdgeAndAnEmptyGridOverTheCanvas)
{
    // Type 0 cuts a red-over-blue picture into two pieces, one above the other.
    Jigsaw j(0, {{QStringLiteral("旗"), bands(2, 1, {Qt::red, Qt::blue}, 32)}});
    Frmpingtu2* w = j.w;
    ASSERT_NE(w, nullptr);
    EXPECT_FALSE(w->Picture3->Visible());
    EXPECT_TRUE(near(centreColour(w->Image2->Picture().toImage()), Qt::red) ||
                near(w->Image2->Picture().toImage().pixelColor(8, 8), Qt::red));
    ASSERT_EQ(w->puzzle().PieceCount(), 2);
    // 521 / 2 is integer division, so a cell is 529 x 260. Pieces rest at top 768 - 260 = 508, and
    // their left lies between 1 and 1024 - 529 = 495.
    const QSize cell(529, 521 / 2);
    for (int i = 0; i < 2; ++i) {
        const PictureBox& piece = w->Picture1[i];
        EXPECT_TRUE(piece.Visible());
        EXPECT_EQ(piece.size(), cell);
        EXPECT_DOUBLE_EQ(piece.Top(), 768 - cell.height()) << "resting on the bottom edge";
        EXPECT_GE(piece.Left(), 1);
        EXPECT_LE(piece.Left(), 1024 - cell.width());
        const PictureBox& empty = w->Picture2[i];
        EXPECT_TRUE(empty.Visible());
        EXPECT_EQ(empty.size(), cell);
        EXPECT_DOUBLE_EQ(empty.Left(), 432);
        // The empty cells stand at x 432 and at y 48 and 48 + 261 = 309, each filled with grey
        // 224.
        EXPECT_DOUBLE_EQ(empty.Top(), 48 + i * (cell.height() + 1));
        EXPECT_EQ(centreColour(empty.image()), QColor(224, 224, 224));
    }
    EXPECT_TRUE(near(centreColour(w->Picture1[0].image()), Qt::red)) << "the upper half";
    EXPECT_TRUE(near(centreColour(w->Picture1[1].image()), Qt::blue)) << "the lower half";
    EXPECT_FALSE(w->Picture1.at(2)->Visible()) << "one spare element, hidden";
    EXPECT_FALSE(w->Picture2.at(2)->Visible());
}

TEST(Frmpingtu2, TwoRowsOfThreeCellsWithOnePixelBetweenThem)
{
    Jigsaw j(2, {{QStringLiteral("格"), bands(2, 3, Six, 48)}});
    Frmpingtu2* w = j.w;
    ASSERT_EQ(w->puzzle().PieceCount(), 6);
    // Both divisions are on ints: width 176 and height 260. Cell 4 lies at (432 + 177, 48 + 261) =
    // (609, 309).
    const double width = 529 / 3;
    const double height = 521 / 2;
    for (int i = 0; i < 6; ++i) {
        EXPECT_DOUBLE_EQ(w->Picture2[i].Left(), 432 + (i % 3) * (width + 1)) << i;
        EXPECT_DOUBLE_EQ(w->Picture2[i].Top(), 48 + (i / 3) * (height + 1)) << i;
        EXPECT_TRUE(near(centreColour(w->Picture1[i].image()), Six[size_t(i)])) << i;
    }
}

struct DropCase {
    const char* name;
    QPoint offset; // from the centre of the piece's own cell
    bool hit;
};

class JigsawDrop : public ::testing::TestWithParam<DropCase> {};

TEST_P(JigsawDrop, CountsOnlyStrictlyWithin8PixelsOfTheCellsCentre)
{
    const DropCase& c = GetParam();
    // Type 1 is a 2 x 2 grid: 529 / 2 = 264 and 521 / 2 = 260, both even.
    Jigsaw j(1, 1); // cells of 264 x 260: their centres lie on whole pixels
    Frmpingtu2* w = j.w;
    const int piece = 3; // the one in front
    const QPoint to = j.centreOf(&w->Picture2[piece]) + c.offset;
    j.drag(piece, to);
    // A hit sounds, counts, hides the piece and shows it in its cell. A miss changes nothing but
    // the piece's position.
    if (c.hit) {
        EXPECT_EQ(j.m.sounds(), QStringList{"pingturight"});
        EXPECT_EQ(w->puzzle().PlacedCount(), 1);
        EXPECT_FALSE(w->Picture1[piece].Visible());
        EXPECT_TRUE(near(centreColour(w->Picture2[piece].image()), Qt::darkRed))
            << "the cell shows it";
    } else {
        EXPECT_TRUE(j.m.sounds().isEmpty()) << "a miss is silent";
        EXPECT_EQ(w->puzzle().PlacedCount(), 0);
        EXPECT_TRUE(w->Picture1[piece].Visible());
        EXPECT_EQ(j.centreOf(&w->Picture1[piece]), to) << "it stays where it was dropped";
        EXPECT_EQ(centreColour(w->Picture2[piece].image()), QColor(224, 224, 224));
    }
}

// Offsets of 7 along one axis hit and 8 miss. The name lambda gives each case its own test name.
INSTANTIATE_TEST_SUITE_P(Offsets, JigsawDrop,
                         ::testing::Values(DropCase{"OnTheCentre", {0, 0}, true},
                                           DropCase{"SevenRight", {7, 0}, true},
                                           DropCase{"EightRight", {8, 0}, false},
                                           DropCase{"SevenUp", {0, -7}, true},
                                           DropCase{"EightUp", {0, -8}, false},
                                           DropCase{"EightLeftSevenDown", {-8, 7}, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Frmpingtu2, APieceOnAnotherCellIsAMissEvenWhereTheCellsLookAlike)
{
    Jigsaw j(2, 1); // one solid colour: every cell looks the same
    Frmpingtu2* w = j.w;
    // Piece 5 on cell 3 misses even though the colours match, so a drop is judged by the cell's
    // index.
    j.drag(5, j.centreOf(&w->Picture2[3]));
    EXPECT_EQ(w->puzzle().PlacedCount(), 0);
    EXPECT_TRUE(w->Picture1[5].Visible());
    EXPECT_EQ(centreColour(w->Picture2[3].image()), QColor(224, 224, 224));
    j.drag(5, j.centreOf(&w->Picture2[5]));
    EXPECT_EQ(w->puzzle().PlacedCount(), 1) << "its own cell takes it";
}

TEST(Frmpingtu2, AFinishedPictureSlidesAwayFor37TicksThenTheScoreRisesAndTheNextIsCut)
{
    Jigsaw j(0, 2);
    Frmpingtu2* w = j.w;
    // Placing piece 1 and then piece 0 gives two "pingturight" sounds, then "win" for the last
    // piece.
    j.place(1);
    j.place(0);
    EXPECT_EQ(j.m.sounds(), (QStringList{"pingturight", "pingturight", "win"}));
    EXPECT_TRUE(j.m.rewards().isEmpty()) << "the reward waits for the slide";
    EXPECT_TRUE(w->Picture3->Visible());
    EXPECT_FALSE(w->Picture1[0].Visible());
    EXPECT_FALSE(w->Picture2[0].Visible());
    EXPECT_FALSE(w->Picture1.exists(1)) << "the pieces are gone";
    ASSERT_TRUE(w->Timer2->isRunning());
    EXPECT_EQ(w->Timer2->Interval(), 100);

    int ticks = 0;
    // Each tick moves Picture3 5 pixels left and 1 down: after the third it stands at (417, 51).
    // Positions are checked only while the timer keeps running.
    for (; ticks < 100 && w->Timer2->isRunning(); ++ticks) {
        w->Timer2->fire();
        if (w->Timer2->isRunning()) {
            EXPECT_DOUBLE_EQ(w->Picture3->Left(), 432 - 5 * (ticks + 1));
            EXPECT_DOUBLE_EQ(w->Picture3->Top(), 48 + ticks + 1);
        }
    }
    // The 37th tick is the one that stops the timer, puts Picture3 back, logs the reward and cuts
    // picture 2.
    EXPECT_EQ(ticks, 37);
    EXPECT_FALSE(w->Picture3->Visible());
    EXPECT_DOUBLE_EQ(w->Picture3->Left(), 432) << "home again";
    EXPECT_DOUBLE_EQ(w->Picture3->Top(), 48);
    EXPECT_EQ(j.m.rewards(), QStringList{"reward right"});
    EXPECT_EQ(w->PictureNumber, 2);
    EXPECT_TRUE(near(centreColour(w->Image2->Picture().toImage()), Qt::darkGreen));
    EXPECT_EQ(w->puzzle().PlacedCount(), 0);
    EXPECT_TRUE(w->Picture1[1].Visible());
    EXPECT_TRUE(near(centreColour(w->Picture1[1].image()), Qt::darkGreen));
}

TEST(Frmpingtu2, AfterTheLastPictureOfTheLessonTheFirstComesBack)
{
    Jigsaw j(0, 3);
    Frmpingtu2* w = j.w;
    const std::vector<QColor> expected{Qt::darkGreen, Qt::darkBlue, Qt::darkRed};
    // Each finish moves on to the next picture, 2 then 3, and after the third wraps round to the
    // first.
    for (const QColor& next : expected) {
        j.finish();
        EXPECT_TRUE(near(centreColour(w->Image2->Picture().toImage()), next));
        EXPECT_TRUE(near(centreColour(w->Picture1[0].image()), next));
    }
    // Three finished pictures leave Score at 3.
    EXPECT_EQ(j.m.fx.app.Score, 3);
}

TEST(Frmpingtu2, AnotherThumbnailChangesTheGridFromTheNextPictureOn)
{
    CognitionFixture m;
    m.setLesson(QStringLiteral("水果"), numbered(QStringLiteral("果"), 2));
    m.chooseLesson(QStringLiteral("水果"));
    auto* menu = m.open<FrmPingtuMenu>("FrmPingtuMenu");
    m.click(&menu->Picture1[0]);
    auto* w = m.fx.windows.find<Frmpingtu2>(QStringLiteral("Frmpingtu2"));
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(w->puzzle().PieceCount(), 2);

    // The menu lies under the puzzle: its thumbnail is clicked directly.
    QTest::mouseClick(&menu->Picture1[1], Qt::LeftButton);
    EXPECT_EQ(m.fx.windows.find<Frmpingtu2>(QStringLiteral("Frmpingtu2")), w) << "the same window";
    EXPECT_EQ(w->puzzle().PieceCount(), 2) << "the picture in hand keeps its grid";
    // The new grid, 2 x 2 for thumbnail 1, takes effect only once the next picture is cut.
    Jigsaw::finishIn(m, *w);
    EXPECT_EQ(w->puzzle().PieceCount(), 4);
    EXPECT_TRUE(w->Picture1[3].Visible());
}

TEST(Frmpingtu2, WithoutALessonTheWindowIsEmptyAndItsBackStillCloses)
{
    CognitionFixture m;
    m.fx.app.CurrentArea = QStringLiteral("认知"); // opened from the catalogue
    // Under 认知 with no lesson, this left-over picture must not be shown.
    m.fx.app.ItemPictures[1] = QPixmap::fromImage(DataFixture::picture(Qt::red)); // left over
    auto* w = m.open<Frmpingtu2>("Frmpingtu2");
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->pictureCount(), 0);
    EXPECT_FALSE(w->Picture1[0].Visible());
    EXPECT_FALSE(w->Picture2[0].Visible());
    EXPECT_TRUE(w->Image2->Picture().isNull()) << "nothing left over from another window";
    m.click(w->ImgBack);
    // The window is looked up only after settle, so a close that is carried out later still
    // counts.
    StageFixture::settle();
    EXPECT_EQ(m.fx.windows.find(QStringLiteral("Frmpingtu2")), nullptr);
}

TEST(Frmpingtu2, FromTheCatalogueTheLastLessonsPhotosAreReadAfresh)
{
    CognitionFixture m;
    m.setLesson(QStringLiteral("水果"), numbered(QStringLiteral("果"), 2));
    m.fx.app.CurrentArea = QStringLiteral("认知");
    m.fx.app.CurrentLesson = QStringLiteral("水果");
    // The photos of 水果 are read again from the data, so itemShown finds 果1 by its palette colour
    // instead of this red picture.
    m.fx.app.ItemPictures[1] =
        QPixmap::fromImage(DataFixture::picture(Qt::red)); // another window's
    auto* w = m.open<Frmpingtu2>("Frmpingtu2");
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->pictureCount(), 2);
    EXPECT_EQ(m.itemShown(w->Image2->Picture()), "果1");
}

// In a fresh session no lesson was chosen yet: the first lesson of the list is played.
TEST(Frmpingtu2, BeforeAnyLessonTheFirstLessonOfTheListIsPlayed)
{
    CognitionFixture m;
    // 水果 is added first, so it heads [课程目录] and is the lesson played. Its name is stored as
    // CurrentLesson.
    m.setLesson(QStringLiteral("水果"), numbered(QStringLiteral("果"), 2));
    m.setLesson(QStringLiteral("动物"), numbered(QStringLiteral("兽"), 3));
    m.fx.app.CurrentArea = QStringLiteral("认知");
    auto* w = m.open<Frmpingtu2>("Frmpingtu2");
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->pictureCount(), 2);
    EXPECT_EQ(m.itemShown(w->Image2->Picture()), "果1");
    EXPECT_EQ(m.fx.app.CurrentLesson, QStringLiteral("水果"));
}

} // namespace
