// The note editor's index of shown notes, on its own: plain boxes, no window.
#include <gtest/gtest.h>

#include "noteeditor/noteindex.h"

namespace {

TEST(NoteIndex, FindsTheTopmostBoxUnderAPointAndTheBoxesInARange) {
    NoteIndex idx;
    idx.add({1.0, 2.0, 60});   // 0: 1..3
    idx.add({2.0, 0.0, 60});   // 1: a note of length 0 at 2
    idx.add({2.5, 1.0, 60});   // 2: 2.5..3.5, on top of 0
    idx.add({0.0, 50.0, 61});  // 3: a long note one row up
    struct Case { int row; double x; double minWidth; int want; };
    const Case cases[] = {
        {60, 0.5, 0, -1}, {60, 1.5, 0, 0}, {60, 2.7, 0, 2}, {60, 3.2, 0, 2}, {60, 3.6, 0, -1},
        {60, 2.05, 0, 0}, {60, 2.05, 0.1, 1},  // the empty note is grabbable only with a least width
        {61, 49.0, 0, 3}, {59, 1.5, 0, -1}, {128, 1.0, 0, -1}, {-1, 1.0, 0, -1},
    };
    for (const Case& c : cases) EXPECT_EQ(idx.hit(c.row, c.x, c.minWidth), c.want) << c.row << " " << c.x;
    EXPECT_EQ(idx.overlapping(60, 61, 3.1, 4.0), (std::vector<int>{2, 3}));
    EXPECT_EQ(idx.overlapping(60, 60, 0.0, 1.0), (std::vector<int>{0}));  // touching counts
    EXPECT_TRUE(idx.overlapping(62, 127, 0.0, 100.0).empty());

    // A moved box is found at its new place only, in step or after a full sort.
    for (bool stale : {false, true}) {
        if (stale) idx.invalidate();
        idx.set(2, {10.0, 1.0, 70});
        EXPECT_EQ(idx.hit(60, 3.2, 0), -1);
        EXPECT_EQ(idx.hit(70, 10.5, 0), 2);
        idx.set(2, {2.5, 1.0, 60});
        EXPECT_EQ(idx.hit(60, 3.2, 0), 2);
    }
    idx.truncate(2);
    EXPECT_EQ(idx.size(), 2);
    EXPECT_EQ(idx.hit(60, 3.2, 0), -1);
    EXPECT_EQ(idx.hit(61, 1.0, 0), -1);
}

// Many boxes added while the index is invalid cost one sort, not an insertion each; a box moved while it is
// valid shifts only its row.
TEST(NoteIndex, ManyChangesAtOnceSortOnce) {
    NoteIndex idx;
    constexpr int few = 2000;
    for (int k = 0; k < few; ++k) idx.add({(few - k) * 0.01, 0.005, 60});  // each in front of the others
    EXPECT_EQ(idx.shifted(), size_t(few) * (few - 1) / 2);  // the cost of keeping the row sorted box by box
    EXPECT_EQ(idx.rebuilds(), 0u);

    constexpr int n = 40000;

    NoteIndex bulk;
    bulk.invalidate();
    for (int k = 0; k < n; ++k) bulk.add({(n - k) * 0.01, 0.005, 60});
    for (int k = 0; k < n; ++k) bulk.set(k, {(n - k) * 0.01 + 0.001, 0.005, 60});
    EXPECT_EQ(bulk.hit(60, 0.01 * n + 0.003, 0), 0);
    EXPECT_EQ(bulk.rebuilds(), 1u);
    EXPECT_EQ(bulk.shifted(), 0u);
    EXPECT_EQ(bulk.overlapping(60, 60, 0, 1e9).size(), size_t(n));
    EXPECT_EQ(bulk.rebuilds(), 1u);
}

}  // namespace
