#pragma once
// Where the shown notes lie: per pitch row, the boxes sorted by their left end, so that painting, the
// pointer and the rubber band look only at the notes near them. Plain C++: the boxes are in centimetres
// of the canvas, rows are note numbers.
//
// Boxes are numbered in the order they were added; a later box lies on top of an earlier one. Moving a
// single box keeps the rows sorted; before many changes at once (a whole track, a paste, a group edit) the
// caller invalidates the index and the next query sorts every row once.

#include <cstddef>
#include <vector>

struct NoteBox {
    double left = 0, width = 0;
    int row = 0;  // 0..rows-1
};

class NoteIndex {
public:
    explicit NoteIndex(int rows = 128);

    int size() const { return static_cast<int>(boxes_.size()); }
    const NoteBox& box(int k) const { return boxes_[k]; }

    void clear();
    // Adds box size(); returns its number.
    int add(const NoteBox& b);
    // Gives box k a new place.
    void set(int k, const NoteBox& b);
    // Keeps boxes 0..count-1.
    void truncate(int count);
    // Many changes follow: they are taken without ordering and the next query sorts once.
    void invalidate() { stale_ = true; }
    bool stale() const { return stale_; }

    // The topmost box of the row that covers x; boxes narrower than minWidth count as that wide. -1: none.
    int hit(int row, double x, double minWidth = 0) const;
    // The boxes of rows rowLo..rowHi that reach into [xLo, xHi], in ascending order.
    std::vector<int> overlapping(int rowLo, int rowHi, double xLo, double xHi) const;

    // Work done so far: full sorts, and entries shifted by keeping a row sorted. For tests of the cost.
    size_t rebuilds() const { return rebuilds_; }
    size_t shifted() const { return shifted_; }

private:
    struct Entry {
        double left;
        int box;
        bool operator<(const Entry& o) const { return left < o.left || (left == o.left && box < o.box); }
    };
    void rebuild() const;
    void place(int k) const;
    void unplace(int k) const;
    bool validRow(int row) const { return row >= 0 && row < static_cast<int>(rows_.size()); }

    std::vector<NoteBox> boxes_;
    mutable std::vector<std::vector<Entry>> rows_;
    mutable std::vector<double> widest_;  // per row: no box of it is wider (an upper bound)
    mutable bool stale_ = false;
    mutable size_t rebuilds_ = 0, shifted_ = 0;
};
