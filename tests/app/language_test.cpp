// The interface's language: the rule that picks it, the setting "Sprache" in user.ini and the
// settings window, and the main and file windows in English and, unchanged, in German.
#include "core/language.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QMap>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QTranslator>
#include <QXmlStreamReader>
#include <cstdlib>
#include <functional>
#include <map>
#include <string>

#include "app/appstate.h"
#include "app/mainform.h"
#include "app/translations.h"
#include "core/helptexts.h"
#include "core/progdir.h"
#include "core/qmcatalog.h"
#include "core/settings.h"
#include "core/shell.h"
#include "core/songdocument.h"
#include "filewindow/fileform.h"
#include "settings/userpropertiesform.h"
#include "support/fakedialogs.h"
#include "tools/align.h"
#include "tools/merge.h"
#include "tools/split.h"
#include "tools/transpose.h"

namespace {

using Env = std::map<std::string, std::string>;

// Each row passes its environment to chooseLanguage through a lookup that returns null for an
// unset name, so the rule is tested without touching the real environment. In these rows only "en"
// alone or before a territory such as "_GB" gives English. C, POSIX, French, "english" and an
// empty environment all fall back to German.
TEST(Language, KlangoraLangThenTheSettingThenTheLocale) {
    using S = LanguageSetting;
    const UiLanguage de = UiLanguage::German, en = UiLanguage::English;
    struct Case {
        Env env;
        S setting;
        UiLanguage want;
    };
    // Example of the order: in the row where LANGUAGE and LC_ALL are set but empty, both are
    // passed over. LC_MESSAGES "en_US.UTF-8" then decides English, although LANG is German.
    const Case cases[] = {
        {{{"LANG", "de_DE.UTF-8"}}, S::Automatic, de},
        {{{"LANG", "en_GB.UTF-8"}}, S::Automatic, en},
        {{{"LANG", "en"}}, S::Automatic, en},
        {{{"LANG", "C.UTF-8"}}, S::Automatic, de},
        {{{"LANG", "C"}}, S::Automatic, de},
        {{{"LANG", "POSIX"}}, S::Automatic, de},
        {{{"LANG", "fr_FR.UTF-8"}}, S::Automatic, de},
        {{{"LANG", "english"}}, S::Automatic, de},
        {{}, S::Automatic, de},
        // The first one set decides: LANGUAGE (its first entry), LC_ALL, LC_MESSAGES, LANG.
        {{{"LANGUAGE", "en:de"}, {"LANG", "de_DE.UTF-8"}}, S::Automatic, en},
        {{{"LANGUAGE", "de:en"}, {"LC_ALL", "en_US.UTF-8"}}, S::Automatic, de},
        {{{"LC_ALL", "C.UTF-8"}, {"LANG", "en_GB.UTF-8"}}, S::Automatic, de},
        {{{"LANGUAGE", ""}, {"LC_ALL", ""}, {"LC_MESSAGES", "en_US.UTF-8"}, {"LANG", "de_DE.UTF-8"}}, S::Automatic, en},
        // The setting wins over the locale, KLANGORA_LANG over both; other values of it are not heard.
        {{{"LANG", "en_GB.UTF-8"}}, S::German, de},
        {{{"LANG", "de_DE.UTF-8"}}, S::English, en},
        {{{"KLANGORA_LANG", "en"}, {"LANG", "de_DE.UTF-8"}}, S::German, en},
        {{{"KLANGORA_LANG", "de"}, {"LANGUAGE", "en"}}, S::English, de},
        {{{"KLANGORA_LANG", "fr"}, {"LANG", "en_GB.UTF-8"}}, S::Automatic, en},
    };
    for (const Case& c : cases) {
        std::string trace;
        for (const auto& [k, v] : c.env) trace += k + "=" + v + " ";
        // The trace lists every variable of the row and the setting's number, so a failing
        // expectation names the row it came from.
        SCOPED_TRACE(trace + "setting " + std::to_string(int(c.setting)));
        // The returned c_str points into c.env, which outlives the call, just as the pointer
        // getenv returns does.
        const UiLanguage got = chooseLanguage(c.setting, [&](const char* name) -> const char* {
            auto it = c.env.find(name);
            return it == c.env.end() ? nullptr : it->second.c_str();
        });
        EXPECT_EQ(got, c.want);
    }
    // klangora-cli takes the setting alone from the user.ini line: "English" over a German locale, "Deutsch"
    // over an English one, and KLANGORA_LANG over it.
    const Env german{{"LANG", "de_DE.UTF-8"}}, english{{"LANG", "en_GB.UTF-8"}}, forced{{"KLANGORA_LANG", "de"}};
    // The inner lambda holds a reference to the map, so it is only used with german, english and
    // forced, which live until the end of the test.
    const auto withEnv = [](const Env& e) {
        return [&e](const char* name) -> const char* {
            auto it = e.find(name);
            return it == e.end() ? nullptr : it->second.c_str();
        };
    };
    EXPECT_EQ(chooseLanguage(languageSettingOf("1;0;255;16711680;10;;;;30;1;2"), withEnv(german)), en);
    EXPECT_EQ(chooseLanguage(languageSettingOf("1;0;255;16711680;10;a;b;1/4T;60;0;1"), withEnv(english)), de);
    // KLANGORA_LANG=de outranks the stored English.
    EXPECT_EQ(chooseLanguage(languageSettingOf("1;0;255;16711680;10;;;;30;1;2"), withEnv(forced)), de);
    // A line of five fields carries no setting, so it is Automatic and the English locale decides.
    EXPECT_EQ(chooseLanguage(languageSettingOf("1;0;255;16711680;10"), withEnv(english)), en);
}

// Each line is read into the global languageSetting and written back through userIniText. The last
// two rows show that 0 and an unknown 7 both read as Automatic. Automatic is written as the short
// five-field line, which drops the other trailing fields.
TEST(Language, TheSettingIsTheLastFieldOfUserIniAndLivesInTheSettingsWindow) {
    struct Case {
        const char* line;
        LanguageSetting setting;
        const char* written;
    };
    const Case cases[] = {
        {"1;0;255;16711680;10", LanguageSetting::Automatic, "1;0;255;16711680;10"},
        {"1;0;255;16711680;10;;;;30;1;2", LanguageSetting::English, "1;0;255;16711680;10;;;;30;1;2"},
        {"1;0;255;16711680;10;a;b;1/4T;60;0;1", LanguageSetting::German, "1;0;255;16711680;10;a;b;1/4T;60;0;1"},
        {"1;0;255;16711680;10;;;;30;1;0", LanguageSetting::Automatic, "1;0;255;16711680;10"},
        {"1;0;255;16711680;10;;;;30;1;7", LanguageSetting::Automatic, "1;0;255;16711680;10"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        readUserIni(c.line);
        EXPECT_EQ(languageSetting, c.setting);
        EXPECT_EQ(languageSettingOf(c.line), c.setting);
        EXPECT_EQ(userIniText(), c.written);
    }
    // A known Automatic state, so the window's drop-down starts at index 0.
    readUserIni("1;0;255;16711680;10");

    // The global hot keys are replaced for the window and restored at the end, so later tests see
    // the list they had.
    const std::vector<HotKey> keptKeys = hotKeys;
    hotKeys = {{'a', 60}};  // the window takes no settings without one
    FakeDialogs fake;
    // Routes the dialogs the windows open to the fake for this test.
    setDialogs(&fake);
    auto* w = new UserPropertiesForm;
    ASSERT_NE(w->SpracheCmb, nullptr);
    QStringList items;
    for (int i = 0; i < w->SpracheCmb->count(); ++i) items << w->SpracheCmb->itemText(i);
    // An item's index equals the stored number: index 2, English, is written below as the trailing
    // 2, and index 0 as the short Automatic line.
    EXPECT_EQ(items, QStringList({"Automatisch", "Deutsch", "English"}));
    EXPECT_EQ(w->SpracheCmb->currentIndex(), 0);
    bool told = false;
    // The window tells in a label that the change needs a restart; any label with exactly that
    // text counts.
    for (QLabel* l : w->findChildren<QLabel*>())
        told = told || l->text() == QStringLiteral("Die Sprache wechselt beim nächsten Start von Klangora.");
    EXPECT_TRUE(told);
    w->SpracheCmb->setCurrentIndex(2);
    // OkCb_Click must accept the input; only then is the setting taken over and the written line
    // checked.
    ASSERT_TRUE(w->OkCb_Click());
    EXPECT_EQ(languageSetting, LanguageSetting::English);
    EXPECT_EQ(userIniText(), "1;0;255;16711680;10;;;;30;1;2");
    // A fresh window reads the stored setting back into the drop-down.
    w = new UserPropertiesForm;
    EXPECT_EQ(w->SpracheCmb->currentIndex(), 2);
    w->SpracheCmb->setCurrentIndex(0);
    ASSERT_TRUE(w->OkCb_Click());
    EXPECT_EQ(userIniText(), "1;0;255;16711680;10");
    // Restores the state the test began with: the plain line, the saved hot keys and a cleared
    // change flag. Nothing of this test then carries over into later ones.
    readUserIni("1;0;255;16711680;10");
    hotKeys = keptKeys;
    hotKeysChanged = false;
}

// Texts of the plain C++ parts (tools, model, help bar) follow the installed language; German stays
// byte for byte the source, and fillIn places the values where the translation puts its markers.
TEST(Language, ToolModelAndHelpTextsFollowTheInstalledLanguage) {
    // A damaged file whose reason is German text. The English message below keeps that reason as
    // it is; only the text around it is translated.
    File damaged;
    damaged.damaged = true;
    damaged.damageReason = "Track 2 endet vorzeitig.";
    // Texts are kept as callables so each is built after installTranslations, in the language of
    // that pass. Strings built when the array is made would all be in the starting language.
    struct Case { std::function<std::string()> text; std::string de, en; };
    const Case cases[] = {
        {[] { return ToolOutcome::refused(kMergeTitle, kMergeNoTrackMessage).message; },
         kMergeNoTrackMessage, "At least one track to merge must be selected."},
        {[] { return ToolOutcome::refused(kSplitTitle, kSplitNoChannelMessage).title; }, kSplitTitle, "Split Track"},
        // Composed texts: the values go where the translation puts them, singular and plural as they fall.
        {[] { return transposeRefusal(3, -2); },
         "Beim Transponieren um -2 Halbtöne würden 3 Noten den Bereich 0 bis 127 verlassen. Es wurde nichts "
         "transponiert.",
         "Transposing by -2 semitones would move 3 notes out of the range 0 to 127. Nothing was transposed."},
        {[] { return transposeRefusal(1, 1); },
         "Beim Transponieren um +1 Halbton würde 1 Note den Bereich 0 bis 127 verlassen. Es wurde nichts "
         "transponiert.",
         "Transposing by +1 semitone would move 1 note out of the range 0 to 127. Nothing was transposed."},
        // A tool's undo step is named after its window; the Edit menu shows that name translated.
        {[] { return shownStepName(QString::fromUtf8(kAlignTitle)).toStdString(); }, kAlignTitle, "Auto Align"},
        {[&] { return damageMessage(damaged); },
         "Die Datei ist beschädigt oder unvollständig; Track 2 endet vorzeitig. Klangora zeigt, was sich lesen "
         "ließ; beim Speichern wird nur dieser Teil geschrieben.",
         "The file is damaged or incomplete: Track 2 endet vorzeitig. Klangora shows what could be read; saving "
         "writes only this part."},
        {[] {
             // fillHelpTexts refills the help table in the installed language, which is why the
             // test refills it in German at its end.
             fillHelpTexts();
             return helpTexts["MainForm"];
         },
         "Hier können Sie Dateien öffnen, schließen, speichern, sowie auf alle Funktionen und Fenster des Programms "
         "zugreifen.",
         "Here you can open, close and save files, and reach every function and window of the program."},
        // A text without a translation stays as it is.
        {[] { return uiText("Tools", "Kein übersetzter Text"); }, "Kein übersetzter Text", "Kein übersetzter Text"},
    };
    // English runs first and German last, so the process is left in German for later tests.
    for (const char* lang : {"en", "de"}) {
        // KLANGORA_LANG outranks setting and locale, so Automatic resolves to it on this pass.
        setenv("KLANGORA_LANG", lang, 1);
        ASSERT_TRUE(installTranslations(chooseLanguage(LanguageSetting::Automatic)));
        for (const auto& c : cases) EXPECT_EQ(c.text(), std::string(lang) == "en" ? c.en : c.de) << lang;
    }
    // Worked example: %2 takes the second value "%1" and %1 takes "a". The result "%1 und a" shows
    // that an inserted value is not scanned again, and "100%" without a digit stays as it is.
    EXPECT_EQ(fillIn("%2 und %1, 100%", {"a", "%1"}), "%1 und a, 100%");
    setenv("KLANGORA_LANG", "de", 1);
    fillHelpTexts();
}

// klangora-cli reads the translation file without Qt: every message of the repository's translation file
// comes out of it as QTranslator gives it, umlauts, quotes and all.
TEST(Language, TheCommandLinesReadingOfTheTranslationFileAgreesWithQt) {
    // Both readers load the same compiled file from the program's translations folder.
    const QString dir = QString::fromStdString(programDir()) + QStringLiteral("translations");
    QTranslator qt;
    ASSERT_TRUE(qt.load(QStringLiteral("klangora_en"), dir));
    QmCatalog plain;
    ASSERT_TRUE(plain.load((dir + QStringLiteral("/klangora_en.qm")).toStdString()));
    // The .ts source file, found relative to the test data, lists every context and message the
    // comparison walks.
    QFile f(QString::fromLocal8Bit(std::getenv("KLANGORA_TEST_DATA")) + QStringLiteral("/../translations/klangora_en.ts"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    QXmlStreamReader xml(&f);
    QByteArray context;
    int compared = 0;
    // A name element sets the context for the source elements after it, so each message is looked
    // up under its own context. Every other element is skipped.
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement) continue;
        if (xml.name() == u"name") context = xml.readElementText().toUtf8();
        if (xml.name() != u"source") continue;
        const QByteArray source = xml.readElementText().toUtf8();
        EXPECT_EQ(plain.translate(context.constData(), source.constData()),
                  qt.translate(context.constData(), source.constData()).toStdString())
            << context.constData() << ": " << source.constData();
        ++compared;
    }
    // More than a thousand messages compared, and a catalog holding exactly as many entries as
    // sources were read, show that nothing was lost or added.
    EXPECT_GT(compared, 1000);
    EXPECT_EQ(plain.size(), size_t(compared));
    // An unknown text gives an empty string.
    EXPECT_EQ(plain.translate("Cli", "kein solcher Text"), "");
    QmCatalog none;
    // A file that is not a compiled catalog, here user.ini, is refused.
    EXPECT_FALSE(none.load((dir + QStringLiteral("/../user.ini")).toStdString()));
}

// German source -> its English translations (one per context), from the repository's translation file.
QMap<QString, QStringList> englishTable() {
    // A source used in several contexts gets one entry per translation, so callers test membership
    // in the list. On an unreadable file the table is empty, which the callers' size checks catch.
    QMap<QString, QStringList> table;
    QFile f(QString::fromLocal8Bit(std::getenv("KLANGORA_TEST_DATA")) + QStringLiteral("/../translations/klangora_en.ts"));
    if (!f.open(QIODevice::ReadOnly)) return table;
    QXmlStreamReader xml(&f);
    QString source;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement) continue;
        // A translation belongs to the source read just before it, since both sit in the same
        // message element.
        if (xml.name() == u"source") source = xml.readElementText();
        else if (xml.name() == u"translation") table[source] << xml.readElementText();
    }
    return table;
}

