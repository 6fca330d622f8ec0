// Number decomposition: the pile of N and the boxes of a and b, drops within 8 pixels of a
// box's centre, the counts and their caps, the marks and the next sum.

#include "activities/math/Decomposition.h"
#include "SumsFixture.h"
#include "ui/Timer.h"

#include <gtest/gtest.h>

namespace {

using Which = DecompositionRow::Which;

// The course's counting pictures are red, orange and green; the first is drawn by default.
struct Fengjie {
    // Each line of sums is one problem, and the tests read it as its number before "=" and the two
    // parts after: "1=2+3" gives 2 and 3 and a pile of 5, and "2=4+1" gives 4, 1 and 5 again.
    explicit Fengjie(const char* window, const QString& sums = QStringLiteral("1=2+3\n2=4+1"))
        : m(sums)
    {
        // Scripted before the window opens, so a draw made while it opens takes this order, which
        // the Red checks rely on.
        m.fx.services.scriptPermutation({1, 2, 3});
        // w stays null if the window does not open, which is why the tests assert it before using
        // it.
        w = m.open<Decomposition>(window);
    }
    // Drops the picture on the centre of a box (moved by an offset).
    void dropOn(Shape* box, QPoint offset = {}) { m.dragOnto(w->Picture1, box, offset); }
    // Each of the times is a full drag aimed at the exact centre, so every one should land until
    // the box's cap is reached.
    void dropOn(Shape* box, int times)
    {
        for (int i = 0; i < times; ++i)
            dropOn(box);
    }
    // Adds one for each cell showing the red picture; empty cells and cells showing another
    // picture add nothing.
    int picturesIn(const ControlArray<Image>& cells) const
    {
        int n = 0;
        cells.forEach([&](int, const Image& cell) { n += shows(cell.Picture(), Red); });
        return n;
    }
    // The visible indices are collected in forEach order and compared as a whole, so order counts
    // and an empty list means no mark is shown.
    bool marks(std::vector<int> shown) const
    {
        std::vector<int> visible;
        w->Image5.forEach([&](int i, const Image& mark) {
            if (mark.Visible()) visible.push_back(i);
        });
        return visible == shown;
    }

