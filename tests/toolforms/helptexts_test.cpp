// Each window's help text speaks of the window as it is: every control it names in quotes is one the
// window shows, and it names nothing the window lacks.
#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QRegularExpression>
#include <QTabBar>
#include <functional>
#include <gtest/gtest.h>

#include "app/appstate.h"
#include "core/helptexts.h"
#include "core/settings.h"
#include "core/shell.h"
#include "core/songregistry.h"
#include "filewindow/fileform.h"
#include "playback/audioexportform.h"
#include "playback/auditionforms.h"
#include "settings/settingswindows.h"
#include "settings/userpropertiesform.h"
#include "support/fakedialogs.h"
#include "support/songbuild.h"
#include "tools/toolwindows.h"
#include "tools/filterform.h"

namespace {

// Help keys are UTF-8 literals, and some contain umlauts such as "Lautstärken (kanalbezogen)", so
// they are converted before the lookup.
QString help(const char* key) { return helpText(QString::fromUtf8(key)); }

// Every caption, title, tab and list entry of the window, without "&" accelerators.
QStringList captions(QWidget* w) {
    QStringList out;
    // findChildren searches recursively, so captions inside group boxes, tabs and nested layouts
    // are collected too.
    for (QWidget* c : w->findChildren<QWidget*>()) {
        if (auto* l = qobject_cast<QLabel*>(c)) out << l->text();
        if (auto* b = qobject_cast<QAbstractButton*>(c)) out << b->text();
        if (auto* g = qobject_cast<QGroupBox*>(c)) out << g->title();
        if (auto* t = qobject_cast<QTabBar*>(c))
            for (int i = 0; i < t->count(); ++i) out << t->tabText(i);
        if (auto* cb = qobject_cast<QComboBox*>(c))
            for (int i = 0; i < cb->count(); ++i) out << cb->itemText(i);
    }
    // Every '&' is removed, so a button captioned "&Öffnen" compares as "Öffnen" against the help
    // text.
    for (QString& s : out) s.remove(QLatin1Char('&'));
    return out;
}

// The phrases a help text puts in quotes.
QStringList quoted(const QString& text) {
    QStringList out;
    // Captures each non-empty run between a pair of double quotes. For example, 'Wählen Sie "OK"
    // oder "Abbrechen"' yields OK and Abbrechen. A lone trailing quote matches nothing.
    static const QRegularExpression re(QStringLiteral("\"([^\"]+)\""));
    for (auto it = re.globalMatch(text); it.hasNext();) out << it.next().captured(1);
    return out;
}

// Each test gets fake dialogs, every registered window opener, the help texts and one open song,
// so the windows have a song to show.
class WindowHelpTexts : public ::testing::Test {
protected:
    void SetUp() override {
        setDialogs(&fake);
        loadNoteNames();
        loadInstrumentNames();
        loadControllerNames();
        fillHelpTexts();
        registerToolWindows();
        registerSettingsWindows();
        registerAudioExportWindow();
        auto f = std::make_shared<File>();
        f->auflösung = 96;
        f->fileNameOut = "lied.mid";
        f->progressValue = 100;
        // A song with two tracks: a tempo event and a single note.
        f->trackCol = {trk({ev("Tempo;120", 0)}, 0, "Dirigent"), trk({ev("NoteOn", 0, 1, 60, 100, 96)}, 0, "Klavier")};
        showSong(f);
    }
    // The last opened tool window is deleted before the songs are closed. Songs are then closed
    // from the front of the registry until none remain.
    void TearDown() override {
        if (openToolForm) delete openToolForm.data();
        openToolForm = nullptr;
        while (!songRegistry().empty()) closeSong(songRegistry().at(1));
    }
    FakeDialogs fake;
};

}  // namespace