// Every text the main window's menus and a song's file window show, in a fixed order.
QStringList shownTexts(MainForm& main, FileForm& form) {
    QStringList out;
    // std::function lets the lambda call itself for submenus.
    std::function<void(const QList<QAction*>&)> walk = [&](const QList<QAction*>& actions) {
        for (QAction* a : actions) {
            // The recent files show file names.
            if (a->isSeparator() || a->text().isEmpty() || a->objectName().startsWith(u"File1_")) continue;
            out << a->text();
            if (a->menu()) walk(a->menu()->actions());
        }
    };
    walk(main.menuBar()->actions());
    // These two menus are not in the menu bar, so they are fetched by name and walked as well.
    for (const char* name : {"Kontext", "Bearbeiten2"}) walk(main.menu(QString::fromLatin1(name))->actions());
    out << main.Status->text() << main.HelpCb->toolTip();
    // Order matters: the two language runs are compared item by item, so both must walk the same
    // widgets in the same order.
    for (QToolButton* b : form.Toolbar1->findChildren<QToolButton*>()) {
        if (b->text().isEmpty()) continue;  // the toolbar's own extension button
        out << b->text() << b->toolTip();
        if (b->menu()) walk(b->menu()->actions());
    }
    for (int i = 0; i < form.TabStrip1->count(); ++i) out << form.TabStrip1->tabText(i);
    out << form.Frame1->title() << form.DoRefresh->text();
    // Labels that begin with a digit show numbers and are left out; "Startzeit: 0" begins with a
    // letter and stays in.
    for (QLabel* l : form.Frame1->findChildren<QLabel*>())
        if (!l->text().isEmpty() && !l->text().at(0).isDigit()) out << l->text();
    return out;
}

