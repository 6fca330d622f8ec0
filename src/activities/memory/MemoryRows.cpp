/*
 * Deals rows, plays the target row picture by picture and judges the tick; after a wrong judgement
 * start keeps the old deal.
 */
#include "activities/memory/MemoryRows.h"

MemoryRows::MemoryRows(int items)
    : items_(items)
{
}

bool MemoryRows::start(const Permutation& draw)
{
    shown_ = 0;
    if (lastAnswerWrong_) return false;
    for (Row& row : rows_) {
        const std::vector<int> order = draw(items_);
        for (size_t k = 0; k < row.size(); ++k)
            row[k] = k < order.size() ? order[k] : 0;
    }
    const std::vector<int> rows = draw(Rows);
    // An empty draw falls back to row 1.
    target_ = rows.empty() ? 1 : rows.front();
    return true;
}

std::optional<int> MemoryRows::nextInSequence()
{
    if (target_ == 0 || shown_ >= RowLength) return std::nullopt;
    ++shown_;
    return row(target_)[size_t(shown_ - 1)];
}

bool MemoryRows::judge()
{
    const bool right = ticked_ + 1 == target_;
    lastAnswerWrong_ = !right;
    return right;
}
