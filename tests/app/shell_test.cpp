// The main window and the registry of open songs, under the offscreen platform.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDropEvent>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMimeData>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QSvgRenderer>
#include <QTimer>
#include <QUrl>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "app/appstate.h"
#include "app/mainform.h"
#include "app/translations.h"
#include "core/songdocument.h"
#include "core/progdir.h"
#include "core/settings.h"
#include "filewindow/fileform.h"
#include "noteeditor/notenobj.h"
#include "support/fakedialogs.h"

namespace fs = std::filesystem;

namespace {
// The shared conformance MIDI files lie in a folder below the directory named by an environment
// variable.
std::string shared(const char* name) { return std::string(std::getenv("KLANGORA_TEST_FIXTURES")) + "/smf-conformance/" + name; }
QString qshared(const char* name) { return QString::fromStdString(shared(name)); }

std::string readFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// These commands need an open song: they are disabled while no song is open and enabled while at
// least one is.
const char* const kSongCommands[] = {
    "mnuSpeichern", "mnuSpeichernUnter", "mnuKanaeleImportieren", "mnuKanaeleExportieren",
    "mnuPresetErstellen", "mnuSchliessen", "mnuFilter", "mnuDateieigenschaften", "mnuAutoausrichten",
    "mnuEffekte", "mnuBeat", "mnuEcho", "mnuLeadIn", "mnuTrackSplitten", "mnuTracksZusammenfassen",
    "mnuTracksynchronisation", "mnuKlavier", "mnuPasswortschutz"};

// Each test runs on a private copy of the data directory, with a started, shown main window of
// fixed size and no recent files. Startup prompts are cleared, so the counts cover only the test's
// own steps.
class MainWindowShell : public ::testing::Test {
protected:
    fs::path dir;
    FakeDialogs fake;
    MainForm* main = nullptr;