class LanguageWindows : public ::testing::Test {
protected:
    FakeDialogs fake;
    void SetUp() override { setDialogs(&fake); }
    // Puts German back after each test, since textsIn and the tests switch the process's language.
    void TearDown() override {
        setenv("KLANGORA_LANG", "de", 1);
        installTranslations(UiLanguage::German);
    }
    // The windows as a start in the language KLANGORA_LANG names builds them.
    QStringList textsIn(const char* lang) {
        // Each call builds a fresh main window after installing the language, so its texts are
        // made in that language. The song is closed again before returning.
        setenv("KLANGORA_LANG", lang, 1);
        EXPECT_TRUE(installTranslations(chooseLanguage(LanguageSetting::Automatic)));
        MainForm main;
        EXPECT_TRUE(main.startUp());
        SongDocument* d = newSong();
        const QStringList texts = shownTexts(main, *fileFormOf(d));
        closeSong(d);
        return texts;
    }
};

TEST_F(LanguageWindows, EnglishMenusToolbarAndTabsShowNoGermanSourceText) {
    const QMap<QString, QStringList> table = englishTable();
    ASSERT_GT(table.size(), 100) << "translations/klangora_en.ts is read";
    const QStringList german = textsIn("de");
    const QStringList english = textsIn("en");
    // Equal counts are needed for the item-by-item comparison below.
    ASSERT_EQ(german.size(), english.size());
    int translated = 0;
    for (int i = 0; i < german.size(); ++i) {
        SCOPED_TRACE(german[i].toStdString());
        // The start-time label is a filled-in text. It is looked up as its template "Startzeit:
        // %1", and the template's translations are filled with 0 the same way.
        const bool startTime = german[i] == QStringLiteral("Startzeit: 0");
        const QString source = startTime ? QStringLiteral("Startzeit: %1") : german[i];
        ASSERT_TRUE(table.contains(source)) << "a shown text not in the translation";
        QStringList want = table.value(source);
        if (startTime) want.replaceInStrings(QStringLiteral("%1"), QStringLiteral("0"));
        EXPECT_TRUE(want.contains(english[i])) << english[i].toStdString();
        // Only a source whose translations all differ from it counts as translated, and its German
        // text must not appear anywhere in the English windows. Texts that are the same in both
        // languages are exempt.
        if (!table.value(source).contains(source)) {
            ++translated;
            EXPECT_FALSE(english.contains(german[i])) << "German text left in the English windows";
        }
    }
    // Guards against a run in which almost nothing was compared.
    EXPECT_GT(translated, 80);
    EXPECT_TRUE(english.contains(QStringLiteral("&File")));
    EXPECT_TRUE(english.contains(QStringLiteral("Undo")));
}

