/*
 * Keeps which cards are face up and whether the child may turn one, and lays the cards out. A turn
 * shows only the card turned and locks turning until allowTurning, which newQuestion calls,
 * unlocks it.
 */
#include "activities/memory/MemoryBoard.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double Gap = 3;
constexpr int RowLength = 5;

// Whole pixels as the design rounds them: halves to the even neighbour.
double roundHalfEven(double v)
{
    // 2.5 gives 2, 3.5 gives 4, 2.4 gives 2.
    return v - std::floor(v) == 0.5 ? 2 * std::round(v / 2) : std::round(v);
}

} // namespace

MemoryBoard::MemoryBoard(int cards)
    : faceUp_(size_t(std::max(0, cards)), false)
{
}

void MemoryBoard::newQuestion(int target)
{
    target_ = target;
    allowTurning();
}

MemoryBoard::Turn MemoryBoard::turn(int card)
{
    // Refused when locked or when the card index is outside 0..cards()-1; the board stays as it
    // was.
    if (!canTurn_ || card < 0 || card >= cards()) return Turn::Refused;
    canTurn_ = false;
    turnAllDown();
    faceUp_[size_t(card)] = true;
    // target is one-based: card 0 matches target 1.
    return card + 1 == target_ ? Turn::Right : Turn::Wrong;
}

void MemoryBoard::turnAllDown()
{
    faceUp_.assign(faceUp_.size(), false);
}

void MemoryBoard::allowTurning()
{
    turnAllDown();
    canTurn_ = true;
}

CardLayout LayOutCards(int n, double innerWidth, double innerHeight, double scaleX, double above)
{
    CardLayout layout;
    if (n <= 0) return layout;
    const int rows = n < RowLength ? 1 : (n - 1) / RowLength + 1;
    const double designSide = n < 4 ? 289 : n == 4 ? 225 : 177;
    // The side is also capped so all rows, with their gaps, fit below above.
    layout.side = std::min(designSide * scaleX, (innerHeight - above) / rows - Gap);
    const double step = layout.side + Gap;
    const double centred = n < RowLength ? roundHalfEven((innerHeight - layout.side) / 2)
                                         : roundHalfEven((innerHeight - rows * step) / 2);
    const double top = std::max(centred, std::ceil(above));
    if (n < RowLength) {
        for (int i = 0; i < n; ++i)
            layout.topLefts.emplace_back(i * step + (innerWidth - n * step) / 2, top);
        return layout;
    }
    // Rows of five; a short last row starts at the same left as the full rows: of 7 cards, the
    // seventh sits under the second.
    for (int k = 0; k < n; ++k)
        layout.topLefts.emplace_back(k % RowLength * step + (innerWidth - RowLength * step) / 2,
                                     k / RowLength * step + top);
    return layout;
}