    void SetUp() override {
        dir = fs::temp_directory_path() / ("klangora-shell-" + std::to_string(::getpid()) + "-" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
        // Only regular files with an extension are copied, skipping any whose name holds the
        // program's own name.
        for (auto& e : fs::directory_iterator(std::getenv("KLANGORA_HOME")))
            if (e.is_regular_file() && e.path().extension() != "" && e.path().filename().string().find("klangora") == std::string::npos)
                fs::copy_file(e.path(), dir / e.path().filename());
        setProgramDir(dir.string());
        overrideProgramDirWritable(true);
        setDialogs(&fake);
        recentFiles = {};
        main = new MainForm;
        ASSERT_TRUE(main->startUp());
        main->resize(1000, 700);
        main->show();
        QApplication::processEvents();
        fake.prompts.clear();
    }
    void TearDown() override {
        // This is cleared before closing, because an open tool window makes song commands do
        // nothing (see OpenToolWindowBlocksSongCommands).
        openToolForm = nullptr;
        while (!songRegistry().empty()) closeSong(documentAt(songRegistry().count()));
        trackClipboard.reset();
        delete main;
        recentFiles = {};
        setProgramDir(std::getenv("KLANGORA_HOME"));
        overrideProgramDirWritable(std::nullopt);
        fs::remove_all(dir);
    }
    // An edit of song nr, as any window makes one.
    static void dirty(int nr = 1) {
        // A real, undoable edit named "Test": it moves the last track's Startzeit by one. The undo
        // test expects this name in "Rückgängig: Test".
        documentAt(nr)->edit("Test", [](SongEdit& e) {
            const TrackPtr& t = e.song().trackCol.back();
            e.setStartzeit(t, t->Startzeit + 1);
        });
    }
    // Returns null when no song has that number.
    static File* songAt(int nr) { return documentAt(nr) ? &documentAt(nr)->song() : nullptr; }
    static FileForm* formAt(int nr) { return fileFormOf(documentAt(nr)); }
    static size_t songCount() { return size_t(songRegistry().count()); }
    QAction* act(const char* name) {
        QAction* a = main->action(QString::fromLatin1(name));
        // A missing action fails the test with its name, and the lookup returns nullptr.
        EXPECT_NE(a, nullptr) << name;
        return a;
    }
    // Closed song windows are hidden rather than removed, so only visible frames are counted.
    int visibleFrames() {
        int n = 0;
        for (auto* sw : main->mdiArea->subWindowList()) n += sw->isVisible();
        return n;
    }
};
}  // namespace

TEST(ShellStart, MissingNameFileShowsItsMessageAndEnds) {
    fs::path d = fs::temp_directory_path() / ("klangora-start-" + std::to_string(::getpid()));
    fs::create_directories(d);
    for (const char* n : requiredDataFiles)
        if (std::string(n) != "ControlChange.txt")
            fs::copy_file(findFileNoCase(std::getenv("KLANGORA_HOME"), n), d / n, fs::copy_options::overwrite_existing);
    setProgramDir(d.string());
    overrideProgramDirWritable(true);
    FakeDialogs fake;
    setDialogs(&fake);
    {
        MainForm m;
        // startUp() fails, and it shows one critical message naming the missing file and the
        // directory.
        EXPECT_FALSE(m.startUp());
    }
    ASSERT_EQ(fake.count("message"), 1);
    EXPECT_EQ(fake.last()->text.rfind("Die Datei 'ControlChange.txt' wurde im Verzeichnis " + d.string() +
                                          " nicht gefunden.",
                                      0),
              0u);
    EXPECT_EQ(fake.last()->icon, MsgIcon::Critical);
    setProgramDir(std::getenv("KLANGORA_HOME"));
    overrideProgramDirWritable(std::nullopt);
    fs::remove_all(d);
}

TEST_F(MainWindowShell, MenusCarryTheirCaptionsAndSongCommandsFollowOpenSongs) {
    // "&&" in a caption shows a literal "&".
    EXPECT_EQ(act("mnuLeadIn")->text(), QStringLiteral("LeadIn && FadeOut"));
    EXPECT_EQ(act("mnuSpeichernUnter")->text(), QStringLiteral("Speichern unter..."));
    EXPECT_TRUE(act("mnuHilfemeldungen")->isCheckable());
    EXPECT_TRUE(act("mnuHilfemeldungen")->isChecked());  // shipped user.ini has help on
    for (const char* n : kSongCommands) EXPECT_FALSE(act(n)->isEnabled()) << n;
    for (const char* n : {"mnuNeu", "mnuOeffnen", "mnuBeenden", "mnuGeoeffneteDateien", "mnuInstrumente", "mnuNoten",
                          "mnuBenutzereinstellungen", "mnuAbout", "mnuStartdialog", "mnuSupport"})
        EXPECT_TRUE(act(n)->isEnabled()) << n;

    act("mnuNeu")->trigger();
    act("mnuNeu")->trigger();
    // With two songs open, closing one leaves the commands enabled. Only closing the last disables
    // them.
    for (const char* n : kSongCommands) EXPECT_TRUE(act(n)->isEnabled()) << n;
    closeSong(documentAt(1));
    for (const char* n : kSongCommands) EXPECT_TRUE(act(n)->isEnabled()) << n;
    closeSong(documentAt(1));
    for (const char* n : kSongCommands) EXPECT_FALSE(act(n)->isEnabled()) << n;
    for (const char* n : {"mnuAusschneiden", "mnuKopieren", "mnuEinfuegen", "mnuTrackAusschneiden",
                          "mnuTrackKopieren", "mnuTrackEinfuegen"})
        EXPECT_FALSE(act(n)->isEnabled()) << n;
    EXPECT_EQ(currentFileForm(), nullptr);
}

TEST_F(MainWindowShell, SongsAreNumberedDenselyAndCloseRenumbers) {
    const char* files[] = {"test-c-major-scale.mid", "test-2-tracks-type-1.mid", "test-c-major-scale.mid"};
    for (const char* f : files) openSong(qshared(f), QString::fromLatin1(f));
    ASSERT_EQ(songCount(), 3u);
    // The same file opened twice gives two separate songs.
    EXPECT_NE(songAt(1), songAt(3));  // the same file twice gives two songs
    FileForm* second = formAt(2);
    FileForm* third = formAt(3);
    File* secondSong = songAt(2);
    EXPECT_EQ(visibleFrames(), 3);

    // Closing song 1 moves the others down by one. Their windows and data keep their identity, and
    // fileNr matches the registry number.
    closeSong(documentAt(1));
    ASSERT_EQ(songCount(), 2u);
    EXPECT_EQ(formAt(1), second);
    EXPECT_EQ(formAt(2), third);
    EXPECT_EQ(songAt(1), secondSong);
    for (int n = 1; n <= 2; ++n) {
        EXPECT_EQ(songAt(n)->fileNr, n);
        EXPECT_EQ(songRegistry().numberOf(formAt(n)->document()), n);
    }
    EXPECT_EQ(visibleFrames(), 2);
    EXPECT_EQ(songAt(1)->fileName(), "test-2-tracks-type-1.mid");
    // filePath is the directory with a trailing separator, so shared("") matches it.
    EXPECT_EQ(songAt(1)->filePath, shared("") );
}

TEST_F(MainWindowShell, UnreadableOrMissingFilesLeaveNothingOpen) {
    // An unreadable file leaves no song, no window and no recent-file entry, only a message.
    openSong(qshared("test-not-a-midi-file.mid"), QStringLiteral("test-not-a-midi-file.mid"));
    EXPECT_TRUE(songRegistry().empty());
    EXPECT_TRUE(main->mdiArea->subWindowList().isEmpty());
    ASSERT_NE(fake.last(), nullptr);
    EXPECT_NE(fake.last()->text.find("test-not-a-midi-file.mid' konnte nicht ge\xc3\xb6" "ffnet werden."), std::string::npos);
    EXPECT_FALSE(act("mnuSpeichern")->isEnabled());
    EXPECT_EQ(recentFiles[0], "");

    fake.prompts.clear();
    // A path that does not exist gives exactly one warning about the name.
    openSong(QStringLiteral("/nirgends/da.mid"), QStringLiteral("da.mid"));
    EXPECT_TRUE(songRegistry().empty());
    ASSERT_EQ(fake.count("message"), 1);
    EXPECT_EQ(fake.last()->text, "Die Datei '/nirgends/da.mid' wurde nicht gefunden. Bitte \xc3\xbc" "berpr\xc3\xbc"
                                 "fen Sie die Schreibweise und wiederholen Sie den Vorgang.");
    EXPECT_EQ(fake.last()->icon, MsgIcon::Warning);
}

TEST_F(MainWindowShell, RecentFileListFollowsOpenedSongs) {
    const std::string a = shared("test-c-major-scale.mid"), b = shared("test-2-tracks-type-1.mid");
    openSong(QString::fromStdString(a), QStringLiteral("test-c-major-scale.mid"));
    openSong(QString::fromStdString(b), QStringLiteral("test-2-tracks-type-1.mid"));
    // Reopening a known file does not move it, so b, opened first as a new entry, stays in front.
    openSong(QString::fromStdString(a), QStringLiteral("test-c-major-scale.mid"));  // known: order unchanged
    EXPECT_EQ(recentFiles[0], b);
    EXPECT_EQ(recentFiles[1], a);
    // Each visible recent-file menu entry shows the file name. Entries past the list's end are
    // hidden.
    EXPECT_TRUE(main->File1[0]->isVisible());
    EXPECT_EQ(main->File1[0]->text(), QStringLiteral("test-2-tracks-type-1.mid"));
    EXPECT_TRUE(main->File1[1]->isVisible());
    EXPECT_FALSE(main->File1[2]->isVisible());
    // Triggering a recent-file entry opens that file as a further song, here the fourth.
    main->File1[1]->trigger();
    EXPECT_EQ(songCount(), 4u);
    newSong();  // new songs stay out of the list
    EXPECT_EQ(recentFiles[2], "");

    main->quietExit = false;
    ASSERT_TRUE(main->prepareQuit());
    // prepareQuit writes the list file: four lines, each ending in "\r\n".
    EXPECT_EQ(readFile(dir / "lastOpenedFiles.ini"), b + "\r\n" + a + "\r\n\r\n\r\n");
    closingSong = false;
}

TEST_F(MainWindowShell, NewSongIsTheTemplateAndSavesTheExpectedBytes) {
    newSong();
    ASSERT_EQ(songCount(), 1u);
    File* s = songAt(1);
    EXPECT_EQ(s->fileNameOut, "Unbenannt.mid");
    // A new song is named "Unbenannt.mid" in the program directory, with auflösung 192 and two
    // tracks. Track 1 holds a "Takt;" and a "Tempo;120" event, and track 2 is empty.
    EXPECT_EQ(s->filePathOut, programDir());
    EXPECT_EQ(s->auflösung, 192);
    ASSERT_EQ(s->trackCol.size(), 2u);
    ASSERT_EQ(s->trackCol[0]->eventsCol.size(), 2u);
    EXPECT_EQ(s->trackCol[0]->eventsCol[0]->description, "Takt;");
    EXPECT_EQ(s->trackCol[0]->eventsCol[0]->value1, 3);
    EXPECT_EQ(s->trackCol[0]->eventsCol[0]->value2, 4);
    EXPECT_EQ(s->trackCol[0]->eventsCol[1]->description, "Tempo;120");
    EXPECT_TRUE(s->trackCol[1]->eventsCol.empty());
    EXPECT_EQ(formAt(1)->trackNr, 1);

    // "Speichern" on a song that was never named asks for a name.
    const std::string out = (dir / "neu.mid").string();
    fake.fileAnswers.push_back(out);
    // A never-saved song asks for a file name. The chosen file must hold exactly these bytes, and
    // no "Unbenannt.mid" is written.
    act("mnuSpeichern")->trigger();
    EXPECT_EQ(fake.count("save"), 1);
    const std::string expected = std::string("MThd\0\0\0\6\0\1\0\2\0\xc0", 14) +
                                 std::string("MTrk\0\0\0\x13", 8) +
                                 std::string("\0\xff\x58\x04\x03\x02\x18\x08\0\xff\x51\x03\x07\xa1\x20\0\xff\x2f\0", 19) +
                                 std::string("MTrk\0\0\0\4\0\xff\x2f\0", 12);
    EXPECT_EQ(readFile(out), expected);
    EXPECT_FALSE(fs::exists(dir / "Unbenannt.mid"));
    EXPECT_EQ(formAt(1)->windowTitle(), QStringLiteral("neu.mid"));

    // Later saves go to the chosen name without a dialog.
    fake.prompts.clear();
    // Once named, the song saves without a dialog, and the same song gives the same bytes.
    act("mnuSpeichern")->trigger();
    EXPECT_EQ(fake.count("save"), 0);
    EXPECT_EQ(readFile(out), expected);
}

TEST_F(MainWindowShell, ChangedSongsAskBeforeTheyAreLost) {
    newSong();
    File* s = songAt(1);
    s->filePathOut = dir.string() + "/";
    s->fileNameOut = "lied.mid";
    fake.fileAnswers.push_back((dir / "lied.mid").string());
    ASSERT_TRUE(saveSongAs(documentAt(1)));
    dirty();
    // A trailing "*" in the title marks unsaved changes.
    EXPECT_EQ(formAt(1)->windowTitle(), QStringLiteral("lied.mid*"));

    struct Case {
        MsgResult answer;
        bool goesOn, stillChanged;
    } cases[] = {{MsgResult::Cancel, false, true}, {MsgResult::No, true, true}, {MsgResult::Yes, true, false}};
    for (const auto& c : cases) {
        dirty();
        fake.prompts.clear();
        fake.messageAnswers = {c.answer};
        EXPECT_EQ(confirmDiscard(documentAt(1)), c.goesOn);
        ASSERT_EQ(fake.count("message"), 1);
        EXPECT_EQ(fake.last()->text,
                  "Die Datei 'lied.mid' wurde ge\xc3\xa4ndert. Sollen die \xc3\x84nderungen gespeichert werden?");
        EXPECT_EQ(fake.last()->buttons, MsgButtons::YesNoCancel);
        EXPECT_EQ(s->changed, c.stillChanged);
    }
    EXPECT_EQ(formAt(1)->windowTitle(), QStringLiteral("lied.mid"));
    fake.prompts.clear();
    // An unchanged song goes on without a question.
    EXPECT_TRUE(confirmDiscard(documentAt(1)));  // unchanged: no question
    EXPECT_EQ(fake.count("message"), 0);

    // "Schließen" with a changed song and "Abbrechen" keeps it open; quitting likewise.
    dirty();
    fake.messageAnswers = {MsgResult::Cancel};
    act("mnuSchliessen")->trigger();
    EXPECT_EQ(songCount(), 1u);
    fake.messageAnswers = {MsgResult::Cancel};
    // A cancelled quit returns false and leaves closingSong unset.
    EXPECT_FALSE(main->prepareQuit());
    EXPECT_FALSE(closingSong);
    fake.messageAnswers = {MsgResult::No};
    act("mnuSchliessen")->trigger();
    EXPECT_TRUE(songRegistry().empty());
}

TEST_F(MainWindowShell, FailedSaveSaysSoAndKeepsTheSongChanged) {
    newSong();
    File* s = songAt(1);
    // The save fails because the chosen directory is missing. The song keeps its change, its old
    // name and its "*" title.
    fake.fileAnswers.push_back((dir / "fehlt" / "lied.mid").string());  // directory does not exist
    dirty();
    EXPECT_FALSE(saveSong(documentAt(1)));
    ASSERT_GE(fake.count("message"), 1);
    EXPECT_NE(fake.last()->text.find("konnte nicht gespeichert werden"), std::string::npos);
    EXPECT_TRUE(s->changed);
    EXPECT_EQ(s->fileNameOut, "Unbenannt.mid");  // still names what it was
    EXPECT_EQ(formAt(1)->windowTitle(), QStringLiteral("Unbenannt.mid*"));
}

TEST_F(MainWindowShell, TrackClipboardCutCopyPaste) {
    newSong();
    File* s = songAt(1);
    s->trackCol.resize(1);  // one track only
    formAt(1)->trackNr = 1;
    TrackPtr only = s->trackCol[0];
    // Cutting the only track copies it instead and says so: the track stays, and the clipboard
    // holds it.
    trackCut();
    EXPECT_EQ(s->trackCol.size(), 1u);
    EXPECT_EQ(trackClipboard, only);
    EXPECT_EQ(fake.last()->text, "Sie k\xc3\xb6nnen den letzten Track einer Datei nicht ausschneiden. Es wurde der "
                                 "Befehl 'Track kopieren' anstattdessen ausgef\xc3\xbchrt.");

    // Three tracks, paste with the default answer 3: the pasted track becomes 3, the old 3 becomes 4.
    for (int i = 0; i < 2; ++i) s->trackCol.push_back(std::make_shared<Track>());
    TrackPtr old3 = s->trackCol[2];
    // The header is changed after copying, and the pasted track shows it. So the clipboard holds
    // the track itself, and the paste inserts a new copy of it.
    only->header = "nachher";  // changed after copying: the paste shows it
    fake.inputAnswers = {std::string("3")};
    trackPaste();
    ASSERT_EQ(s->trackCol.size(), 4u);
    EXPECT_EQ(s->trackCol[3], old3);
    EXPECT_EQ(s->trackCol[2]->header, "nachher");
    EXPECT_NE(s->trackCol[2], only);  // a copy
    EXPECT_EQ(fake.last()->text, "An welcher Stelle soll der Track eingef\xc3\xbcgt werden?");
    EXPECT_EQ(fake.last()->title, "Neue Trackposition eingeben");
    EXPECT_TRUE(s->changed);

    struct Case {
        std::optional<std::string> answer;
        int insertedAt;  // 0 = nothing inserted
    } cases[] = {{std::nullopt, 0}, {std::string("abc"), 0}, {std::string(""), 0}, {std::string("99"), 4},
                 {std::string("-2"), 1}, {std::string(" 2.5"), 2}};
    for (const auto& c : cases) {
        auto before = s->trackCol;
        fake.inputAnswers = {c.answer};
        trackPaste();
        if (!c.insertedAt) {
            EXPECT_EQ(s->trackCol, before) << c.answer.value_or("<abgebrochen>");
        } else {
            ASSERT_EQ(s->trackCol.size(), before.size() + 1);
            EXPECT_EQ(s->trackCol[c.insertedAt - 1]->header, "nachher") << *c.answer;
            // The track list is restored so that each case starts from the same four tracks.
            s->trackCol = before;
        }
    }

    formAt(1)->trackNr = 2;
    TrackPtr t2 = s->trackCol[1];
    // With more than one track, cut removes track 2 and puts that track on the clipboard.
    trackCut();
    EXPECT_EQ(s->trackCol.size(), 3u);
    EXPECT_EQ(trackClipboard, t2);
}

TEST_F(MainWindowShell, HelpBarGrowsByWholeLines) {
    helpMessagesOn = true;
    main->resize(900, 600);
    QApplication::processEvents();
    showHelpText(QStringLiteral("Kurz."));
    EXPECT_TRUE(main->HelpPic->isVisible());
    EXPECT_EQ(main->HelpLbl->text(), QStringLiteral("Kurz."));
    // Heights are in twips. Short text gives a 420 label and a 460 bar, and longer text grows the
    // label by whole 210 steps.
    EXPECT_EQ(main->helpLabelHeightTwips(), 420);
    EXPECT_EQ(main->helpBarHeightTwips(), 460);

    QString longer;
    for (int i = 0; i < 30; ++i) longer += QStringLiteral("Ein Satz, der die Hilfe verlängert. ");
    showHelpText(longer);
    const int grown = main->helpLabelHeightTwips();
    EXPECT_GT(grown, 420);
    EXPECT_EQ(grown % 210, 0);

    // The same text again does not resize, even after the window got wider.
    main->resize(1400, 600);
    QApplication::processEvents();
    // Timer1 is stopped before the same text is shown again, after the wider window. The label
    // must keep its earlier height.
    main->Timer1->stop();
    showHelpText(longer);
    EXPECT_EQ(main->helpLabelHeightTwips(), grown);

    // Off: texts are only remembered; on again shows the last one.
    act("mnuHilfemeldungen")->trigger();
    EXPECT_FALSE(helpMessagesOn);
    EXPECT_FALSE(main->HelpPic->isVisible());
    // While help is off, the text is only remembered. Switching on shows the last text given.
    showHelpText(QStringLiteral("Zuletzt."));
    EXPECT_FALSE(main->HelpPic->isVisible());
    act("mnuHilfemeldungen")->trigger();
    EXPECT_TRUE(main->HelpPic->isVisible());
    EXPECT_EQ(main->HelpLbl->text(), QStringLiteral("Zuletzt."));
    // The bar's own button switches help off too and unchecks the menu item.
    main->HelpCb->click();
    EXPECT_FALSE(helpMessagesOn);
    EXPECT_FALSE(act("mnuHilfemeldungen")->isChecked());
    EXPECT_FALSE(main->HelpPic->isVisible());
}

TEST_F(MainWindowShell, StatusStripShowsJobsAndIdle) {
    // The bar shows the percent given, and the label shows the caption.
    statusBusy(QStringLiteral("Trackinformationen erstellen"), 40);
    EXPECT_TRUE(main->Progress->isVisible());
    EXPECT_EQ(main->Progress->value(), 40);
    EXPECT_EQ(main->Status->text(), QStringLiteral("Trackinformationen erstellen"));
    statusBusy(QString(), 70);  // empty caption keeps the last one
    EXPECT_EQ(main->Status->text(), QStringLiteral("Trackinformationen erstellen"));
    // Idle hides the bar, disables the label and shows "(keine Aufgaben)".
    statusIdle();
    EXPECT_FALSE(main->Progress->isVisible());
    EXPECT_FALSE(main->Status->isEnabled());
    EXPECT_EQ(main->Status->text(), QStringLiteral("(keine Aufgaben)"));
}

TEST_F(MainWindowShell, OpenToolWindowBlocksSongCommands) {
    newSong();
    QWidget tool;
    tool.setObjectName(QStringLiteral("EchoForm"));
    // While a tool window is open, New, Close, Filter and opening a song all do nothing and show
    // no message. The help bar shows the tool window's help text, looked up by its object name.
    openToolForm = &tool;
    helpMessagesOn = true;
    act("mnuNeu")->trigger();
    act("mnuSchliessen")->trigger();
    act("mnuFilter")->trigger();
    openSong(qshared("test-c-major-scale.mid"), QStringLiteral("test-c-major-scale.mid"));
    EXPECT_EQ(songCount(), 1u);
    EXPECT_EQ(fake.count("message"), 0);
    EXPECT_EQ(main->HelpLbl->text(), helpText(QStringLiteral("EchoForm")));
    openToolForm = nullptr;
}

// The main window, a song's window and a tool window carry the icon of the desktop entry, not Qt's.
TEST_F(MainWindowShell, WindowsCarryKlangorasOwnIcon) {
    // The SVG is rendered at 48×48 into a transparent image. Each window icon must give exactly
    // the same pixels at that size.
    QSvgRenderer svg(QString::fromLocal8Bit(qgetenv("KLANGORA_TEST_DATA")) + "/desktop/de.klangora.Klangora.svg");
    ASSERT_TRUE(svg.isValid());
    QImage want(48, 48, QImage::Format_ARGB32_Premultiplied);
    want.fill(Qt::transparent);
    QPainter p(&want);
    svg.render(&p);
    p.end();
    auto drawn = [](const QIcon& icon) {
        return icon.pixmap(QSize(48, 48)).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    };
    newSong();
    QMdiSubWindow* songFrame = main->mdiArea->subWindowList().value(0);
    ASSERT_TRUE(songFrame);
    act("mnuFilter")->trigger();
    ASSERT_TRUE(openToolForm);
    const std::pair<const char*, QIcon> windows[] = {
        {"main window", main->windowIcon()},
        {"song window", songFrame->windowIcon()},
        {"tool window", openToolForm->parentWidget() ? openToolForm->parentWidget()->windowIcon()
                                                     : openToolForm->windowIcon()},
        {"message boxes", QApplication::windowIcon()},
    };
    for (const auto& [what, icon] : windows) EXPECT_EQ(drawn(icon), want) << what;
    openToolForm->close();
}

TEST_F(MainWindowShell, DroppedMidiFilesOpen) {
    // A drop follows only an accepted drag-enter. The mime data is deleted after the events,
    // because the events do not take ownership of it.
    auto drop = [&](const QStringList& paths) {
        auto* mime = new QMimeData;
        QList<QUrl> urls;
        for (auto& p : paths) urls << QUrl::fromLocalFile(p);
        mime->setUrls(urls);
        QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(main, &enter);
        const bool accepted = enter.isAccepted();
        if (accepted) {
            QDropEvent ev(QPointF(10, 10), Qt::CopyAction, mime, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(main, &ev);
        }
        QApplication::processEvents();
        delete mime;
        return accepted;
    };
    // A list with no MIDI file is refused. A mixed list is accepted, and only its MIDI files open,
    // in order.
    EXPECT_FALSE(drop({QString::fromStdString((dir / "user.ini").string())}));
    EXPECT_TRUE(drop({qshared("test-c-major-scale.mid"), QString::fromStdString((dir / "user.ini").string()),
                      qshared("test-2-tracks-type-1.mid")}));
    ASSERT_EQ(songCount(), 2u);
    EXPECT_EQ(songAt(2)->fileName(), "test-2-tracks-type-1.mid");
}

TEST_F(MainWindowShell, EditMenuFollowsTheViewTheUserWorksIn) {
    const char* names[] = {"mnuAusschneiden", "mnuKopieren", "mnuEinfuegen", "mnuAlleMarkieren"};
    // The states are for cut, copy, paste and select all, read after updateEditMenu().
    auto states = [&] {
        main->updateEditMenu();
        std::vector<bool> s;
        for (const char* n : names) s.push_back(act(n)->isEnabled());
        return s;
    };
    eventClipboard.reset();
    EXPECT_EQ(states(), (std::vector<bool>{false, false, false, false}));  // no song, no editor

    fake.messageAnswers = {MsgResult::No};  // notes stay on track 1
    openSong(qshared("test-c-major-scale.mid"), QStringLiteral("test-c-major-scale.mid"));
    ASSERT_EQ(songCount(), 1u);
    FileForm* form = formAt(1);
    form->selectTab(QStringLiteral("Noten"));
    activeEditor = form->noteEditor();
    ASSERT_NE(activeEditor, nullptr);
    ASSERT_FALSE(activeEditor->noteCol.empty());
    // In the Noten tab, a track with notes enables only select all. Marking enables cut and copy,
    // and copying enables paste.
    EXPECT_EQ(states(), (std::vector<bool>{false, false, false, true}));
    act("mnuAlleMarkieren")->trigger();  // goes to the note editor
    EXPECT_TRUE(activeEditor->IsMarked());
    EXPECT_EQ(states(), (std::vector<bool>{true, true, false, true}));
    act("mnuKopieren")->trigger();
    EXPECT_TRUE(eventClipboard.has_value());
    EXPECT_EQ(states(), (std::vector<bool>{true, true, true, true}));

    form->selectTab(QStringLiteral("Diagramm"));
    // The Diagramm tab disables all four. In the Events tab, select all follows the row count,
    // copy follows the selection, and paste stays on while the clipboard holds events.
    EXPECT_EQ(states(), (std::vector<bool>{false, false, false, false}));
    form->selectTab(QStringLiteral("Events"));
    activeEditor = form->noteEditor();
    auto s = states();
    EXPECT_EQ(s[3], form->eventsRowCount() > 0);
    EXPECT_EQ(s[1], form->eventsHasSelection());
    EXPECT_TRUE(s[2]);

    // A note editor outside a file window (the beat window's) gets the commands whatever the tab.
    QWidget beat;
    NotenObj editor(&beat);
    editor.MDIForm = &beat;
    activeEditor = &editor;
    // An editor whose MDIForm is not a file window gets paste from the clipboard. It has no notes,
    // so cut, copy and select all are off.
    EXPECT_EQ(states(), (std::vector<bool>{false, false, true, false}));
    activeEditor = nullptr;
    eventClipboard.reset();
}

TEST_F(MainWindowShell, ClosedSongWindowHidesAndComesBackFromTheWindowList) {
    newSong();
    newSong();
    FileForm* first = formAt(1);
    auto* frame = qobject_cast<QMdiSubWindow*>(first->parentWidget());
    ASSERT_NE(frame, nullptr);
    // The song stays open, and its frame is only hidden.
    frame->close();  // the close box only hides a song window
    QApplication::processEvents();
    EXPECT_EQ(songCount(), 2u);
    EXPECT_FALSE(frame->isVisible());

    QMenu* list = main->menu(QStringLiteral("mnuAktiveFenster"));
    // The window list is read after aboutToShow is emitted, as when the menu opens. A hidden
    // song's entry says "(ausgeblendet)", and triggering the entry shows the window again.
    emit list->aboutToShow();
    ASSERT_EQ(list->actions().size(), 2);
    EXPECT_EQ(list->actions()[0]->text(), QStringLiteral("&1 Unbenannt.mid (ausgeblendet)"));
    list->actions()[0]->trigger();
    EXPECT_TRUE(frame->isVisible());
    EXPECT_TRUE(first->isVisible());

    // The unsaved-changes mark survives the window reloading its caption.
    dirty();
    // Reloading the caption keeps the "*" on both the form and its frame.
    first->LadeGeneralInformation();
    EXPECT_EQ(first->windowTitle(), QStringLiteral("Unbenannt.mid*"));
    EXPECT_EQ(frame->windowTitle(), QStringLiteral("Unbenannt.mid*"));
}

// Undo and redo act on the current song only, and the menu names the step being undone or redone.
// The second new song is current, so the edit of song 1 enables nothing until song 1 is made
// current.
TEST_F(MainWindowShell, EditMenuUndoesTheCurrentSongsStepsByName) {
    QAction* undo = act("mnuRueckgaengig");
    QAction* redo = act("mnuWiederholen");
    EXPECT_EQ(undo->shortcut(), QKeySequence(QKeySequence::Undo));
    EXPECT_TRUE(redo->shortcuts().contains(QKeySequence(Qt::CTRL | Qt::Key_Y)));
    EXPECT_TRUE(redo->shortcuts().contains(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)));
    EXPECT_EQ(main->menu(QStringLiteral("mnuBearbeiten"))->actions().first(), undo) << "at the top of the menu";
    EXPECT_FALSE(undo->isEnabled());

    newSong();
    newSong();
    EXPECT_FALSE(undo->isEnabled());
    dirty(1);
    EXPECT_FALSE(undo->isEnabled()) << "song 2 is the current one and has nothing to undo";
    songRegistry().setCurrent(documentAt(1));
    EXPECT_TRUE(undo->isEnabled());
    EXPECT_EQ(undo->text(), QStringLiteral("Rückgängig: Test"));
    undo->trigger();
    EXPECT_FALSE(undo->isEnabled());
    EXPECT_TRUE(redo->isEnabled());
    EXPECT_EQ(redo->text(), QStringLiteral("Wiederholen: Test"));
    // Undoing the only step brings the song back to unchanged, and redo marks it changed again.
    EXPECT_FALSE(songAt(1)->changed);
    redo->trigger();
    EXPECT_TRUE(songAt(1)->changed);
    EXPECT_EQ(formAt(1)->windowTitle(), QStringLiteral("Unbenannt.mid*"));
}

TEST_F(MainWindowShell, NothingClosesOrSavesASongWhileItIsBeingSaved) {
    newSong();
    File* s = songAt(1);
    auto notes = std::make_shared<Track>();
    // 20000 notes make the save long enough that the writer calls the pump hook.
    for (int i = 0; i < 20000; ++i) {
        auto e = std::make_shared<EventO>();
        e->description = "NoteOn";
        e->Kanal = 1;
        e->value1 = uint8_t(40 + i % 40);
        e->value2 = 100;
        e->Starttime = i * 10;
        e->Length = 10;
        notes->eventsCol.push_back(e);
    }
    documentAt(1)->edit("Test", [&](SongEdit& e) { e.appendTrack(notes); });
    fake.fileAnswers.push_back((dir / "gross.mid").string());
    ASSERT_TRUE(saveSongAs(documentAt(1)));
    dirty();

    // The writer lets the user interface run; every command that could close or save the song waits.
    int pumped = 0;
    modelHooks().pump = [&] {
        // The hook acts only on its first call. It tries every way of closing, saving or undoing
        // the song while the save runs.
        if (pumped++) return;
        act("mnuSchliessen")->trigger();
        act("mnuSpeichern")->trigger();
        closeSong(documentAt(1));
        formAt(1)->toolbarCommand(QString::fromUtf8("Schließen"));
        formAt(1)->undo();
    };
    EXPECT_TRUE(saveSong(documentAt(1)));
    modelHooks().pump = nullptr;
    EXPECT_GT(pumped, 0);
    // All of those waited: the song is still open, saved and unchanged, undo is still available,
    // and no message was shown.
    ASSERT_EQ(songCount(), 1u);
    EXPECT_EQ(songAt(1), s);
    EXPECT_FALSE(s->changed);
    EXPECT_TRUE(documentAt(1)->canUndo()) << "the undo waited too";
    EXPECT_EQ(fake.count("message"), 0);
}

TEST_F(MainWindowShell, TheSongWindowsOwnCloseNewAndOpenAskTheSaveQuestion) {
    for (const char* how : {"Schließen", "Neu", "Öffnen"}) {
        SCOPED_TRACE(how);
        newSong();
        dirty();
        fake.prompts.clear();
        fake.messageAnswers = {MsgResult::Cancel};
        // The toolbar's Close, New and Open each ask the save question, and Cancel keeps the
        // changed song.
        formAt(1)->toolbarCommand(QString::fromUtf8(how));
        ASSERT_EQ(fake.count("message"), 1);
        EXPECT_EQ(fake.last()->buttons, MsgButtons::YesNoCancel);
        EXPECT_EQ(fake.last()->text,
                  "Die Datei 'Unbenannt.mid' wurde ge\xc3\xa4ndert. Sollen die \xc3\x84nderungen gespeichert werden?");
        EXPECT_EQ(songCount(), 1u) << "Abbrechen keeps the song";
        EXPECT_TRUE(songAt(1)->changed);
        fake.messageAnswers = {MsgResult::No};
        // With "Nein", Close removes the song. Open does too, and its file dialog is then
        // cancelled. New leaves one unchanged song.
        fake.fileAnswers = {""};  // "Öffnen": the dialog is cancelled
        formAt(1)->toolbarCommand(QString::fromUtf8(how));
        EXPECT_EQ(songCount(), std::string(how) == "Neu" ? 1u : 0u) << "Nein closes without saving";
        if (std::string(how) == "Neu") EXPECT_FALSE(songAt(1)->changed);
        while (!songRegistry().empty()) closeSong(documentAt(1));
    }
}

TEST_F(MainWindowShell, AFailedSaveAsKeepsTheOldNameAndTarget) {
    newSong();
    fake.fileAnswers.push_back((dir / "lied.mid").string());
    ASSERT_TRUE(saveSongAs(documentAt(1)));
    dirty();
    fake.fileAnswers.push_back((dir / "fehlt" / "anders.mid").string());
    // The Save As into a missing directory fails. The song keeps its old name and title, and the
    // next Save writes the old file without a dialog.
    EXPECT_FALSE(saveSongAs(documentAt(1)));
    EXPECT_EQ(songAt(1)->fileNameOut, "lied.mid");
    EXPECT_EQ(formAt(1)->windowTitle(), QStringLiteral("lied.mid*"));
    fake.prompts.clear();
    EXPECT_TRUE(saveSong(documentAt(1)));
    EXPECT_EQ(fake.count("save"), 0) << "the next save writes the old file";
    EXPECT_FALSE(songAt(1)->changed);
}

TEST(ShellTranslations, StandardDialogsSpeakGerman) {
    // installGermanTranslations must find Qt's German catalogs, so standard dialog texts appear in
    // German.
    ASSERT_TRUE(installGermanTranslations()) << "qt6-translations-l10n is installed by scripts/setup";
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Abbrechen"));
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "&Yes"), QStringLiteral("&Ja"));
    EXPECT_EQ(QCoreApplication::translate("QFileDialog", "Save As"), QStringLiteral("Speichern unter"));
}