TEST_F(LanguageWindows, GermanMenusToolbarAndTabsStayAsTheyWere) {
    const QStringList texts = textsIn("de");
    QStringList bar;
    // A second main window, built without startUp, is enough to read the menu bar titles in the
    // German that textsIn installed.
    setenv("KLANGORA_LANG", "de", 1);
    MainForm main;
    for (QAction* a : main.menuBar()->actions()) bar << a->text();
    EXPECT_EQ(bar, QStringList({"&Datei", "&Bearbeiten", "&Einfügen", "&Track", "&Ansicht", "&Extras", "&?"}));
    for (const char* t : {"Neu", "Öffnen", "Speichern unter...", "Als Audiodatei exportieren...", "Rückgängig",
                          "Transponieren...", "LeadIn && FadeOut", "Tracksynchronisation", "Geöffnete Dateien",
                          "MIDI-Anschlüsse...", "Support und Bugfix-Center", "(keine Aufgaben)", "Abspielen",
                          "Ab Cursor abspielen", "Endlosschleife", "Aufnehmen", "Metronom", "Mitlaufen", "Noten",
                          "Diagramm", "Events", "Trackinformationen...", "Startzeit: 0", "Leise", "Laut"})
        EXPECT_TRUE(texts.contains(QString::fromUtf8(t))) << t;
}

