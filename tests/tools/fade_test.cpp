/*
 * Checks applyFade, which changes the velocities of the notes at the start (lead-in) or end
 * (fade-out) of one track or of the whole file, and the helpers that show the range's length as
 * time. The notes in range are ranked by time and ramped rank by rank between the degree's
 * velocity and the velocity of the first note outside the range, which keeps its own. With no note
 * outside, the outermost note in range sets that velocity. A refusal leaves the edit empty and the
 * song unchanged, and a recorded fade can be undone.
 */
#include <gtest/gtest.h>

#include "model/songio.h"
#include "model/timing.h"
#include "support/songbuild.h"
#include "tools/fade.h"

namespace {

struct Note { int start; int velocity; };

// Master track and one track of notes on channel 1, in the given order.
File song(const std::vector<Note>& notes, int auflösung = 480) {
    File f;
    f.auflösung = auflösung;
    f.trackCol.push_back(trk({ev("Tempo;120", 0)}, 0, "Master"));
    auto t = trk({}, 0, "Melodie");
    // Each note lasts 100 ticks; only start and velocity vary between tests.
    for (const auto& n : notes) t->eventsCol.push_back(ev("NoteOn", n.start, 1, 60, n.velocity, 100));
    f.trackCol.push_back(t);
    return f;
}

std::vector<int> velocities(const File& f, size_t track = 1) {
    std::vector<int> v;
    // value2 of every event, so a controller's second value shows up too.
    for (const auto& e : f.trackCol[track]->eventsCol) v.push_back(e->value2);
    return v;
}

FadeSettings fade(FadeKind kind, FadeDegree degree, const char* ticks, const char* individual = "") {
    FadeSettings s;
    s.kind = kind;
    s.degree = degree;
    s.ticks = ticks;
    s.individual = individual;
    // Track 2 is the melody; tests that need something else change the field afterwards.
    s.track = 2;
    return s;
}

}  // namespace