TEST_F(MainWindowShell, TheSaveTimeTrackMoveIsAStepEveryViewShows) {
    newSong();
    FileForm* w = formAt(1);
    w->selectTab(QStringLiteral("Noten"));
    NotenObj* ed = w->NotenObj1;
    // The selection is set at time 0 and at the height for key 60, and Return inserts a note there
    // on track 1.
    ed->SetSel(0, ed->CalcYPos(60), true);
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(ed->canvasWidget(), &enter);  // a note on track 1
    ASSERT_EQ(ed->noteCol.size(), 1u);
    fake.fileAnswers.push_back((dir / "lied.mid").string());
    // Saving moves the channel events to a new track 3. The list and the note view show this at
    // once, and the song counts as saved.
    act("mnuSpeichern")->trigger();
    File* s = songAt(1);
    ASSERT_EQ(s->trackCol.size(), 3u);
    EXPECT_EQ(w->TrackCmb->count(), 3) << "the list shows the new track at once";
    EXPECT_EQ(w->TrackCmb->itemText(2), QStringLiteral("3# Kanalbezogene Events auf Track 1"));
    EXPECT_TRUE(ed->noteCol.empty()) << "the note left track 1, and its view with it";
    EXPECT_FALSE(s->changed) << "what is shown is what was saved";
    EXPECT_EQ(documentAt(1)->undoText(), QStringLiteral("Kanalbezogene Events verschieben"));
    // The move is its own undo step: undo restores two tracks, brings the note back and marks the
    // song changed.
    documentAt(1)->undo();
    EXPECT_EQ(w->TrackCmb->count(), 2);
    EXPECT_EQ(ed->noteCol.size(), 1u);
    EXPECT_TRUE(s->changed);
}