// Every text a window and the widgets in it show, also on pages not shown yet, the items of its drop-down
// lists and lists included (an item's data, a key files and scripts use, is not shown).
QStringList windowTexts(QWidget* w) {
    // findChildren also reaches widgets on hidden tab pages, so pages not yet opened are read.
    // Empty texts are dropped.
    QStringList out;
    auto add = [&](const QString& t) {
        if (!t.isEmpty()) out << t;
    };
    add(w->windowTitle());
    for (QWidget* c : w->findChildren<QWidget*>()) {
        add(c->toolTip());
        if (auto* l = qobject_cast<QLabel*>(c)) add(l->text());
        if (auto* b = qobject_cast<QAbstractButton*>(c)) add(b->text());
        if (auto* g = qobject_cast<QGroupBox*>(c)) add(g->title());
        if (auto* t = qobject_cast<QTabBar*>(c))
            for (int i = 0; i < t->count(); ++i) add(t->tabText(i));
        // Header texts come from the model; a header without a model has none to read.
        if (auto* h = qobject_cast<QHeaderView*>(c); h && h->model())
            for (int i = 0; i < h->count(); ++i) add(h->model()->headerData(i, h->orientation()).toString());
        if (auto* cb = qobject_cast<QComboBox*>(c))
            for (int i = 0; i < cb->count(); ++i) add(cb->itemText(i));
        if (auto* l = qobject_cast<QListWidget*>(c))
            for (int i = 0; i < l->count(); ++i) add(l->item(i)->text());
    }
    return out;
}