TEST(Fade, RampsBetweenTheDegreesStartAndTheFirstNoteOutside) {
    const std::vector<Note> leadIn = {{0, 100}, {240, 100}, {480, 100}, {720, 100}, {960, 100}, {1200, 90}};
    const std::vector<Note> fadeOut = {{3000, 80}, {3360, 100}, {3600, 100}, {3840, 100}};
    struct Case { const char* what; std::vector<Note> notes; FadeSettings settings; std::vector<int> expected; };
    // Lead-in stark: rank k of the five notes in range gets 10 + (90 - 10) * k / 5, with the note
    // at 1200 as rank 5. Fade-out mittel: the note at 3000 is rank 0 and the three notes of the
    // last 480 ticks are ranks 1 to 3, going from 80 down to 27. Individuell 200 is held to 127
    // and ramps down to 90. Individuell 0 gives the first note 1, not 0.
    const Case cases[] = {
        {"lead-in stark", leadIn, fade(FadeKind::LeadIn, FadeDegree::Stark, "960"), {10, 26, 42, 58, 74, 90}},
        {"lead-in schwach", leadIn, fade(FadeKind::LeadIn, FadeDegree::Schwach, "960"), {60, 66, 72, 78, 84, 90}},
        {"fade-out mittel", fadeOut, fade(FadeKind::FadeOut, FadeDegree::Mittel, "480"), {80, 62, 45, 27}},
        // One tick less, and the note at the range's end is the first one outside.
        {"lead-in of 959 ticks", leadIn, fade(FadeKind::LeadIn, FadeDegree::Stark, "959"), {10, 32, 55, 78, 100, 90}},
        {"fade-out of 479 ticks", fadeOut, fade(FadeKind::FadeOut, FadeDegree::Stark, "479"), {80, 100, 55, 10}},
        {"Individuell 200 is 127", leadIn, fade(FadeKind::LeadIn, FadeDegree::Individuell, "960", "200"),
         {127, 120, 112, 105, 97, 90}},
        {"Individuell 0 keeps notes playing", leadIn, fade(FadeKind::LeadIn, FadeDegree::Individuell, "0", "0"),
         {1, 100, 100, 100, 100, 90}},
        {"ticks typed with text and a fraction", leadIn, fade(FadeKind::LeadIn, FadeDegree::Stark, " 480.4 Ticks"),
         {10, 40, 70, 100, 100, 90}},
        // No note beyond the range: the ramp ends at the range's own outermost note, whatever ran before.
        {"lead-in over every note", {{0, 90}, {100, 90}, {200, 60}}, fade(FadeKind::LeadIn, FadeDegree::Schwach, "5000"),
         {40, 47, 53}},
        {"fade-out over every note", {{0, 90}, {100, 90}, {200, 60}},
         fade(FadeKind::FadeOut, FadeDegree::Mittel, "5000"), {70, 50, 30}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        File f = song(c.notes);
        SongEdit edit(f);
        ASSERT_TRUE(applyFade(edit, c.settings).ok());
        EXPECT_EQ(velocities(f), c.expected);
    }
}

TEST(Fade, RampsAnyNumberOfNotesInTimeOrder) {
    // 300 notes listed backwards; the ramp follows their times, not their positions.
    std::vector<Note> notes;
    for (int i = 299; i >= 0; --i) notes.push_back({i * 10, 127});
    notes.push_back({5000, 127});
    File f = song(notes);
    SongEdit edit(f);
    // The range 0 to 2990 holds all 300 listed notes; the note at 5000 is the first one outside
    // and keeps its 127.
    ASSERT_TRUE(applyFade(edit, fade(FadeKind::LeadIn, FadeDegree::Stark, "2990")).ok());
    const auto v = velocities(f);
    EXPECT_EQ(v[299], 10);   // tick 0
    EXPECT_EQ(v[149], 68);   // tick 1500: 150 / 300 * 117 + 10 = 68.5, halves to even
    EXPECT_EQ(v[0], 127);    // tick 2990: round(299 / 300 * 117 + 10) = 126.61
    // Velocities fall from the note at 2990, listed first, to the note at 0, listed at 299.
    for (size_t i = 1; i < 300; ++i) EXPECT_LE(v[i], v[i - 1]);
}

TEST(Fade, EqualTimesFollowTheTextOfTheirPositions) {
    // Ten notes at tick 0: "10;2" sorts before "1;2" and "9;2", as the window's text keys do.
    std::vector<Note> notes(10, Note{0, 100});
    notes.push_back({480, 100});
    File f = song(notes);
    SongEdit edit(f);
    ASSERT_TRUE(applyFade(edit, fade(FadeKind::LeadIn, FadeDegree::Stark, "0")).ok());
    // Ten notes ranked 0 to 9, with the note at 480 as rank 10, so each rank adds (100 - 10) / 10
    // = 9: the tenth note, ranked first, gets 10 and the first note 19.
    EXPECT_EQ(velocities(f), (std::vector<int>{19, 28, 37, 46, 55, 64, 73, 82, 91, 10, 100}));
}

TEST(Fade, WholeFileTakesTheNotesOfEveryTrack) {
    File f = song({{0, 100}, {480, 100}, {960, 50}});
    f.trackCol.push_back(trk({ev("NoteOn", 240, 2, 60, 100, 10), ev("ControlChange", 0, 2, 7, 1)}));
    FadeSettings s = fade(FadeKind::LeadIn, FadeDegree::Stark, "480");
    // The whole file ranks the notes of every track together, so the track field is set to 0.
    s.wholeFile = true;
    s.track = 0;
    SongEdit edit(f);
    ASSERT_TRUE(applyFade(edit, s).ok());
    // Ticks 0, 240 and 480 are ranks 0 to 2 towards the 50 at 960: 10, 23.3 and 36.7, rounded to
    // 10, 23 and 37.
    EXPECT_EQ(velocities(f, 1), (std::vector<int>{10, 37, 50}));
    EXPECT_EQ(velocities(f, 2), (std::vector<int>{23, 1}));  // the controller is not a note
}

TEST(Fade, RefusesWithTheWindowsMessagesAndChangesNothing) {
    struct Case { const char* what; FadeSettings settings; const char* message; };
    FadeSettings noTrack = fade(FadeKind::LeadIn, FadeDegree::Stark, "100");
    // The song has only two tracks.
    noTrack.track = 3;
    const Case cases[] = {
        {"no degree", fade(FadeKind::LeadIn, FadeDegree::None, "960"), "Bitte wählen Sie einen Effektgrad aus!"},
        {"no note in a lead-in", fade(FadeKind::LeadIn, FadeDegree::Stark, "-1"),
         "Im angegebenen Bereich wurden keine Noten gefunden. Vorgang wurde abgebrochen."},
        {"no note in a fade-out", fade(FadeKind::FadeOut, FadeDegree::Stark, "100"),
         "Im angegebenen Bereich wurden keine Noten gefunden. Vorgang wurde abgebrochen."},
        // The end of the song minus a range of -2^63 ticks lies far behind it, not before its start.
        {"a fade-out of -2^63 ticks", fade(FadeKind::FadeOut, FadeDegree::Stark, "-9223372036854775808"),
         "Im angegebenen Bereich wurden keine Noten gefunden. Vorgang wurde abgebrochen."},
        {"a fade-out of -10^30 ticks", fade(FadeKind::FadeOut, FadeDegree::Stark, "-1000000000000000000000000000000"),
         "Im angegebenen Bereich wurden keine Noten gefunden. Vorgang wurde abgebrochen."},
        {"no such track", noTrack, "Bitte wählen Sie einen Track aus."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        File f = song({{100, 100}, {200, 100}});
        f.trackCol[0]->eventsCol.push_back(ev("Text;Ende", 1000));  // the song ends after the last note
        const std::string before = dumpSong(f);
        SongEdit edit(f);
        // The notes sit at 100 and 200 and the song ends at 1000, so a fade-out of 100 ticks
        // covers 900 to 1000 and finds none.
        EXPECT_EQ(applyFade(edit, c.settings).message, c.message);
        EXPECT_TRUE(edit.empty());
        EXPECT_EQ(dumpSong(f), before);
    }
}

TEST(Fade, UndoRestoresTheVelocities) {
    File f = song({{0, 100}, {240, 100}, {480, 100}, {960, 90}});
    const std::string before = dumpSong(f);
    SongEdit edit(f);
    ASSERT_TRUE(applyFade(edit, fade(FadeKind::LeadIn, FadeDegree::Mittel, "480")).ok());
    ASSERT_NE(dumpSong(f), before);
    // take() moves the recorded steps out of the edit; undo puts the old velocities back.
    edit.take().undo(f);
    EXPECT_EQ(dumpSong(f), before);
}

TEST(Fade, TimeLabelOfTheRange) {
    // 480 ticks per quarter: 120 bpm for the first two quarters, then 60.
    File f = song({{0, 100}, {3840, 100}});
    f.trackCol[0]->eventsCol.push_back(ev("Tempo;60", 960));
    // The tempo list is rebuilt after the second tempo is added and before the time helpers read
    // it.
    buildTempoList(f);
    // The last start in the chosen track: 3840 for the melody, and 960 for the master with its
    // second tempo.
    EXPECT_EQ(fadeEndTime(f, 2, false), 3840);
    EXPECT_EQ(fadeEndTime(f, 1, false), 960);
    // From 0, 1440 ticks take two seconds: 960 ticks at 120 bpm take one and 480 at 60 bpm
    // another. The fade-out's last 480 ticks before 3840, all at 60 bpm, take one second. Ticks
    // that are not a number count as 0.
    EXPECT_EQ(fadeTimeText(f, FadeKind::LeadIn, 3840, "1440"), "0:02.000");
    EXPECT_EQ(fadeTimeText(f, FadeKind::FadeOut, 3840, "480"), "0:01.000");
    EXPECT_EQ(fadeTimeText(f, FadeKind::FadeOut, 3840, "abc"), "0:00.000");
}
