/*
 * Keeps the German help texts for windows, event types and drawn effect curves in one ordered
 * table of key and text. fillHelpTexts turns each text into the display text through uiText and
 * stores it in the global helpTexts map. helpTextKeys lists the same keys in table order. The
 * table is built once, on first use. helpTexts stays empty until fillHelpTexts has run, and each
 * further call rebuilds the map from scratch.
 */
#include "core/helptexts.h"

#include <utility>

#include "core/language.h"

// Key to display text, filled only by fillHelpTexts; callers look texts up by the exact key
// string.
std::map<std::string, std::string> helpTexts;

namespace {
// A vector of pairs rather than a map, so the key order written here is the order helpTextKeys
// reports.
const std::vector<std::pair<std::string, const char*>>& table() {
    // The keys are UTF-8 byte strings, some with umlauts or spaces, and a lookup must match them
    // byte for byte. The context "HelpText" given with each text is the same one fillHelpTexts
    // passes to uiText. The texts are string literals, so the stored pointers stay valid for the
    // whole run.
    static const std::vector<std::pair<std::string, const char*>> t = {
        {"BeatForm",
         KLANGORA_TR_NOOP("HelpText", "Mit diesem Assistenten fügen Sie einen Beat als neuen Track in eine geöffnete Datei ein. Wählen Sie die "
         "Datei, geben Sie an, bei welchem Tick der erste und der letzte Beat liegen (mit \"Angleichen an\" "
         "übernehmen Sie Anfang und Ende eines Tracks), und legen Sie das Interval zwischen zwei Beats fest oder "
         "lassen Sie den Beat fortlaufend wiederholen. Wählen Sie dann ein Instrument oder einen Preset, beide "
         "lassen sich mit \"Hörprobe\" anhören, und geben Sie dem Track einen Header. Zuletzt zeichnen oder ändern "
         "Sie die Noten des Beats im Notenfeld und klicken auf \"Fertig stellen\".")},
        {"EchoForm",
         KLANGORA_TR_NOOP("HelpText", "Hier erstellen Sie das Echo eines Tracks: einen neuen Track, der alle Events des gewählten Tracks auf "
         "einem freien Kanal wiederholt, um die Verzögerung in Ticks später, mit der angegebenen Lautstärke in "
         "Prozent der Originaltöne und mit dem gewählten Instrument, das Sie mit \"Hörprobe\" anhören können. "
         "Unter \"Bezeichnung\" geben Sie dem neuen Track einen Namen.")},
        {"EffekteForm",
         KLANGORA_TR_NOOP("HelpText", "Mit diesem Assistenten zeichnen Sie einen Verlauf für Notenwerte, Lautstärken (jedes Events oder "
         "kanalbezogen), Tempo, Stereo-Raumverteilung oder PitchWheel. Wählen Sie Datei, Track und unter "
         "\"Anwenden auf\" die Eigenschaft, zeichnen Sie den Graphen auf der nächsten Seite mit der Maus oder "
         "den Pfeiltasten in Schwarz (Weiß korrigiert, \"Bildinhalt löschen\" beginnt von vorn) und klicken Sie "
         "auf \"Fertig stellen\"; daraus entstehen die passenden Events.")},
        {"FileForm",
         KLANGORA_TR_NOOP("HelpText", "Dies ist das Fenster einer geöffneten Datei. Oben wählen Sie den Track; seine Events sehen Sie auf den "
         "Reitern \"Noten\", \"Diagramm\" und \"Events\". Über die Symbolleiste spielen Sie die Datei ab, nehmen "
         "auf und legen Tracks an, benennen sie um oder löschen sie; die Regler darunter stellen die "
         "Stereoposition und die Lautstärke des Tracks ein.")},
        {"FilterForm",
         KLANGORA_TR_NOOP("HelpText", "Mit dem Filter suchen Sie die Events eines Typs in einem Track heraus, die Bedingungen an Startzeit, "
         "Werte, Länge oder Kanal erfüllen. Die Treffer erscheinen in einer Liste; die angehakten können Sie "
         "anschließend ändern, umwandeln oder löschen, die markierten in einen neuen Track kopieren.")},
        {"GeöffneteDateien",
         KLANGORA_TR_NOOP("HelpText", "Dieses Fenster zeigt alle geöffneten Dateien mit ihren Tracks als Baum. Ein Klick auf einen Eintrag "
         "wählt Datei und Track aus; über das Kontextmenü schneiden Sie Tracks aus, kopieren sie, fügen sie in "
         "eine andere Datei ein oder importieren Kanäle.")},
        {"ImportForm",
         KLANGORA_TR_NOOP("HelpText", "Hier übernehmen Sie Tracks aus einer anderen MIDI-Datei. Wählen Sie mit \"...\" die Datei, aus der Sie "
         "importieren; ihre Tracks stehen in der linken Liste. Rechts wählen Sie die geöffnete Datei, die die "
         "Tracks erhält. \"->\" verschiebt den markierten Track in diese Datei, \"Alle ->\" alle Tracks; mit "
         "\"<-\" und \"<- Alle\" nehmen Sie Tracks wieder aus der Datei heraus und legen sie zurück in die linke "
         "Liste.")},
        {"KanalForm",
         KLANGORA_TR_NOOP("HelpText", "Hier exportieren Sie ausgewählte Tracks in eine eigene MIDI-Datei oder hören sie allein an. Haken Sie "
         "die gewünschten Tracks an und wählen Sie dann \"Anhören\" oder \"Exportieren\".")},
        {"KanalSynchronisationForm",
         KLANGORA_TR_NOOP("HelpText", "Hier verschieben Sie Tracks zeitlich gegeneinander. Ziehen Sie die Balken der Tracks an die gewünschte "
         "Stelle oder geben Sie den Versatz in Ticks ein; die Startzeit der Tracks wird entsprechend angepasst.")},
        {"MainForm",
         KLANGORA_TR_NOOP("HelpText", "Hier können Sie Dateien öffnen, schließen, speichern, sowie auf alle Funktionen und Fenster des "
         "Programms zugreifen.")},
        {"NotenForm",
         KLANGORA_TR_NOOP("HelpText", "Hier hören Sie einzelne Noten zur Probe an. Wählen Sie die Note in der Liste und darunter das "
         "Instrument und klicken Sie auf \"Anhören\" oder doppelklicken Sie die Note.")},
        {"Instruments",
         KLANGORA_TR_NOOP("HelpText", "Hier hören Sie Instrumente zur Probe an: die 128 Instrumente des General-MIDI-Standards oder die "
         "Schlagzeuginstrumente. Wählen Sie ein Instrument in der Liste und klicken Sie auf \"Hörprobe\" oder "
         "doppelklicken Sie es. Ein Instrument spielt eine Tonleiter, deren Lage Sie mit dem Regler zwischen "
         "\"Tief\" und \"Hoch\" wählen, ein Schlagzeuginstrument einen Schlag.")},
        {"PasswortschutzForm",
         KLANGORA_TR_NOOP("HelpText", "Hier können Sie ihr Musikstück mit einem Passwort schützen, damit es für fremde Augen und Ohren "
         "unzugänglich wird.")},
        {"AudioExportForm",
         KLANGORA_TR_NOOP("HelpText", "Hier schreiben Sie ein Lied als Audiodatei (WAV, FLAC oder Ogg). Wählen Sie das Lied, die Tracks, die zu "
         "hören sein sollen, die Zieldatei und die SoundFont und drücken Sie \"Exportieren\". \"Normalisieren\" "
         "macht das Lied so laut, dass sein lautester Wert bei −1 dBFS liegt, ohne zu übersteuern. Der Fortschritt "
         "steht in der Statusleiste, \"Abbrechen\" hält den Export an und lässt eine alte Datei unverändert.")},
        {"PropertyForm",
         KLANGORA_TR_NOOP("HelpText", "Hier sehen und ändern Sie die Eigenschaften der Datei: oben die Auflösung (Ticks pro Viertelnote), auf "
         "den Reitern die Tonarten, die Tempi, die Header und Texte der Tracks (zum Beispiel Copyright) und die "
         "Instrumente. Jede Änderung gilt sofort und lässt sich rückgängig machen.")},
        {"NotenObj1",
         KLANGORA_TR_NOOP("HelpText", "Im Notenfeld sehen Sie die Noten des gewählten Tracks auf einer Klaviatur. Klicken Sie auf eine Note, um "
         "sie zu markieren, ziehen Sie sie zum Verschieben, ziehen Sie ihr Ende zum Verlängern und setzen Sie mit "
         "der Tastatur neue Noten an der Cursorposition.")},
        {"Diagramm",
         KLANGORA_TR_NOOP("HelpText", "Das Diagramm zeigt einen Wert der Events, zum Beispiel die Lautstärke oder die Tonhöhe, über die Zeit. "
         "Wählen Sie oben den Event-Typ und die Eigenschaft aus; mit der Maus können Sie einzelne Werte ablesen.")},
        {"Events",
         KLANGORA_TR_NOOP("HelpText", "Die Eventliste zeigt alle Events des gewählten Tracks mit Zeit, Typ, Kanal und Werten. Ein Klick auf "
         "einen Event zeigt ihn in den Feldern darüber; \"Ersetzen\" übernimmt die geänderten Felder, "
         "\"Hinzufügen\" fügt einen neuen Event hinzu, \"Löschen\" entfernt die markierten Events und die "
         "Pfeile verschieben einen Event zeitlich. Markierte Events lassen sich ausschneiden, kopieren und "
         "einfügen.")},
        {"PlayErr",
         KLANGORA_TR_NOOP("HelpText", "Sollte kein Ton ertönen, so könnte eine mögliche Fehlerquelle sein, dass sich Noten auf dem ersten Track "
         "befinden. Um das Stück trotzdem hören zu können, verschieben Sie diese Noten auf einen anderen Track oder "
         "speichern Sie die Datei ab und spielen Sie sie mit einem externen Player (z.B. WinAmp) ab.")},
        {"TransposeForm",
         KLANGORA_TR_NOOP("HelpText", "Hier verschieben Sie Noten um Halbtöne nach oben oder unten: die im Notenfeld markierten, die des "
         "angezeigten Tracks oder die des ganzen Liedes. Noten auf Kanal 10 (Schlagzeug) bleiben, außer Sie haken "
         "\"Schlagzeug mitnehmen\" an.")},
        {"SplitForm",
         KLANGORA_TR_NOOP("HelpText", "Hier teilen Sie einen Track nach Kanälen auf. Jeder Kanal, der im gewählten Track vorkommt, erhält einen "
         "eigenen neuen Track mit seinen Events. Mit \"Ursprünglichen Track löschen\" wird der geteilte Track "
         "danach entfernt.")},
        {"UserPropertiesForm",
         KLANGORA_TR_NOOP("HelpText", "Hier passen Sie das Programm an: Auf dem Reiter \"Hotkeys\" ordnen Sie Tasten der Tastatur Noten zu, die "
         "diese Tasten im Notenfeld einfügen. Unter \"Sonstiges\" wählen Sie die Farben der markierten und der "
         "nicht markierten Noten und die Notenwachsgeschwindigkeit beim Drücken der Leertaste.")},
        {"TracksZusammenfassenForm",
         KLANGORA_TR_NOOP("HelpText", "Hier schreiben Sie mehrere Tracks zu einem zusammen. Wählen Sie unter \"Zusammenzuschreibende Tracks "
         "wählen\" die Datei und haken Sie die Tracks an, deren Events übernommen werden. Unter \"Zusammenschreiben "
         "in...\" wählen Sie die Zieldatei und einen bestehenden Track oder einen neuen Track mit dem eingegebenen "
         "Header. Die Quelltracks bleiben erhalten, außer \"Quelltracks anschließend löschen\" ist angehakt.")},
        {"NoteOn",
         KLANGORA_TR_NOOP("HelpText", "Der NoteOn-Event stellt eine Note dar. Es lässt sich der Notenwert (Notenname,Oktave), die Lautstärke, "
         "sowie die Notenlänge bestimmen.")},
        {"ProgramChange",
         KLANGORA_TR_NOOP("HelpText", "Der ProgramChange-Event wählt das Instrument, mit dem ein Kanal ab dieser Stelle spielt. Wählen Sie das "
         "Instrument aus der Liste der 128 General-MIDI-Klänge.")},
        {"Aftertouch",
         KLANGORA_TR_NOOP("HelpText", "Der Aftertouch-Event gibt an, wie stark eine einzelne Taste nach dem Anschlag noch gedrückt wird. "
         "Bestimmen Sie die Note und den Druck (0 bis 127).")},
        {"ChannelPressure",
         KLANGORA_TR_NOOP("HelpText", "Der ChannelPressure-Event gibt den Tastendruck für alle Noten eines Kanals zugleich an. Bestimmen Sie "
         "den Druck (0 bis 127).")},
        {"PitchWheel",
         KLANGORA_TR_NOOP("HelpText", "Der PitchWheel-Event verändert die Tonhöhe eines Kanals stufenlos nach oben oder unten, wie das "
         "Tonhöhenrad eines Keyboards. Der Wert reicht von -8192 bis 8191; der Wert 0 lässt die Tonhöhe "
         "unverändert.")},
        {"ControlChange",
         KLANGORA_TR_NOOP("HelpText", "Der ControlChange-Event stellt einen Regler eines Kanals ein, zum Beispiel Lautstärke, Stereoposition, "
         "Modulation oder Haltepedal. Wählen Sie den Controller aus der Liste und bestimmen Sie seinen Wert (0 bis "
         "127).")},
        {"Tempo",
         KLANGORA_TR_NOOP("HelpText", "Der Tempo-Befehl definiert das Tempo, mit dem das ganze Musikstück abgespielt wird.")},
        {"Text",
         KLANGORA_TR_NOOP("HelpText", "Dieser Event dient zur Speicherung beliebiger Texte.")},
        {"Copyright",
         KLANGORA_TR_NOOP("HelpText", "Dieser Event dient zur Aufnahme eines Copyright-Textes.")},
        {"Instrumentenbeschreibung",
         KLANGORA_TR_NOOP("HelpText", "Dieser Event dient der Zuordnung eines Instrumentnamens.")},
        {"Lyric",
         KLANGORA_TR_NOOP("HelpText", "In diesem Event lässt sich der Text des Songs ablegen.")},
        {"Marker",
         KLANGORA_TR_NOOP("HelpText", "Dieser Event erlaubt die Markierung bestimmter Stellen im Midi-File.")},
        {"Cue Pt",
         KLANGORA_TR_NOOP("HelpText", "Dieser Event markiert einen Einsatzpunkt, an dem zum Beispiel ein Geräusch oder eine Handlung auf der "
         "Bühne beginnt. Geben Sie einen beschreibenden Text ein.")},
        {"Tonart",
         KLANGORA_TR_NOOP("HelpText", "Dieser Event gibt die Tonart des Musikstücks an.")},
        {"Stereo-Raumverteilung",
         KLANGORA_TR_NOOP("HelpText", "Der gezeichnete Verlauf bestimmt die Stereoposition zwischen links (unten) und rechts (oben). Daraus "
         "entstehen im eingestellten Abstand ControlChange-Events (Panorama) im gewählten Track oder, mit \"Auf "
         "alle Tracks anwenden\", in allen Tracks.")},
        {"SysEx",
         KLANGORA_TR_NOOP("HelpText", "Der SysEx-Event enthält systemexklusive Daten, die nur ein bestimmtes Gerät versteht, zum Beispiel zum "
         "Umschalten des Klangmodus. Ändern Sie die Daten nur, wenn Sie ihre Bedeutung kennen.")},
        {"Takt",
         KLANGORA_TR_NOOP("HelpText", "Dieser Event legt die Taktart fest.")},
        {"KorrekturForm",
         KLANGORA_TR_NOOP("HelpText", "Hier richten Sie Events automatisch aus, damit ungenau eingespielte Noten im Takt liegen. Wählen Sie "
         "Datei und Track, ob die Notenlängen oder die Startzeiten gerundet werden, unter \"Runden auf\" den "
         "Rasterabstand in Ticks und die Eventtypen; jeder Wert wird auf das nächste Vielfache des Abstands "
         "gesetzt.")},
        {"Lautstärken (kanalbezogen)",
         KLANGORA_TR_NOOP("HelpText", "Der gezeichnete Verlauf bestimmt die Lautstärke der Kanäle zwischen 0 (leise, unten) und 127 (laut, "
         "oben). Daraus entstehen im eingestellten Abstand ControlChange-Events (Kanallautstärke) im gewählten "
         "Track oder, mit \"Auf alle Tracks anwenden\", in allen Tracks.")},
        {"KlavierForm",
         KLANGORA_TR_NOOP("HelpText", "Das Klavier spielt die Noten, die Sie mit der Maus anschlagen. Ist ein Notenfeld aktiv, wird die "
         "gespielte Note dort an der Cursorposition eingefügt; je länger Sie die Taste halten, desto länger wird "
         "die Note. Mit \"Immer im Vordergrund halten\" bleibt das Klavier über dem Notenfeld.")},
        {"PresetKonvertierenForm",
         KLANGORA_TR_NOOP("HelpText", "Hier machen Sie aus einer geöffneten Datei ein Preset für den Beat-Generator. Wählen Sie die Datei, geben "
         "Sie dem Rhythmus einen Namen und klicken Sie auf \"Konvertieren\"; er steht danach in der Presetliste "
         "zur Verfügung.")},
        {"LeadInOutForm",
         KLANGORA_TR_NOOP("HelpText", "Hier lassen Sie ein Musikstück langsam lauter einsetzen (LeadIn) oder leiser ausklingen (FadeOut). "
         "Wählen Sie Datei und Track oder \"Auf ganze Datei anwenden\", dann LeadIn oder FadeOut, den "
         "Effektgrad und über wie viele erste oder letzte Ticks die Lautstärke ansteigen oder abfallen soll.")},
    };
    // Built on the first call only; the language guarantees that this initialisation runs once,
    // even when several threads make the first call at the same time.
    return t;
}
}  // namespace

void fillHelpTexts() {
    // Clearing first means that no entry from an earlier fill outlives a rebuild.
    helpTexts.clear();
    // Each value is passed through uiText with the same context that the table gives it. If a key
    // were listed twice, operator[] would keep only the later text.
    for (auto& [k, v] : table()) helpTexts[k] = uiText("HelpText", v);
}

const std::vector<std::string>& helpTextKeys() {
    // Copied out of the table once, on the first call, and kept for the rest of the run.
    static const std::vector<std::string> keys = [] {
        std::vector<std::string> k;
        // Keys come out in table order, and a key listed twice would appear twice here even though
        // helpTexts holds it only once.
        for (auto& [key, v] : table()) k.push_back(key);
        return k;
    }();
    // A reference to static storage, valid for the rest of the run and the same vector on every
    // call.
    return keys;
}
