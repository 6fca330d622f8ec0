// The colouring game: the palette, where an outline lies on the canvas, the fill of an area up
// to its lines, the pages and the one reward a page, and a missing outline.

#include "CognitionFixture.h"
#include "activities/cognition/ColouringBook.h"
#include "activities/cognition/FrmdrawColor.h"

#include <QPainter>
#include <gtest/gtest.h>

namespace {

// Each case pins a swatch to its column and row on the palette grid and to its RGB. colour() adds
// full alpha to that RGB, hence the 0xFF000000 in the check.
TEST(Palette, SixColumnsOfEightRowsWithoutPureBlack)
{
    struct Case {
        int swatch;
        QPoint place;
        QRgb colour;
    };
    for (const Case& c :
         {Case{0, {0, 0}, 0xFFFFFF}, Case{4, {4, 0}, 0x404040}, Case{47, {5, 0}, 0x001000},
          Case{5, {0, 1}, 0xFFC0C0}, Case{10, {5, 1}, 0x400000}, Case{25, {2, 4}, 0x00FF00},
          Case{46, {5, 7}, 0x400040}}) {
        // Swatch 5 at (0, 1) and swatch 47 at (5, 0) show that the last swatch goes back to the
        // first row.
        EXPECT_EQ(Palette::place(c.swatch), c.place) << c.swatch;
        EXPECT_EQ(Palette::colour(c.swatch), 0xFF000000 | c.colour) << c.swatch;
    }
    QSet<QPoint> places;
    for (int k = 0; k < Palette::Swatches; ++k) {
        // No swatch may count as an outline colour. Otherwise an area filled with it would act as
        // a line and could not be coloured again.
        EXPECT_FALSE(isOutline(Palette::colour(k))) << k;
        places.insert(Palette::place(k));
    }
    // Distinct places for all swatches means the set ends up with exactly Swatches members.
    EXPECT_EQ(places.size(), Palette::Swatches) << "every swatch has a place of its own";
}

TEST(OutlinePlacement, WidePicturesSpanTheWidthOthersTheHeightAndRunPastTheEdge)
{
    const QSizeF canvas(600, 400);
    // Each case pairs a picture size with the rectangle it is drawn into on a 600 x 400 canvas.
    // The rectangles reach 5 to 10 pixels past the canvas, and an empty picture gives an empty
    // rectangle.
    const std::vector<std::pair<QSizeF, QRectF>> cases{
        {{100, 100}, {0, 0, 605, 405}},   // square: from the top left corner
        {{200, 100}, {0, 100, 610, 200}}, // wide: centred up and down
        {{100, 200}, {150, 0, 305, 405}}, // tall: centred across
        {{0, 0}, {}},
    };
    for (const auto& [picture, placed] : cases)
        EXPECT_EQ(OutlinePlacement(picture, canvas), placed)
            << picture.width() << "x" << picture.height();
}

TEST(ColouringBook, PagesWrapBothWaysAndEachPageIsFinishedOnce)
{
    // A three-page book starts on page 1, and previous from page 1 wraps round to page 3. finish
    // succeeds once on a page and again only after a page turn.
    ColouringBook book(3);
    EXPECT_EQ(book.PictureIndex(), 1);
    book.previous();
    EXPECT_EQ(book.PictureIndex(), 3);
    EXPECT_TRUE(book.finish());
    EXPECT_FALSE(book.finish());
    book.next();
    EXPECT_EQ(book.PictureIndex(), 1);
    EXPECT_TRUE(book.finish()) << "a new page can be finished again";
    // A book without pages keeps index 1 when turned.
    ColouringBook empty;
    empty.next();
    EXPECT_EQ(empty.PictureIndex(), 1);
}

// A white page with a black square ring: the inside, the ring and the outside.
QImage ring(int inset = 20)
{
    // A 100 x 100 white page with four black bars 4 pixels thick. With the default inset of 20,
    // the bars cover 20 to 23 and 76 to 79, so the inside runs from 24 to 75.
    QImage image(100, 100, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.fillRect(inset, inset, 100 - 2 * inset, 4, Qt::black);
    p.fillRect(inset, 96 - inset, 100 - 2 * inset, 4, Qt::black);
    p.fillRect(inset, inset, 4, 100 - 2 * inset, Qt::black);
    p.fillRect(96 - inset, inset, 4, 100 - 2 * inset, Qt::black);
    return image;
}

struct Colouring {
    // By default two pages: a ring at inset 20 and a smaller one at inset 35. The outlines are
    // written before the window is opened.
    explicit Colouring(const std::vector<std::pair<QString, QImage>>& pages = {
                           {QStringLiteral("方框"), ring()}, {QStringLiteral("小框"), ring(35)}})
    {
        m.setOutlines(pages);
        w = m.open<FrmdrawColor>("FrmdrawColor");
    }
    // Points of the canvas, in its pixels: the page is stretched over 692 x 686 of it.
    static constexpr QPoint Inside{343, 340};
    // Canvas point 40 maps to about page pixel 6 (40 * 100 / 692), outside the ring at 20. Inside
    // maps to about page pixel 50.
    static constexpr QPoint Outside{40, 40};
    static constexpr QPoint OnTheRing{152, 340}; // x 22 of the page
    QColor at(QPoint p) const { return w->Picture1->image().pixelColor(p); }
    // pick clicks a swatch label, and fillAt clicks the canvas at a point given in canvas pixels.
    void pick(int swatch) { m.click(&w->Label1[swatch]); }
    void fillAt(QPoint p) { m.fx.clickAt(w->Picture1, p); }

    CognitionFixture m;
    FrmdrawColor* w = nullptr;
};

TEST(FrmdrawColor, ThePaletteThePageAndTheButtonsAsDesigned)
{
    Colouring c;
    FrmdrawColor* w = c.w;
    ASSERT_NE(w, nullptr);
    // Label1 holds 48 swatches. Swatch 47 sits at the top of the sixth column and swatch 46 at the
    // bottom.
    EXPECT_EQ(w->Label1.count(), 48);
    EXPECT_DOUBLE_EQ(w->Label1[47].Left(), 248);
    EXPECT_DOUBLE_EQ(w->Label1[47].Top(), 16);
    EXPECT_DOUBLE_EQ(w->Label1[46].Top(), 464);
    EXPECT_EQ(w->Label1[7].BackColor(), QColor(255, 0, 0));
    EXPECT_EQ(w->Command1->Caption(), QStringLiteral("确      定"));
    EXPECT_EQ(w->Command2->Caption(), QStringLiteral("<<上一张"));
    EXPECT_EQ(w->Command3->Caption(), QStringLiteral("下一张>>"));
    EXPECT_EQ(c.at(Colouring::Inside), QColor(Qt::white));
    EXPECT_EQ(c.at(Colouring::OnTheRing), QColor(Qt::black));
    // 686 * 100 / 692 is about page pixel 99: still white, past the ring.
    EXPECT_EQ(c.at({686, 680}), QColor(Qt::white)) << "the page runs past the edge";
    const QImage& canvas = w->Picture1->image();
    // Every 7th pixel in both directions must be pure white or pure black, so stretching the page
    // does not soften its lines.
    for (int y = 0; y < canvas.height(); y += 7)
        for (int x = 0; x < canvas.width(); x += 7) {
            const QRgb p = canvas.pixel(x, y);
            ASSERT_TRUE(p == qRgb(255, 255, 255) || p == qRgb(0, 0, 0))
                << "hard outlines, no grey: " << x << "," << y;
        }
}

TEST(FrmdrawColor, AClickFillsExactlyTheAreaItIsInAndAnotherColourRecoloursIt)
{
    Colouring c;
    c.pick(7);
    EXPECT_EQ(c.w->Label2->BackColor(), QColor(255, 0, 0)) << "the chosen colour is shown";
    c.fillAt(Colouring::Inside);
    EXPECT_EQ(c.at(Colouring::Inside), QColor(255, 0, 0));
    // 200 maps to about page pixel 29, also within the inside (24 to 75) of the ring.
    EXPECT_EQ(c.at({200, 200}), QColor(255, 0, 0)) << "the whole inside";
    EXPECT_EQ(c.at(Colouring::Outside), QColor(Qt::white)) << "not past the lines";
    EXPECT_EQ(c.at(Colouring::OnTheRing), QColor(Qt::black));

    c.pick(37);
    // 250 maps to about page pixel 36, inside the first page's ring. A second swatch recolours an
    // area that is already filled, not only a white one.
    c.fillAt({250, 250});
    EXPECT_EQ(c.at(Colouring::Inside), QColor(0, 0, 255));

    c.pick(47); // the darkest swatch is not black: its area can be coloured again
    c.fillAt(Colouring::Inside);
    EXPECT_EQ(c.at(Colouring::Inside), QColor(0, 16, 0));
    c.pick(19);
    c.fillAt(Colouring::Inside);
    EXPECT_EQ(c.at(Colouring::Inside), QColor(255, 255, 0));
    // Neither picking nor filling plays a sound.
    EXPECT_TRUE(c.m.sounds().isEmpty());
}

TEST(FrmdrawColor, TheLinesTheRightButtonAndTheDefaultWhiteChangeNothing)
{
    Colouring c;
    const QImage before = c.w->Picture1->image();
    c.fillAt(Colouring::Inside); // no swatch chosen yet: white on white
    c.pick(7);
    // A click on the ring itself leaves the black line as it is.
    c.fillAt(Colouring::OnTheRing);
    QTest::mouseClick(c.m.fx.stage.windowHandle(), Qt::RightButton, {},
                      c.m.fx.onStage(c.w->Picture1, Colouring::Inside));
    // The whole canvas is compared, so neither of the three clicks may change any pixel.
    EXPECT_EQ(c.w->Picture1->image(), before);
}

TEST(FrmdrawColor, OneRewardAPageAndTurningPagesWrapsAndForgetsTheFills)
{
    Colouring c;
    FrmdrawColor* w = c.w;
    c.pick(7);
    c.fillAt(Colouring::Inside);
    // The second click on Command1 adds no second reward, since the button is disabled after the
    // first.
    c.m.click(w->Command1);
    c.m.click(w->Command1);
    EXPECT_EQ(c.m.rewards(), QStringList{"reward right"});
    EXPECT_FALSE(w->Command1->Enabled());

    // Command3 moves to page 2, enables Command1 again and redraws the page without the fills.
    c.m.click(w->Command3);
    EXPECT_EQ(w->book().PictureIndex(), 2);
    EXPECT_TRUE(w->Command1->Enabled());
    EXPECT_EQ(c.at(Colouring::Inside), QColor(Qt::white)) << "the fill is gone";
    // At inset 35 the ring's bar lies at page pixels 35 to 38, where 250 (about pixel 36) falls.
    EXPECT_EQ(c.at({250, 250}), QColor(Qt::black)) << "the smaller ring of page 2";
    c.m.click(w->Command1);
    EXPECT_EQ(c.m.rewards().size(), 2);

    // From the last page, next wraps to page 1. The two previous clicks then go 1 to 2 and back to
    // 1.
    c.m.click(w->Command3);
    EXPECT_EQ(w->book().PictureIndex(), 1) << "after the last page the first";
    c.m.click(w->Command2);
    c.m.click(w->Command2);
    EXPECT_EQ(w->book().PictureIndex(), 1);
    EXPECT_EQ(c.at(Colouring::OnTheRing), QColor(Qt::black));
}

TEST(FrmdrawColor, AMissingOutlineIsReportedOnceAndLeavesAWhitePageThatStillFills)
{
    // The second page's null outline means setOutlines writes no file for 不见了.
    Colouring c({{QStringLiteral("方框"), ring()}, {QStringLiteral("不见了"), QImage()}});
    FrmdrawColor* w = c.w;
    ASSERT_NE(w, nullptr);
    // From page 1, four clicks go 2, 1, 2, 1 and the fifth reaches 2. The page is shown three
    // times but warned about once.
    for (int turn = 0; turn < 4; ++turn)
        c.m.click(w->Command3);
    c.m.click(w->Command3); // page 2 again
    EXPECT_EQ(w->book().PictureIndex(), 2);
    EXPECT_EQ(c.m.fx.services.warnings.filter(QStringLiteral("不见了")).size(), 1);
    EXPECT_EQ(c.at(Colouring::OnTheRing), QColor(Qt::white));
    c.pick(25);
    c.fillAt(Colouring::Inside);
    // With no lines on the page, one fill from the inside reaches the ring's position too.
    EXPECT_EQ(c.at(Colouring::OnTheRing), QColor(0, 255, 0)) << "the whole page is one area";
}

TEST(FrmdrawColor, WithoutABookTheCanvasStaysWhiteAndWorks)
{
    CognitionFixture m;
    // With an empty page list, the book has zero pages. Turning, picking swatch 13 and filling
    // still work, and the fill covers the canvas out to (600, 600).
    m.setOutlines({}); // a course that lists no pages (without the course the window says so)
    auto* w = m.open<FrmdrawColor>("FrmdrawColor");
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->book().pages(), 0);
    m.click(w->Command3);
    m.click(&w->Label1[13]);
    m.fx.clickAt(w->Picture1, {100, 100});
    EXPECT_EQ(w->Picture1->image().pixelColor(600, 600), QColor(255, 128, 0));
}

} // namespace
