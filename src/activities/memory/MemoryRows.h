#pragma once
// The rows of memory training, without pixels: four rows of four items are dealt, one of
// them is the sequence the child sees, and the tick box clicked last is judged against it.
// After a wrong answer the next question is the same one again, rows and all.

#include <array>
#include <functional>
#include <optional>
#include <vector>

class MemoryRows {
public:
    static constexpr int Rows = 4;
    static constexpr int RowLength = 4;
    using Row = std::array<int, RowLength>; // items, left to right

    // The items 1..n in a random order.
    using Permutation = std::function<std::vector<int>(int n)>;

    // A lesson of `items` pictures; every row needs four different ones.
    explicit MemoryRows(int items = 0);

    int items() const { return items_; }

    // The next question: after a right answer, and for the first, a new deal (each row the
    // first four items of its own permutation, then the target row from a permutation of
    // the rows); after a wrong answer the same rows, drawing nothing. Either way the
    // sequence starts from its first picture. True when dealt anew.
    bool start(const Permutation& draw);

    // The sequence, one picture per call: the target row's items left to right, then
    // nothing once all four have been shown.
    std::optional<int> nextInSequence();
    // How many pictures of the sequence have been shown, 1..4 while it runs.
    int shownSteps() const { return shown_; }

    // Row r (1..4).
    const Row& row(int r) const { return rows_.at(size_t(r - 1)); }
    // The row shown as the sequence, 1..4 (0 before the first deal).
    int targetRow() const { return target_; }

    // Tick box k (0..3) belongs to row k + 1; the last tick before the judgement counts.
    void tick(int box) { ticked_ = box; }
    int ticked() const { return ticked_; }

    // Whether the ticked row is the target row; it decides what the next start deals.
    bool judge();
    bool lastAnswerWrong() const { return lastAnswerWrong_; }

private:
    int items_ = 0;
    std::array<Row, Rows> rows_{};
    int target_ = 0;
    int shown_ = 0;
    int ticked_ = 0;
    bool lastAnswerWrong_ = false;
};
