// The rows of memory training without a window: what is dealt, the sequence shown, and
// which tick is right.

#include "activities/memory/MemoryRows.h"

#include <algorithm>
#include <deque>
#include <gtest/gtest.h>
#include <numeric>

namespace {

using Row = MemoryRows::Row;
using Rows = std::array<Row, MemoryRows::Rows>;

// Permutations handed out in the order given; each draw is recorded with its size.
struct ScriptedDraws {
    // The permutations still to hand out, front first.
    std::deque<std::vector<int>> script;
    // The n of every draw, in order, recorded whether or not a scripted permutation was left for
    // it.
    std::vector<int> sizes;

    // The lambda holds this object's address, so it must be taken from the object the test keeps,
    // and it records into that object while it lives.
    MemoryRows::Permutation source()
    {
        return [this](int n) {
            sizes.push_back(n);
            // An unscripted draw fails the test yet returns 1..n in order so the game can go on; a
            // negative n gives an empty order.
            if (script.empty()) {
                ADD_FAILURE() << "an unscripted draw of " << n;
                std::vector<int> order(size_t(std::max(n, 0)));
                std::iota(order.begin(), order.end(), 1);
                return order;
            }
            // The scripted permutation is returned as it is, whatever n was asked for.
            std::vector<int> next = script.front();
            script.pop_front();
            return next;
        };
    }
};

// The draws of one deal: each row's items followed by the rest of 1..n, then the rows'
// order starting with the target row.
ScriptedDraws deal(int n, const Rows& rows, int targetRow)
{
    // For n = 6 the row {6, 5, 4, 3} becomes {6, 5, 4, 3, 1, 2}, and target row 3 becomes {3, 1,
    // 2, 4}; the row's items are taken to be distinct and within 1..n.
    ScriptedDraws draws;
    for (const Row& row : rows) {
        std::vector<int> order(row.begin(), row.end());
        for (int v = 1; v <= n; ++v)
            if (std::find(row.begin(), row.end(), v) == row.end()) order.push_back(v);
        draws.script.push_back(order);
    }
    std::vector<int> order{targetRow};
    for (int r = 1; r <= MemoryRows::Rows; ++r)
        if (r != targetRow) order.push_back(r);
    draws.script.push_back(order);
    return draws;
}

const Rows SixPictures{{{1, 2, 3, 4}, {2, 3, 4, 5}, {6, 5, 4, 3}, {3, 1, 6, 2}}};

// Pulls pictures until the sequence ends, checking after each one that the shown-step count has
// grown by one.
std::vector<int> playSequence(MemoryRows& game)
{
    std::vector<int> shown;
    while (const std::optional<int> item = game.nextInSequence()) {
        shown.push_back(*item);
        EXPECT_EQ(game.shownSteps(), int(shown.size()));
    }
    return shown;
}

TEST(MemoryRows, EachRowIsTheStartOfItsOwnPermutationAndTheTargetRowComesLast)
{
    MemoryRows game(6);
    ScriptedDraws draws = deal(6, SixPictures, 3);
    EXPECT_TRUE(game.start(draws.source()));
    // Four draws over the six pictures, one per row, then one over the four rows; target row 3
    // gives the sequence of row 3, {6, 5, 4, 3}.
    EXPECT_EQ(draws.sizes, (std::vector<int>{6, 6, 6, 6, 4}));
    for (int r = 1; r <= 4; ++r)
        EXPECT_EQ(game.row(r), SixPictures[size_t(r - 1)]) << r;
    EXPECT_EQ(game.targetRow(), 3);
    EXPECT_EQ(playSequence(game), (std::vector<int>{6, 5, 4, 3}));
    EXPECT_EQ(game.nextInSequence(), std::nullopt) << "the sequence is over";
}

TEST(MemoryRows, NoSequenceBeforeTheFirstDeal)
{
    MemoryRows game(6);
    // Before any deal the target row is 0 and there is nothing to show.
    EXPECT_EQ(game.targetRow(), 0);
    EXPECT_EQ(game.nextInSequence(), std::nullopt);
}

struct JudgeCase {
    const char* name;
    int pictures;
    Rows rows;
    int targetRow;
    std::vector<int> ticks; // tick boxes clicked before the judgement, in order
    bool right;
};

// Lets the test output name a case in place of printing its bytes.
void PrintTo(const JudgeCase& c, std::ostream* os)
{
    *os << c.name;
}

class Judging : public ::testing::TestWithParam<JudgeCase> {};

// Tick boxes count from 0 and rows from 1, so box 2 is row 3; only the last tick is judged, and in
// the alike case box 0 points at row 1, which matches row 3's content but is still wrong.
TEST_P(Judging, TheLastTickIsRightOnlyOnTheTargetRow)
{
    const JudgeCase c = GetParam();
    MemoryRows game(c.pictures);
    ScriptedDraws draws = deal(c.pictures, c.rows, c.targetRow);
    // start's result is not needed here: a first deal always draws.
    game.start(draws.source());
    for (int box : c.ticks)
        game.tick(box);
    EXPECT_EQ(game.judge(), c.right);
    EXPECT_EQ(game.lastAnswerWrong(), !c.right);
}

INSTANTIATE_TEST_SUITE_P(
    Ticks, Judging,
    ::testing::Values(JudgeCase{"targetRow", 6, SixPictures, 3, {2}, true},
                      JudgeCase{"otherRow", 6, SixPictures, 3, {0}, false},
                      JudgeCase{"lastTickCounts", 6, SixPictures, 2, {0, 1}, true},
                      JudgeCase{"lastTickWrong", 6, SixPictures, 2, {1, 3}, false},
                      // With four pictures two rows may be alike: only the row shown counts.
                      JudgeCase{"alikeButNotShown",
                                4,
                                {{{1, 2, 3, 4}, {4, 3, 2, 1}, {1, 2, 3, 4}, {2, 1, 4, 3}}},
                                3,
                                {0},
                                false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(MemoryRows, AfterAWrongAnswerTheSameQuestionComesAgainWithoutADraw)
{
    MemoryRows game(6);
    ScriptedDraws draws = deal(6, SixPictures, 3);
    game.start(draws.source());
    playSequence(game);
    game.tick(0);
    ASSERT_FALSE(game.judge());

    // An empty script, so any draw would fail the test.
    ScriptedDraws none;
    // After a wrong answer start draws nothing and returns false, keeping the rows and target and
    // replaying the sequence from its first picture.
    EXPECT_FALSE(game.start(none.source()));
    EXPECT_TRUE(none.sizes.empty()) << "nothing was drawn anew";
    EXPECT_EQ(game.targetRow(), 3);
    for (int r = 1; r <= 4; ++r)
        EXPECT_EQ(game.row(r), SixPictures[size_t(r - 1)]) << r;
    EXPECT_EQ(playSequence(game), (std::vector<int>{6, 5, 4, 3})) << "from its first picture";

    game.tick(2);
    EXPECT_TRUE(game.judge());
    EXPECT_FALSE(game.lastAnswerWrong());
    const Rows next{{{5, 6, 1, 2}, {4, 3, 2, 1}, {1, 3, 5, 6}, {2, 4, 6, 1}}};
    ScriptedDraws fresh = deal(6, next, 2);
    // After a right answer start deals anew; target row 2 gives the sequence {4, 3, 2, 1}.
    EXPECT_TRUE(game.start(fresh.source())) << "a right answer brings a new deal";
    EXPECT_EQ(game.row(1), next[0]);
    EXPECT_EQ(playSequence(game), (std::vector<int>{4, 3, 2, 1}));
}

} // namespace
