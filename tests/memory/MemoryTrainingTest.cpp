// Memory training: four pictures one after the other, then four rows of four, the tick on
// a row, the judgement, and the same question again after a wrong tick.

#include "MemoryFixture.h"
#include "activities/memory/FrmMemory2.h"
#include "ui/Timer.h"

#include <gtest/gtest.h>

namespace {

using Row = std::array<int, 4>;

// A permutation of 1..n that starts with the values given.
std::vector<int> startingWith(int n, std::vector<int> first)
{
    // Appends each value of 1..n that `first` lacks, in ascending order, so n = 6 and first = {3,
    // 1, 6, 2} give {3, 1, 6, 2, 4, 5}. Duplicates in `first` are kept as given.
    for (int v = 1; v <= n; ++v)
        if (std::find(first.begin(), first.end(), v) == first.end()) first.push_back(v);
    return first;
}

// The next deal: each row's first four items, then the row whose pictures are shown.
void scriptDeal(MemoryFixture& m, int n, const std::array<Row, 4>& rows, int targetRow)
{
    // One scripted permutation of 1..n per row, in row order, then one of 1..4 for the shown row.
    // The later checks that the rows come out equal to `rows` depend on the window drawing them in
    // exactly this order.
    for (const Row& row : rows)
        m.fx.services.scriptPermutation(startingWith(n, {row.begin(), row.end()}));
    // A target row of 3 scripts {3, 1, 2, 4}, whose first value picks the row.
    m.fx.services.scriptPermutation(startingWith(4, {targetRow}));
}

// The rows use pictures 1..6. Row 3, {6, 5, 4, 3}, is the one the sequence test plays.
const std::array<Row, 4> SixPictureRows{{{1, 2, 3, 4}, {2, 3, 4, 5}, {6, 5, 4, 3}, {3, 1, 6, 2}}};

// True only when every one of the four rows has its tick label and both shapes in the state
// `shown`. A single control out of step gives false, so false for `shown == false` does not mean
// that all of them are visible.
bool ticking(FrmMemory2& w, bool shown)
{
    for (int i = 0; i < 4; ++i)
        if (w.Label1[i].Visible() != shown || w.Shape1[i].Visible() != shown ||
            w.Shape2[i].Visible() != shown)
            return false;
    return true;
}

// The items the rows show, left to right, or 0 where a place is empty or hidden.
std::array<Row, 4> rowsShown(MemoryFixture& m, FrmMemory2& w)
{
    // Zero-initialised, so a place left without a visible picture reads 0.
    std::array<Row, 4> shown{};
    for (int r = 1; r <= 4; ++r)
        for (int k = 0; k < 4; ++k) {
            // `at(k)` may give null when a row holds fewer than four images, as it does after a
            // right answer.
            Image* picture = w.row(r).at(k);
            shown[size_t(r - 1)][size_t(k)] =
                picture && picture->Visible() ? m.itemShown(picture->Picture()) : 0;
        }
    return shown;
}

// Runs the sequence to its end and returns the items it showed.
std::vector<int> playSequence(MemoryFixture& m, FrmMemory2& w)
{
    std::vector<int> shown;
    // Collects at most four pictures and stops early if Timer2 stops. The fire after the loop
    // hides the picture and hands over to Timer4, so Timer4 is running when this returns.
    for (int step = 1; step <= 4 && w.Timer2->isRunning(); ++step) {
        w.Timer2->fire();
        shown.push_back(m.itemShown(w.Image1->Picture()));
    }
    w.Timer2->fire();
    return shown;
}

// Parameterised by screen size, so the centring and column positions are checked at both scales.
class Sequence : public ::testing::TestWithParam<QSize> {};

TEST_P(Sequence, FourPicturesLeftAndRightOfTheMiddleByTurnsThenTheRows)
{
    MemoryFixture m(6, GetParam());
    auto* w = m.open<FrmMemory2>("FrmMemory2");
    ASSERT_NE(w, nullptr);
    // Width and middle are in the window's own scale units. Every later position is compared in
    // those units.
    const double width = w->Image1->Width();
    const double middle = w->ScaleWidth() / 2;
    EXPECT_NEAR(w->Image1->Left(), middle - width / 2, 1e-3) << "the start button is centred";
    EXPECT_TRUE(w->Image1->Visible());
    EXPECT_TRUE(ticking(*w, false));
    EXPECT_EQ(rowsShown(m, *w), (std::array<Row, 4>{}));

    scriptDeal(m, 6, SixPictureRows, 3);
    m.click(w->Image1);
    EXPECT_FALSE(w->Image1->Enabled());
    EXPECT_EQ(w->game().targetRow(), 3);
    EXPECT_TRUE(w->Timer2->isRunning());
    // An interval of 1 brings the first picture at once. Each later step waits 1500.
    EXPECT_EQ(w->Timer2->Interval(), 1);

    const Row shownRow = SixPictureRows[2];
    for (int step = 1; step <= 4; ++step) {
        w->Timer2->fire();
        EXPECT_EQ(w->Timer2->Interval(), 1500);
        EXPECT_TRUE(w->Image1->Visible());
        EXPECT_EQ(m.itemShown(w->Image1->Picture()), shownRow[size_t(step - 1)]) << step;
        // Odd steps put the picture's left edge two widths left of the middle, so its right edge
        // is one width short of the centre. Even steps put the left edge one width right of the
        // middle, so the two positions mirror each other about the centre.
        const double left = step % 2 ? middle - 2 * width : middle + width;
        EXPECT_NEAR(w->Image1->Left(), left, 1e-3) << step;
        EXPECT_EQ(rowsShown(m, *w), (std::array<Row, 4>{})) << "no row yet";
    }
    w->Timer2->fire(); // at 6 s the picture goes
    EXPECT_FALSE(w->Image1->Visible());
    EXPECT_FALSE(w->Timer2->isRunning());
    EXPECT_TRUE(w->Timer4->isRunning());
    EXPECT_EQ(w->Timer4->Interval(), 1500);
    EXPECT_TRUE(ticking(*w, false));

    // Timer4 fires once and then stops. Only then do the rows and the tick controls appear.
    w->Timer4->fire();
    EXPECT_FALSE(w->Timer4->isRunning());
    EXPECT_TRUE(ticking(*w, true));
    EXPECT_EQ(rowsShown(m, *w), SixPictureRows);
    const double sx = m.fx.app.ScaleX;
    // Each column starts at a scaled base of 176 plus 113 per column, with an unscaled 5 per
    // column added. At ScaleX 1.25 and k = 2 this gives (176 + 226) * 1.25 + 10 = 512.5.
    for (int r = 1; r <= 4; ++r)
        for (int k = 0; k < 4; ++k)
            EXPECT_NEAR(w->row(r)[k].Left(), (176 + k * 113) * sx + k * 5, 1e-3) << r << k;
}

INSTANTIATE_TEST_SUITE_P(Screens, Sequence, ::testing::Values(QSize(1024, 768), QSize(1280, 1024)),
                         [](const auto& info) {
                             return "s" + std::to_string(info.param.width()) + "x" +
                                    std::to_string(info.param.height());
                         });

// Opens the window and plays a question up to the rows, ready to be ticked.
FrmMemory2* rowsReady(MemoryFixture& m, int n, const std::array<Row, 4>& rows, int targetRow)
{
    // Null when the window will not open, which the last test shows for fewer than four pictures.
    // Callers assert on the result.
    auto* w = m.open<FrmMemory2>("FrmMemory2");
    if (!w) return nullptr;
    scriptDeal(m, n, rows, targetRow);
    m.click(w->Image1);
    // Leaves Timer4 running. Firing it brings up the rows ready to tick.
    playSequence(m, *w);
    w->Timer4->fire();
    return w;
}

TEST(MemoryTraining, TheRightRowEarnsARewardAndTheNextClickDealsANewQuestion)
{
    MemoryFixture m(6);
    FrmMemory2* w = rowsReady(m, 6, SixPictureRows, 3);
    ASSERT_NE(w, nullptr);
    // Label1 is indexed from 0, so index 2 is row 3's tick, the target row here.
    m.click(&w->Label1[2]);
    EXPECT_EQ(w->Label1[2].Caption(), QStringLiteral("√"));
    EXPECT_TRUE(w->Timer1->isRunning());
    // The judgement waits for Timer1. Until it fires, no sound plays and the score does not
    // change.
    EXPECT_EQ(w->Timer1->Interval(), 100);
    EXPECT_TRUE(m.sounds().isEmpty()) << "the tick is seen first";

    w->Timer1->fire();
    EXPECT_FALSE(w->Timer1->isRunning());
    EXPECT_EQ(m.sounds(), QStringList{QStringLiteral("right")});
    EXPECT_EQ(m.fx.app.Score, 1);
    EXPECT_EQ(w->LblNum[0].Caption(), QStringLiteral("1"));
    EXPECT_TRUE(w->Image1->Visible());
    EXPECT_TRUE(w->Image1->Enabled());
    EXPECT_NEAR(w->Image1->Left(), (1024 - 129) / 2.0, 1e-3);
    EXPECT_FALSE(w->Image1->Picture().isNull()) << "the good picture";
    EXPECT_TRUE(ticking(*w, false));
    EXPECT_EQ(w->Label1[2].Caption(), QString());
    for (int r = 1; r <= 4; ++r)
        EXPECT_EQ(w->row(r).count(), 1) << "the rows are dealt afresh next time";
    EXPECT_FALSE(w->game().lastAnswerWrong());

    const std::array<Row, 4> next{{{5, 6, 1, 2}, {4, 3, 2, 1}, {1, 3, 5, 6}, {2, 4, 6, 1}}};
    // Scripted only after the answer, because the next click on Image1 draws a fresh deal.
    scriptDeal(m, 6, next, 2);
    m.click(w->Image1);
    // Target row 2 of `next` is {4, 3, 2, 1}.
    EXPECT_EQ(playSequence(m, *w), (std::vector<int>{4, 3, 2, 1}))
        << "the second question shows its pictures from the first";
    w->Timer4->fire();
    EXPECT_EQ(rowsShown(m, *w), next);
}

TEST(MemoryTraining, AWrongRowShowsTheBadPictureAndThenTheSameQuestionAgain)
{
    MemoryFixture m(6);
    FrmMemory2* w = rowsReady(m, 6, SixPictureRows, 3);
    ASSERT_NE(w, nullptr);
    // The score is preset to 3, so a wrong answer is seen as a drop of exactly one, to 2.
    m.fx.app.Score = 3;
    m.click(&w->Label1[0]);
    w->Timer1->fire();
    EXPECT_EQ(m.sounds(), QStringList{QStringLiteral("error")});
    EXPECT_EQ(m.fx.app.Score, 2);
    EXPECT_EQ(w->LblNum[0].Caption(), QStringLiteral("2"));
    EXPECT_TRUE(w->Image1->Visible());
    EXPECT_TRUE(w->game().lastAnswerWrong());
    EXPECT_EQ(rowsShown(m, *w), (std::array<Row, 4>{}));
    EXPECT_TRUE(ticking(*w, false));

    // The reseed count before the repeat. Because a wrong answer replays the same question,
    // nothing is scripted here and the count must not change.
    const int draws = m.fx.services.reseeds;
    m.click(w->Image1);
    // Row 3 of the first deal, {6, 5, 4, 3}, is played again unchanged.
    EXPECT_EQ(playSequence(m, *w), (std::vector<int>{6, 5, 4, 3}));
    w->Timer4->fire();
    EXPECT_EQ(rowsShown(m, *w), SixPictureRows);
    EXPECT_EQ(m.fx.services.reseeds, draws) << "nothing was drawn anew";

    m.click(&w->Label1[2]);
    w->Timer1->fire();
    // Sounds accumulate across the test, so the earlier error comes first.
    EXPECT_EQ(m.sounds(), (QStringList{QStringLiteral("error"), QStringLiteral("right")}));
    EXPECT_EQ(m.fx.app.Score, 3);
    EXPECT_FALSE(w->game().lastAnswerWrong());
}

TEST(MemoryTraining, WithFourPicturesTwoRowsMayBeAlikeAndOnlyTheShownRowCounts)
{
    // With only four pictures every row is an order of 1..4, so rows 1 and 3 below can be
    // identical.
    MemoryFixture m(4);
    const std::array<Row, 4> rows{{{1, 2, 3, 4}, {4, 3, 2, 1}, {1, 2, 3, 4}, {2, 1, 4, 3}}};
    FrmMemory2* w = rowsReady(m, 4, rows, 3);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(rowsShown(m, *w), rows);
    m.click(&w->Label1[0]); // the same pictures as row 3, but not the row shown
    w->Timer1->fire();
    EXPECT_EQ(m.sounds(), QStringList{QStringLiteral("error")});
}

TEST(MemoryTraining, TheLastTickBeforeTheJudgementCounts)
{
    MemoryFixture m(6);
    FrmMemory2* w = rowsReady(m, 6, SixPictureRows, 2);
    ASSERT_NE(w, nullptr);
    // Ticking row 1 and then row 2 clears row 1's tick. The target is row 2, so the judgement
    // finds it right.
    m.click(&w->Label1[0]);
    m.click(&w->Label1[1]);
    EXPECT_EQ(w->Label1[0].Caption(), QString());
    EXPECT_EQ(w->Label1[1].Caption(), QStringLiteral("√"));
    w->Timer1->fire();
    EXPECT_EQ(m.sounds(), QStringList{QStringLiteral("right")});
}

TEST(MemoryTraining, FewerThanFourPicturesSayHowManyAndTheWindowCloses)
{
    // 0 and 3 are both below the four pictures needed. The message quotes the count it found.
    for (int n : {0, 3}) {
        MemoryFixture m(n);
        EXPECT_EQ(m.open<FrmMemory2>("FrmMemory2"), nullptr) << n;
        EXPECT_EQ(m.fx.services.messages,
                  QStringList{QStringLiteral("这一课只有%1幅图片，这个游戏至少要4幅图片!").arg(n)});
        // The window that refused to open is also not left registered.
        EXPECT_EQ(m.fx.windows.find(QStringLiteral("FrmMemory2")), nullptr);
    }
}

} // namespace
