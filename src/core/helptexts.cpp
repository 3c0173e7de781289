#include "core/helptexts.h"

#include <utility>

std::map<std::string, std::string> helpTexts;

namespace {
const std::vector<std::pair<std::string, std::string>>& table() {
    static const std::vector<std::pair<std::string, std::string>> t = {
        {"BeatForm",
         "Hier erzeugen Sie einen Schlagzeugrhythmus. Wählen Sie einen Rhythmus aus der Liste der Presets oder "
         "setzen Sie die Schläge selbst im Notenfeld, bestimmen Sie Tempo, Länge und Ziel-Track und hören Sie "
         "das Ergebnis mit \"Probehören\" an, bevor Sie es in die Datei einfügen."},
        {"EchoForm",
         "Hier erstellen Sie das Echo eines Tracks: einen neuen Track, der alle Events des gewählten Tracks auf "
         "einem freien Kanal wiederholt, um die Verzögerung in Ticks später, mit der angegebenen Lautstärke in "
         "Prozent der Originaltöne und mit dem gewählten Instrument."},
        {"EffekteForm",
         "Hier zeichnen Sie mit der Maus einen Verlauf, zum Beispiel für Lautstärke, Stereoposition, PitchWheel, "
         "Tempo, Notenwerte oder Anschlagstärken. Wählen Sie Track und Effekt, zeichnen Sie die Kurve über die "
         "Zeitachse und übernehmen Sie sie; daraus entstehen die passenden Events."},
        {"FileForm",
         "Dies ist das Fenster einer geöffneten Datei. Links sehen Sie die Tracks, rechts die Events des gewählten "
         "Tracks als Liste, als Noten oder als Diagramm. Über die Symbolleiste spielen Sie die Datei ab, legen "
         "Tracks an, benennen sie um oder löschen sie."},
        {"FilterForm",
         "Mit dem Filter suchen Sie Events nach Bedingungen wie Typ, Kanal, Zeit oder Werten heraus. Die Treffer "
         "erscheinen in einer Liste; anschließend können Sie sie ändern, umwandeln, löschen oder in einen anderen "
         "Track kopieren."},
        {"GeöffneteDateien",
         "Dieses Fenster zeigt alle geöffneten Dateien mit ihren Tracks als Baum. Ein Klick auf einen Eintrag "
         "wählt Datei und Track aus; über das Kontextmenü schneiden Sie Tracks aus, kopieren sie, fügen sie in "
         "eine andere Datei ein oder importieren Kanäle."},
        {"ImportForm",
         "Hier übernehmen Sie Tracks aus einer anderen MIDI-Datei. Wählen Sie die Quelldatei und die gewünschten "
         "Tracks aus; sie werden als neue Tracks an die aktuelle Datei angehängt."},
        {"KanalForm",
         "Hier exportieren Sie ausgewählte Tracks in eine eigene MIDI-Datei oder hören sie allein an. Haken Sie "
         "die gewünschten Tracks an und wählen Sie dann \"Anhören\" oder \"Exportieren\"."},
        {"KanalSynchronisationForm",
         "Hier verschieben Sie Tracks zeitlich gegeneinander. Ziehen Sie die Balken der Tracks an die gewünschte "
         "Stelle oder geben Sie den Versatz in Ticks ein; die Startzeit der Tracks wird entsprechend angepasst."},
        {"MainForm",
         "Hier können Sie Dateien öffnen, schließen, speichern, sowie auf alle Funktionen und Fenster des "
         "Programms zugreifen."},
        {"NotenForm",
         "Hier hören Sie einzelne Noten zur Probe an. Wählen Sie Instrument, Note, Lautstärke und Länge und "
         "klicken Sie auf \"Abspielen\"."},
        {"Instruments",
         "Hier hören Sie die 128 Instrumente des General-MIDI-Standards zur Probe an. Wählen Sie ein Instrument "
         "aus der Liste; es erklingt mit einer kurzen Tonfolge."},
        {"PasswortschutzForm",
         "Hier können Sie ihr Musikstück mit einem Passwort schützen, damit es für fremde Augen und Ohren "
         "unzugänglich wird."},
        {"AudioExportForm",
         "Hier schreiben Sie ein Lied als Audiodatei (WAV, FLAC oder Ogg). Wählen Sie das Lied, die Tracks, die zu "
         "hören sein sollen, die Zieldatei und die SoundFont und drücken Sie \"Exportieren\"; der Fortschritt "
         "steht in der Statusleiste, \"Abbrechen\" hält den Export an und lässt eine alte Datei unverändert."},
        {"PropertyForm",
         "Hier sehen und ändern Sie die Eigenschaften der Datei: Auflösung, Tempo, Taktart, Tonart sowie Texte "
         "wie Copyright und Titel. Jede Änderung gilt sofort und lässt sich mit \"Rückgängig\" zurücknehmen."},
        {"NotenObj1",
         "Im Notenfeld sehen Sie die Noten des gewählten Tracks auf einer Klaviatur. Klicken Sie auf eine Note, um "
         "sie zu markieren, ziehen Sie sie zum Verschieben, ziehen Sie ihr Ende zum Verlängern und setzen Sie mit "
         "der Tastatur neue Noten an der Cursorposition."},
        {"Diagramm",
         "Das Diagramm zeigt einen Wert der Events, zum Beispiel die Lautstärke oder die Tonhöhe, über die Zeit. "
         "Wählen Sie oben den Event-Typ und die Eigenschaft aus; mit der Maus können Sie einzelne Werte ablesen."},
        {"Events",
         "Die Eventliste zeigt alle Events des gewählten Tracks mit Zeit, Typ, Kanal und Werten. Doppelklicken Sie "
         "auf einen Event, um ihn zu bearbeiten; markierte Events lassen sich ausschneiden, kopieren, einfügen und "
         "löschen."},
        {"PlayErr",
         "Sollte kein Ton ertönen, so könnte eine mögliche Fehlerquelle sein, dass sich Noten auf dem ersten Track "
         "befinden. Um das Stück trotzdem hören zu können, verschieben Sie diese Noten auf einen anderen Track oder "
         "speichern Sie die Datei ab und spielen Sie sie mit einem externen Player (z.B. WinAmp) ab."},
        {"TransposeForm",
         "Hier verschieben Sie Noten um Halbtöne nach oben oder unten: die im Notenfeld markierten, die des "
         "angezeigten Tracks oder die des ganzen Liedes. Noten auf Kanal 10 (Schlagzeug) bleiben, außer Sie haken "
         "\"Schlagzeug mitnehmen\" an."},
        {"SplitForm",
         "Hier teilen Sie einen Track nach Kanälen auf. Jeder Kanal, der im gewählten Track vorkommt, erhält einen "
         "eigenen neuen Track mit seinen Events."},
        {"UserPropertiesForm",
         "Hier passen Sie das Programm an: Hilfemeldungen und Startdialog ein- oder ausschalten, die Farben der "
         "markierten und unmarkierten Noten wählen, die Wachstumsgeschwindigkeit der Noten einstellen und "
         "Tasten der Tastatur Noten zuordnen."},
        {"TracksZusammenfassenForm",
         "Hier fassen Sie mehrere Tracks zu einem zusammen. Haken Sie die gewünschten Tracks an; ihre Events "
         "werden in den ersten gewählten Track übernommen und die übrigen entfernt."},
        {"NoteOn",
         "Der NoteOn-Event stellt eine Note dar. Es lässt sich der Notenwert (Notenname,Oktave), die Lautstärke, "
         "sowie die Notenlänge bestimmen."},
        {"ProgramChange",
         "Der ProgramChange-Event wählt das Instrument, mit dem ein Kanal ab dieser Stelle spielt. Wählen Sie das "
         "Instrument aus der Liste der 128 General-MIDI-Klänge."},
        {"Aftertouch",
         "Der Aftertouch-Event gibt an, wie stark eine einzelne Taste nach dem Anschlag noch gedrückt wird. "
         "Bestimmen Sie die Note und den Druck (0 bis 127)."},
        {"ChannelPressure",
         "Der ChannelPressure-Event gibt den Tastendruck für alle Noten eines Kanals zugleich an. Bestimmen Sie "
         "den Druck (0 bis 127)."},
        {"PitchWheel",
         "Der PitchWheel-Event verändert die Tonhöhe eines Kanals stufenlos nach oben oder unten, wie das "
         "Tonhöhenrad eines Keyboards. Der Wert 8192 lässt die Tonhöhe unverändert."},
        {"ControlChange",
         "Der ControlChange-Event stellt einen Regler eines Kanals ein, zum Beispiel Lautstärke, Stereoposition, "
         "Modulation oder Haltepedal. Wählen Sie den Controller aus der Liste und bestimmen Sie seinen Wert (0 bis "
         "127)."},
        {"Tempo",
         "Der Tempo-Befehl definiert das Tempo, mit dem das ganze Musikstück abgespielt wird."},
        {"Text", "Dieser Event dient zur Speicherung beliebiger Texte."},
        {"Copyright", "Dieser Event dient zur Aufnahme eines Copyright-Textes."},
        {"Instrumentenbeschreibung", "Dieser Event dient der Zuordnung eines Instrumentnamens."},
        {"Lyric", "In diesem Event lässt sich der Text des Songs ablegen."},
        {"Marker", "Dieser Event erlaubt die Markierung bestimmter Stellen im Midi-File."},
        {"Cue Pt",
         "Dieser Event markiert einen Einsatzpunkt, an dem zum Beispiel ein Geräusch oder eine Handlung auf der "
         "Bühne beginnt. Geben Sie einen beschreibenden Text ein."},
        {"Tonart", "Dieser Event gibt die Tonart des Musikstücks an."},
        {"Stereo-Raumverteilung",
         "Mit diesem Regler bestimmen Sie die Stereoposition des Tracks zwischen links und rechts. Die Änderung "
         "wird als ControlChange-Event (Panorama) in den Track geschrieben."},
        {"SysEx",
         "Der SysEx-Event enthält systemexklusive Daten, die nur ein bestimmtes Gerät versteht, zum Beispiel zum "
         "Umschalten des Klangmodus. Ändern Sie die Daten nur, wenn Sie ihre Bedeutung kennen."},
        {"Takt", "Dieser Event legt die Taktart fest."},
        {"KorrekturForm",
         "Hier richten Sie Events automatisch an einem Raster aus. Wählen Sie die Rasterweite und die Event-Typen; "
         "die Startzeiten werden auf den nächsten Rasterpunkt verschoben, damit ungenau eingespielte Noten im Takt "
         "liegen."},
        {"Lautstärken (kanalbezogen)",
         "Mit diesem Regler bestimmen Sie die Lautstärke des Tracks. Die Änderung wird als ControlChange-Event "
         "(Kanallautstärke) in den Track geschrieben."},
        {"KlavierForm",
         "Das Klavier spielt die Noten, die Sie mit der Maus oder den zugeordneten Tasten anschlagen. Ist ein "
         "Notenfeld aktiv, wird die gespielte Note dort an der Cursorposition eingefügt; je länger Sie die Taste "
         "halten, desto länger wird die Note."},
        {"PresetKonvertierenForm",
         "Hier machen Sie aus einer geöffneten Datei ein Preset für den Beat-Generator. Wählen Sie die Datei und "
         "geben Sie dem Rhythmus einen Namen; er steht danach in der Presetliste zur Verfügung."},
        {"LeadInOutForm",
         "Hier lassen Sie ein Musikstück langsam lauter einsetzen oder leiser ausklingen. Legen Sie fest, über "
         "welchen Zeitraum die Lautstärke ansteigen (LeadIn) oder abfallen (FadeOut) soll, und wählen Sie die "
         "Tracks aus."},
    };
    return t;
}
}  // namespace

void fillHelpTexts() {
    helpTexts.clear();
    for (auto& [k, v] : table()) helpTexts[k] = v;
}

const std::vector<std::string>& helpTextKeys() {
    static const std::vector<std::string> keys = [] {
        std::vector<std::string> k;
        for (auto& [key, v] : table()) k.push_back(key);
        return k;
    }();
    return keys;
}