    SumsFixture m;
    Decomposition* w = nullptr;
};

TEST(Decomposition, ShowsThePileOfTheSumAndItsTwoNumbers)
{
    Fengjie f("frmFengjie");
    ASSERT_NE(f.w, nullptr);
    // The pile holds the sum, 2 + 3 = 5 red pictures, while both boxes start empty.
    EXPECT_EQ(f.picturesIn(f.w->Image4), 5);
    for (int k = 0; k < 5; ++k)
        EXPECT_TRUE(shows(f.w->Image4[k].Picture(), Red)) << k;
    EXPECT_EQ(f.picturesIn(f.w->Image2) + f.picturesIn(f.w->Image3), 0);
    EXPECT_EQ(f.w->Label4->Caption(), QStringLiteral("5"));
    EXPECT_EQ(f.w->Label2->Caption(), QStringLiteral("2"));
    EXPECT_EQ(f.w->Label3->Caption(), QStringLiteral("3"));
    EXPECT_TRUE(shows(QPixmap::fromImage(f.w->Picture1->image()), Red));
    // The picture stands centred above "OK".
    EXPECT_DOUBLE_EQ(f.w->Picture1->Left() + f.w->Picture1->Width() / 2,
                     f.w->Label1->Left() + f.w->Label1->Width() / 2);
    // The picture's bottom edge lies above the top of the "OK" label.
    EXPECT_LT(f.w->Picture1->Top() + f.w->Picture1->Height(), f.w->Label1->Top());
    EXPECT_TRUE(f.marks({}));
    // Timer2 only runs after a judgement, so it is idle at the start.
    EXPECT_FALSE(f.w->Timer2->isRunning());
    EXPECT_TRUE(f.m.fx.services.messages.isEmpty());
}

TEST(Decomposition, TwoInTheLeftBoxAndThreeInTheRightAreRight)
{
    Fengjie f("frmFengjie");
    f.dropOn(f.w->Shape1, 2);
    f.dropOn(f.w->Shape3, 3);
    EXPECT_EQ(f.picturesIn(f.w->Image2), 2);
    EXPECT_EQ(f.picturesIn(f.w->Image3), 3);
    // Five landed drops give five "pingturight" sounds, one per drop, and nothing else.
    EXPECT_EQ(f.m.sounds(), QStringList(5, QStringLiteral("pingturight")));
    // Clicking "OK" judges the split; a right one scores, shows marks 0 and 3 and starts Timer2
    // for two seconds.
    f.m.click(f.w->Label1);
    EXPECT_EQ(f.m.sounds().last(), QStringLiteral("right"));
    EXPECT_EQ(f.m.fx.app.Score, 1);
    EXPECT_TRUE(f.marks({0, 3}));
    EXPECT_TRUE(f.w->Timer2->isRunning());
    EXPECT_EQ(f.w->Timer2->Interval(), 2000);

    // Firing the timer brings the next problem, "2=4+1": the sum is still 5, the boxes are emptied
    // and all three drop counts go back to zero.
    f.w->Timer2->fire(); // problem 2: 4+1
    EXPECT_TRUE(f.marks({}));
    EXPECT_EQ(f.w->Label4->Caption(), QStringLiteral("5"));
    EXPECT_EQ(f.w->Label2->Caption(), QStringLiteral("4"));
    EXPECT_EQ(f.picturesIn(f.w->Image2) + f.picturesIn(f.w->Image3), 0);
    EXPECT_EQ(f.w->dropCounts, (std::array<int16_t, 3>{}));
}

// Three in the left box and two in the right is the wrong way round: the bad marks 1 and 2 show,
// and after the timer the same 2 + 3 comes back with the boxes empty and the pile full.
TEST(Decomposition, AWrongSplitShowsTheBadMarksAndTheSameSumAgain)
{
    Fengjie f("frmFengjie");
    f.dropOn(f.w->Shape1, 3);
    f.dropOn(f.w->Shape3, 2);
    f.m.click(f.w->Label1);
    EXPECT_EQ(f.m.sounds().last(), QStringLiteral("error"));
    EXPECT_TRUE(f.marks({1, 2}));
    f.w->Timer2->fire();
    EXPECT_EQ(f.w->Label2->Caption(), QStringLiteral("2"));
    EXPECT_EQ(f.w->Label3->Caption(), QStringLiteral("3"));
    EXPECT_EQ(f.picturesIn(f.w->Image2) + f.picturesIn(f.w->Image3), 0);
    EXPECT_EQ(f.picturesIn(f.w->Image4), 5);
}

// One drop aimed at an offset from the right box's centre, and whether it should count there.
struct OffCentre {
    const char* name;
    QPoint offset;
    bool lands;
};

class DecompositionDrops : public ::testing::TestWithParam<OffCentre> {};

// The boxes are 321 pixels wide: their centre lies half a pixel right of (and below) the
// pixel the drag aims at.
TEST_P(DecompositionDrops, LandStrictlyWithin8PixelsOfTheBoxCentre)
{
    const OffCentre c = GetParam();
    Fengjie f("frmFengjie");
    const double homeLeft = f.w->Picture1->Left();
    const double homeTop = f.w->Picture1->Top();
    // Shape3 is the right box, counted in dropCounts[Which::SecondBox].
    f.dropOn(f.w->Shape3, c.offset);
    // Each axis is judged on its own: downLeft7 is 7.5 and 6.5 pixels off, about 9.9 as a straight
    // line, yet lands; left8 is 8.5 off and misses, as do right10 at 9.5 and above10 at 10.5.
    EXPECT_EQ(f.w->dropCounts[Which::SecondBox], c.lands ? 1 : 0);
    // A miss plays "mousemove" in place of "pingturight" and counts nothing.
    EXPECT_EQ(f.m.sounds(),
              QStringList{c.lands ? QStringLiteral("pingturight") : QStringLiteral("mousemove")});
    // Back home, hit or not, on the whole pixel.
    EXPECT_NEAR(f.w->Picture1->Left(), homeLeft, 0.5);
    EXPECT_NEAR(f.w->Picture1->Top(), homeTop, 0.5);
}

INSTANTIATE_TEST_SUITE_P(
    frmFengjie, DecompositionDrops,
    ::testing::Values(OffCentre{"centre", {0, 0}, true}, OffCentre{"right7", {7, 0}, true},
                      OffCentre{"downLeft7", {-7, 7}, true}, OffCentre{"left8", {-8, 0}, false},
                      OffCentre{"right10", {10, 0}, false}, OffCentre{"above10", {0, -10}, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Decomposition, TwelveDropsIntoABoxCountNine)
{
    Fengjie f("frmFengjie");
    // The left box stops counting at nine: of twelve drops only nine count, and its ninth cell
    // (index 8) is the last one filled.
    f.dropOn(f.w->Shape1, 12);
    EXPECT_EQ(f.w->dropCounts[Which::FirstBox], 9);
    EXPECT_EQ(f.picturesIn(f.w->Image2), 9);
    EXPECT_TRUE(shows(f.w->Image2[8].Picture(), Red));
}

TEST(Decomposition, TheSecondWindowShowsBAndTakesA)
{
    // A single problem, 4 + 3 = 7; this window fills the right box with b at once and leaves only
    // a to the child.
    Fengjie f("FrmFengjie2", QStringLiteral("1=4+3"));
    ASSERT_NE(f.w, nullptr);
    EXPECT_EQ(f.picturesIn(f.w->Image4), 7);
    EXPECT_EQ(f.picturesIn(f.w->Image3), 3) << "the right box is filled at once";
    // Drops on the filled right box are ignored, so its three pictures stay three.
    f.dropOn(f.w->Shape3); // the right box takes nothing
    EXPECT_EQ(f.picturesIn(f.w->Image3), 3);
    f.dropOn(f.w->Shape1, 4);
    EXPECT_EQ(f.picturesIn(f.w->Image2), 4);
    f.m.click(f.w->Label1);
    EXPECT_EQ(f.m.fx.app.Score, 1);
    // A right answer here shows only mark 0.
    EXPECT_TRUE(f.marks({0}));
    EXPECT_TRUE(f.m.sounds().isEmpty()) << "this window is silent";
}

TEST(Decomposition, TheThirdWindowShowsAAndBAndTakesTheSum)
{
    // This window shows a and b in their boxes and leaves the pile empty; Shape4 is the box the
    // sum is dropped on.
    Fengjie f("FrmFengjie3", QStringLiteral("1=4+3"));
    ASSERT_NE(f.w, nullptr);
    EXPECT_NE(f.w->Shape4, nullptr);
    EXPECT_EQ(f.picturesIn(f.w->Image2), 4);
    EXPECT_EQ(f.picturesIn(f.w->Image3), 3);
    EXPECT_EQ(f.picturesIn(f.w->Image4), 0);
    // Six is not 4 + 3: mark 1 shows and the score stays 0; after the timer the one problem comes
    // again, so the next seven drops start from an empty pile.
    f.dropOn(f.w->Shape4, 6);
    f.m.click(f.w->Label1);
    EXPECT_TRUE(f.marks({1}));
    EXPECT_EQ(f.m.fx.app.Score, 0);
    f.w->Timer2->fire();
    f.dropOn(f.w->Shape4, 7);
    f.m.click(f.w->Label1);
    EXPECT_TRUE(f.marks({0}));
    EXPECT_EQ(f.m.fx.app.Score, 1);
    EXPECT_TRUE(f.m.sounds().isEmpty());
}

TEST(Decomposition, ElevenDropsIntoTheBoxOfTenCountTen)
{
    Fengjie f("FrmFengjie3", QStringLiteral("1=4+3"));
    // The sum box stops counting at ten, so an eleventh drop adds nothing.
    f.dropOn(f.w->Shape4, 11);
    EXPECT_EQ(f.w->dropCounts[Which::SumBox], 10);
    EXPECT_EQ(f.picturesIn(f.w->Image4), 10);
}

TEST(Decomposition, ASumTooLargeForThePileShowsTenWithOneWarning)
{
    // 6 + 7 = 13 exceeds the ten cells of the pile: ten are shown and one warning is given.
    Fengjie f("frmFengjie", QStringLiteral("1=6+7"));
    EXPECT_EQ(f.picturesIn(f.w->Image4), 10);
    EXPECT_EQ(f.m.fx.services.warnings.size(), 1);
    // Judging the empty boxes is wrong, so the timer brings the same sum back; showing it again
    // adds no second warning.
    f.m.click(f.w->Label1);
    f.w->Timer2->fire();
    EXPECT_EQ(f.m.fx.services.warnings.size(), 1);
}

TEST(Decomposition, TheLinesFollowTheBoxesOnAScaledScreen)
{
    SumsFixture m(QStringLiteral("1=2+3"), QString(), QSize(1366, 768));
    // At 1366 x 768 stretched, the vertical factor is 768 / 768 = 1 and the horizontal one 1366 /
    // 1024 ≈ 1.334, so X2 is scaled while Line2's Y2 keeps its designed 376.
    m.fx.stage.setStretch(true); // one factor is exactly 1
    m.fx.services.scriptPermutation({1, 2, 3});
    auto* w = m.open<Decomposition>("frmFengjie");
    ASSERT_NE(w, nullptr);
    const double sx = 1366.0 / 1024.0;
    EXPECT_NEAR(w->Line1->X2(), 456 * sx, 0.01);
    EXPECT_NEAR(w->Line2->X2(), 784 * sx, 0.01);
    EXPECT_NEAR(w->Line2->Y2(), 376, 0.01);
}

class DecompositionMarks : public ::testing::TestWithParam<const char*> {};

// The marks of a judgement stand beside the numbers of the sum, never over them.
TEST_P(DecompositionMarks, LeaveTheNumbersInView)
{
    // Each window is checked after a right judgement and after a wrong one, the wrong one made by
    // clicking "OK" with nothing dropped.
    for (bool right : {true, false}) {
        Fengjie f(GetParam(), QStringLiteral("1=5+5"));
        ASSERT_NE(f.w, nullptr);
        if (right) {
            // The drops that make each window right; drops on a box a window does not take change
            // nothing, and the score check below confirms the result.
            if (f.w->Shape4) f.dropOn(f.w->Shape4, 10);
            f.dropOn(f.w->Shape1, 5);
            if (!f.w->Shape4) f.dropOn(f.w->Shape3, 5);
        }
        f.m.click(f.w->Label1);
        ASSERT_EQ(f.m.fx.app.Score, right ? 1 : 0) << GetParam();
        f.w->Image5.forEach([&](int i, const Image& mark) {
            // Only visible marks are checked, and only against the numbers that are visible.
            if (!mark.Visible()) return;
            for (const Label* number : {f.w->Label2, f.w->Label3, f.w->Label4})
                if (number->isVisible())
                    EXPECT_FALSE(mark.geometry().intersects(number->geometry()))
                        << "mark " << i << " hides " << number->Caption().toStdString();
        });
    }
}

INSTANTIATE_TEST_SUITE_P(Windows, DecompositionMarks,
                         ::testing::Values("frmFengjie", "FrmFengjie2", "FrmFengjie3"));

} // namespace
