/*
 * Keeps the note boxes in add order and, per row, entries of left end and box number sorted in
 * that order, with an upper bound of the widths per row. While fresh, add and set keep the rows
 * sorted by binary search; truncate and invalidate leave it stale, so later changes touch only the
 * boxes and the next hit or overlapping rebuilds all rows once. Queries start at x minus the row's
 * widest box, since no box further left can reach x.
 */
#include "noteeditor/noteindex.h"

#include <algorithm>

// A count of rows below 1 still gives one row.
NoteIndex::NoteIndex(int rows) : rows_(static_cast<size_t>(std::max(1, rows))), widest_(rows_.size(), 0.0) {}

void NoteIndex::clear() {
    boxes_.clear();
    for (auto& r : rows_) r.clear();
    // widest_ only grows until the next clear or rebuild; unplace never lowers it.
    std::fill(widest_.begin(), widest_.end(), 0.0);
    stale_ = false;
}

int NoteIndex::add(const NoteBox& b) {
    boxes_.push_back(b);
    const int k = size() - 1;
    if (!stale_) place(k);
    return k;
}

void NoteIndex::set(int k, const NoteBox& b) {
    if (k < 0 || k >= size()) return;
    if (!stale_) unplace(k);
    boxes_[k] = b;
    if (!stale_) place(k);
}

void NoteIndex::truncate(int count) {
    // A count at or above size does nothing; the rows still hold entries of the dropped boxes,
    // hence stale.
    if (count < 0 || count >= size()) return;
    boxes_.resize(static_cast<size_t>(count));
    stale_ = true;
}

void NoteIndex::place(int k) const {
    const NoteBox& b = boxes_[k];
    // A box outside the rows stays in boxes_ but is never found by a query.
    if (!validRow(b.row)) return;
    auto& r = rows_[b.row];
    const Entry e{b.left, k};
    auto it = std::lower_bound(r.begin(), r.end(), e);
    shifted_ += static_cast<size_t>(r.end() - it);
    r.insert(it, e);
    widest_[b.row] = std::max(widest_[b.row], b.width);
}

void NoteIndex::unplace(int k) const {
    const NoteBox& b = boxes_[k];
    if (!validRow(b.row)) return;
    auto& r = rows_[b.row];
    const Entry e{b.left, k};
    auto it = std::lower_bound(r.begin(), r.end(), e);
    // The entry is not where the box's left end says, so the rows no longer match the boxes.
    if (it == r.end() || it->box != k || it->left != b.left) {
        stale_ = true;  // out of step: sort anew on the next query
        return;
    }
    shifted_ += static_cast<size_t>(r.end() - it);
    r.erase(it);
}

void NoteIndex::rebuild() const {
    for (auto& r : rows_) r.clear();
    std::fill(widest_.begin(), widest_.end(), 0.0);
    for (int k = 0; k < size(); ++k) {
        const NoteBox& b = boxes_[k];
        if (!validRow(b.row)) continue;
        rows_[b.row].push_back({b.left, k});
        widest_[b.row] = std::max(widest_[b.row], b.width);
    }
    for (auto& r : rows_) std::sort(r.begin(), r.end());
    stale_ = false;
    ++rebuilds_;
}

int NoteIndex::hit(int row, double x, double minWidth) const {
    if (!validRow(row)) return -1;
    if (stale_) rebuild();
    const auto& r = rows_[row];
    const double reach = std::max(widest_[row], minWidth);
    // Example: widest 2, minWidth 0.5, x 10: the search starts at left 8.
    auto it = std::lower_bound(r.begin(), r.end(), Entry{x - reach, -1});
    int best = -1;
    for (; it != r.end() && it->left <= x; ++it) {
        const NoteBox& b = boxes_[it->box];
        // The highest number wins, as a later box lies on top.
        if (x >= b.left && x <= b.left + std::max(b.width, minWidth)) best = std::max(best, it->box);
    }
    return best;
}

std::vector<int> NoteIndex::overlapping(int rowLo, int rowHi, double xLo, double xHi) const {
    std::vector<int> out;
    if (stale_) rebuild();
    rowLo = std::max(rowLo, 0);
    // An empty or outside row range gives an empty result.
    rowHi = std::min(rowHi, static_cast<int>(rows_.size()) - 1);
    for (int n = rowLo; n <= rowHi; ++n) {
        const auto& r = rows_[n];
        // A little extra below xLo so that a box ending at xLo is still reached.
        auto it = std::lower_bound(r.begin(), r.end(), Entry{xLo - widest_[n] - 1e-9, -1});
        for (; it != r.end() && it->left <= xHi; ++it)
            if (it->left + boxes_[it->box].width >= xLo) out.push_back(it->box);
    }
    // Each row yields its boxes by left end, so the numbers from all rows are sorted together.
    std::sort(out.begin(), out.end());
    return out;
}