TEST_F(WindowHelpTexts, EveryQuotedControlIsOneTheWindowShows) {
    struct Window {
        const char* key;
        std::function<QWidget*()> open;
    };
    // The inner lambda captures only the pointer to the string literal, which lives for the whole
    // program. It returns whatever window the opener registered as the open tool form.
    auto opener = [](const char* name) {
        return [name]() -> QWidget* {
            EXPECT_TRUE(runWindowOpener(QString::fromUtf8(name))) << name;
            return openToolForm.data();
        };
    };
    // A help key need not be a window's name. Both "Stereo-Raumverteilung" and "Lautstärken
    // (kanalbezogen)" are checked against the captions of EffekteForm. Windows without a
    // registered opener are built directly, and FileForm is the song's own window.
    const Window windows[] = {
        {"BeatForm", opener("BeatForm")},
        {"EchoForm", opener("EchoForm")},
        {"EffekteForm", opener("EffekteForm")},
        {"Stereo-Raumverteilung", opener("EffekteForm")},
        {"Lautstärken (kanalbezogen)", opener("EffekteForm")},
        {"FilterForm", opener("FilterForm")},
        {"ImportForm", opener("ImportForm")},
        {"KanalSynchronisationForm", opener("KanalSynchronisationForm")},
        {"PasswortschutzForm", opener("PasswortschutzForm")},
        {"AudioExportForm", opener("AudioExportForm")},
        {"PropertyForm", opener("PropertyForm")},
        {"SplitForm", opener("SplitForm")},
        {"UserPropertiesForm", [] { return static_cast<QWidget*>(new UserPropertiesForm); }},
        {"TracksZusammenfassenForm", opener("TracksZusammenfassenForm")},
        {"KorrekturForm", opener("KorrekturForm")},
        {"PresetKonvertierenForm", opener("PresetKonvertierenForm")},
        {"LeadInOutForm", opener("LeadInOutForm")},
        {"KanalForm", [] { return static_cast<QWidget*>(new KanalForm); }},
        {"NotenForm", [] { return static_cast<QWidget*>(new NotenForm); }},
        {"Instruments", [] { return static_cast<QWidget*>(new Instruments); }},
        {"KlavierForm", [] { return static_cast<QWidget*>(new KlavierForm); }},
        {"FileForm", [] { return static_cast<QWidget*>(fileFormOf(songRegistry().at(1))); }},
    };
    for (const Window& w : windows) {
        SCOPED_TRACE(w.key);
        QWidget* window = w.open();
        ASSERT_TRUE(window);
        const QStringList shown = captions(window);
        const QString text = help(w.key);
        ASSERT_FALSE(text.isEmpty());
        for (const QString& phrase : quoted(text)) {
            bool found = false;
            // A phrase counts as shown when it is a substring of any caption. So "OK" is found in
            // a caption "OK-Taste", but a phrase spread over two labels is not found.
            for (const QString& c : shown) found |= c.contains(phrase);
            EXPECT_TRUE(found) << "\"" << phrase.toStdString() << "\" is not in the window";
        }
        // The window is unregistered first, so the next entry's opener does not meet a window that
        // is still recorded as open.
        if (openToolForm == window) openToolForm = nullptr;
        // The file window belongs to the song and is closed with it in TearDown.
        if (std::string(w.key) != "FileForm") delete window;  // the song's own window stays
    }
}

// What the help texts once said about controls or values that the windows do not have.
TEST_F(WindowHelpTexts, NoHelpTextNamesWhatItsWindowLacks) {
    struct Case { const char* key; const char* absent; };
    const Case cases[] = {
        {"BeatForm", "Tempo"},          {"BeatForm", "Ziel-Track"},     {"BeatForm", "Probehören"},
        {"PitchWheel", "8192 lässt"},   {"PropertyForm", "Taktart"},    {"UserPropertiesForm", "Hilfemeldungen"},
        {"UserPropertiesForm", "Startdialog"}, {"NotenForm", "Lautstärke"}, {"NotenForm", "Länge"},
        {"NotenForm", "Abspielen"},     {"TracksZusammenfassenForm", "ersten gewählten Track"},
        {"KlavierForm", "zugeordneten Tasten"}, {"Stereo-Raumverteilung", "Regler"},
        {"Lautstärken (kanalbezogen)", "Regler"}, {"Events", "Doppelklicken"}, {"FileForm", "Links sehen Sie die Tracks"},
    };
    // The whole help text is searched, not only its quoted phrases. An absent phrase may not
    // appear in plain prose either.
    for (const Case& c : cases)
        EXPECT_FALSE(help(c.key).contains(QString::fromUtf8(c.absent))) << c.key << ": " << c.absent;
    // The positive checks keep the test from passing merely because a help text became empty or
    // lost its range and the "<-" button name.
    EXPECT_TRUE(help("PitchWheel").contains(QStringLiteral("-8192 bis 8191")));
    EXPECT_TRUE(help("ImportForm").contains(QStringLiteral("\"<-\"")));

    // The hotkey page's own explanation: the chosen length button is white, not bold.
    UserPropertiesForm settings;
    bool explained = false;
    // The settings window is built directly, not through an opener. None of its captions may say
    // "fett", and at least one must contain "weiß hervorgehoben".
    for (const QString& c : captions(&settings)) {
        EXPECT_FALSE(c.contains(QStringLiteral("fett"))) << c.toStdString();
        explained |= c.contains(QStringLiteral("weiß hervorgehoben"));
    }
    EXPECT_TRUE(explained);
}