TEST_F(LanguageWindows, ToolAndSettingsWindowsShowNoTranslatedGermanText) {
    QSet<QString> german;  // sources the English translation replaces
    const QMap<QString, QStringList> table = englishTable();
    // A source whose translations include itself is the same in both languages and stays out of
    // the set.
    for (auto it = table.begin(); it != table.end(); ++it)
        if (!it.value().contains(it.key())) german.insert(it.key());
    setenv("KLANGORA_LANG", "en", 1);
    ASSERT_TRUE(installTranslations(chooseLanguage(LanguageSetting::Automatic)));
    MainForm main;
    ASSERT_TRUE(main.startUp());
    // The window is sized and shown so tool windows open as visible sub-windows, which the checks
    // below look for.
    main.resize(1200, 800);
    main.show();
    SongDocument* d = newSong();
    QApplication::processEvents();
    // The song's own sub-window is kept aside: it is skipped in each action's check and read once
    // at the end.
    QMdiSubWindow* song = main.mdiArea->activeSubWindow();
    const QRegularExpression umlauts(QStringLiteral("[äöüÄÖÜß]"));
    int seen = 0;
    for (const char* name :
         {"mnuFilter", "mnuDateieigenschaften", "mnuAutoausrichten", "mnuTransponieren", "mnuEffekte", "mnuBeat",
          "mnuEcho", "mnuLeadIn", "mnuTrackSplitten", "mnuTracksZusammenfassen", "mnuTracksynchronisation",
          "mnuKanaeleImportieren", "mnuPresetErstellen", "mnuAudioExport", "mnuPasswortschutz",
          "mnuBenutzereinstellungen", "mnuMidiAnschluesse", "mnuGeoeffneteDateien", "mnuAbout", "mnuStartdialog",
          "mnuSupport"}) {
        SCOPED_TRACE(name);
        QAction* a = main.action(QString::fromLatin1(name));
        ASSERT_NE(a, nullptr);
        int windows = 0;
        // Counts the window and its texts, then closes it, and its MDI sub-window if it sits in
        // one, so the next action starts without it.
        auto check = [&](QWidget* w) {
            ++windows;
            for (const QString& t : windowTexts(w)) {
                ++seen;
                EXPECT_FALSE(german.contains(t)) << "German text in " << w->metaObject()->className() << ": "
                                                 << t.toStdString();
                // Beyond the translation file: German letters betray a text that never reached it.
                EXPECT_FALSE(t.contains(umlauts)) << "German letters in " << w->metaObject()->className() << ": "
                                                  << t.toStdString();
            }
            w->close();
            if (auto* sw = qobject_cast<QMdiSubWindow*>(w->parentWidget())) sw->close();
        };
        // The about, support and welcome windows are modal: they are read and closed from inside their loop.
        QTimer::singleShot(0, [&] {
            // The timer is queued before trigger, so a modal window's own event loop runs it, and
            // check closes that window so trigger returns. With no modal window open it finds
            // nothing and does nothing.
            if (QWidget* m = QApplication::activeModalWidget()) check(m);
        });
        // A disabled QAction ignores trigger, so the action is enabled first in case this state
        // would disable it.
        a->setEnabled(true);
        a->trigger();
        QApplication::processEvents();
        for (QMdiSubWindow* sw : main.mdiArea->subWindowList())
            if (sw != song && sw->isVisible() && sw->widget()) check(sw->widget());
        // Non-modal top-level windows; open menus are top-level widgets too and are skipped.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w != &main && w->isVisible() && !qobject_cast<QMenu*>(w)) check(w);
        EXPECT_GT(windows, 0) << "no window opened";
        // Lets the closes take effect before the next action.
        QApplication::processEvents();
    }
    // The song's own window: the event list's types, the diagram's choices, the note editor's raster.
    const int before = seen;
    for (const QString& t : windowTexts(song->widget())) {
        ++seen;
        EXPECT_FALSE(german.contains(t)) << "German text in the file window: " << t.toStdString();
        EXPECT_FALSE(t.contains(umlauts)) << "German letters in the file window: " << t.toStdString();
    }
    // More than 50 texts from the file window, and 200 overall, show the checks had real input.
    EXPECT_GT(seen - before, 50);
    EXPECT_GT(seen, 200);
    closeSong(d);
}

}  // namespace