TEST_F(MainWindowShell, ADamagedFileSaysSoBeforeItShows) {
    // This "No" answers a question raised while the damaged file opens. What could be read stays
    // open, and a message starting with the damage text is shown.
    fake.messageAnswers = {MsgResult::No};
    openSong(qshared("test-corrupt-file-missing-byte.mid"), QStringLiteral("test-corrupt-file-missing-byte.mid"));
    ASSERT_EQ(songCount(), 1u) << "what could be read is open";
    bool told = false;
    for (const auto& p : fake.prompts) told |= p.text.rfind("Die Datei ist besch\xc3\xa4" "digt oder unvollst\xc3\xa4" "ndig; ", 0) == 0;
    EXPECT_TRUE(told);

    // A file named on the command line that is not there gets its message too.
    fake.prompts.clear();
    // A missing file named at startup gets one "not found" message and opens nothing.
    main->showAndOpen({(dir / "gibt-es-nicht.mid").c_str()});
    ASSERT_EQ(fake.count("message"), 1);
    EXPECT_NE(fake.last()->text.find("wurde nicht gefunden"), std::string::npos);
    EXPECT_EQ(songCount(), 1u);
}

TEST_F(MainWindowShell, ATrackPastedIntoASongOfAnotherResolutionKeepsItsRhythm) {
    newSong();
    newSong();
    // Song 2 uses auflösung 480 and song 1 uses 192, so pasted times scale by 480/192 = 2.5.
    documentAt(2)->edit("Test", [](SongEdit& e) { e.setAuflösung(480); });
    auto t = std::make_shared<Track>();
    auto n = std::make_shared<EventO>();
    n->description = "NoteOn";
    n->Kanal = 1;
    n->value1 = 60;
    n->value2 = 100;
    n->Starttime = 192;  // beat 2 at 192 ticks per quarter
    n->Length = 96;
    t->eventsCol.push_back(n);
    t->Startzeit = 384;
    // The template has two tracks, so the appended track is track 3 of song 1, which trackNr
    // selects for copying.
    documentAt(1)->edit("Test", [&](SongEdit& e) { e.appendTrack(t); });
    formAt(1)->trackNr = 3;
    songRegistry().setCurrent(documentAt(1));
    trackCopy();
    songRegistry().setCurrent(documentAt(2));
    fake.inputAnswers = {std::string("2")};
    trackPaste();
    File* s = songAt(2);
    ASSERT_EQ(s->trackCol.size(), 3u);
    const Track& pasted = *s->trackCol[1];
    // The scaled values: Startzeit 384 becomes 960, Starttime 192 becomes 480 and Length 96
    // becomes 240.
    EXPECT_EQ(pasted.Startzeit, 960);
    ASSERT_EQ(pasted.eventsCol.size(), 1u);
    EXPECT_EQ(pasted.eventsCol[0]->Starttime, 480);
    EXPECT_EQ(pasted.eventsCol[0]->Length, 240);
}
