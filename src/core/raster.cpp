/*
 * Converts grid names to Raster values and back. It also places grid lines in song ticks, counting
 * afresh from each bar's start: line k lies k x 4 x auflösung / parts ticks in, rounded. next,
 * previous, snap and step all build on lineAtOrBefore.
 */
#include "core/raster.h"

#include <algorithm>

const std::vector<std::string>& rasterNames() {
    static const std::vector<std::string> names = {"Aus",  "1/1",  "1/2",  "1/4", "1/8",
                                                   "1/16", "1/32", "1/4T", "1/8T", "1/16T"};
    return names;
}

std::string rasterName(const Raster& r) {
    if (r.off()) return "Aus";
    return "1/" + std::to_string(r.division) + (r.triplet ? "T" : "");
}

std::optional<Raster> rasterFromName(const std::string& name) {
    for (const std::string& n : rasterNames()) {
        if (n != name) continue;
        if (n == "Aus") return Raster{0, false};
        const bool triplet = n.back() == 'T';
        // The digits lie between "1/" and an optional "T": "1/16T" gives division 16 with triplet
        // set.
        return Raster{std::stoi(n.substr(2, n.size() - 2 - (triplet ? 1 : 0))), triplet};
    }
    return std::nullopt;
}

int64_t RasterLines::lineOffset(int64_t k) const {
    const int64_t parts = r_.parts();
    const int64_t eighthWholes = 8 * int64_t(map_.auflösung()) * k;  // 2 x whole note x k
    return (eighthWholes + parts) / (2 * parts);
}

int64_t RasterLines::nominalStep() const {
    if (r_.off()) return 1;
    return std::max<int64_t>(1, lineOffset(1));
}

int64_t RasterLines::lineAtOrBefore(const BarInfo& b, int64_t tick) const {
    const int64_t off = tick - b.start;
    // Starts from an estimate of k and corrects it both ways, because rounding can move lines. The
    // upward walk stops short of the bar's length, so the next bar's start is never returned as a
    // line of this bar.
    int64_t k = off * r_.parts() / (4 * int64_t(map_.auflösung()));
    while (k > 0 && lineOffset(k) > off) --k;
    while (lineOffset(k + 1) <= off && lineOffset(k + 1) < b.length) ++k;
    return b.start + lineOffset(k);
}

int64_t RasterLines::next(int64_t tick) const {
    if (r_.off()) return tick + 1;
    const BarInfo b = map_.barAt(tick);
    const int64_t at = lineAtOrBefore(b, tick);
    const int64_t off = at - b.start;
    // The line after `at` in the same bar, or the next bar's start.
    int64_t k = off * r_.parts() / (4 * int64_t(map_.auflösung()));
    while (lineOffset(k) <= off) ++k;
    const int64_t n = lineOffset(k);
    return n < b.length ? b.start + n : b.start + b.length;
}

int64_t RasterLines::previous(int64_t tick) const {
    if (r_.off()) return tick - 1;
    const int64_t at = lineAtOrBefore(map_.barAt(tick), tick);
    if (at < tick) return at;
    // A tick that sits on a line searches the bar holding tick - 1, so from a bar start the line
    // comes from the previous bar.
    return lineAtOrBefore(map_.barAt(tick - 1), tick - 1);
}

int64_t RasterLines::snap(int64_t tick) const {
    if (r_.off()) return tick;
    const int64_t before = lineAtOrBefore(map_.barAt(tick), tick);
    if (before == tick) return tick;
    const int64_t after = next(tick);
    // On a tie the earlier line wins.
    return after - tick < tick - before ? after : before;
}

int64_t RasterLines::step(int64_t tick) const {
    if (r_.off()) return 1;
    const int64_t at = lineAtOrBefore(map_.barAt(tick), tick);
    return next(at) - at;
}
