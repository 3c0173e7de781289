<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="de">
<context>
    <name>AboutForm</name>
    <message>
        <source>About</source>
        <translation>About</translation>
    </message>
    <message>
        <source>Klangora</source>
        <translation>Klangora</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
</context>
<context>
    <name>AudioExportForm</name>
    <message>
        <source>Als Audiodatei exportieren</source>
        <translation>Export as Audio File</translation>
    </message>
    <message>
        <source>Durchsuchen...</source>
        <translation>Browse...</translation>
    </message>
    <message>
        <source>Normalisieren (lautester Wert bei −1 dBFS, ohne zu übersteuern)</source>
        <translation>Normalize (loudest value at −1 dBFS, without clipping)</translation>
    </message>
    <message>
        <source>Exportieren</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Lied:</source>
        <translation>Song:</translation>
    </message>
    <message>
        <source>Hörbare Tracks:</source>
        <translation>Audible tracks:</translation>
    </message>
    <message>
        <source>Audiodatei:</source>
        <translation>Audio file:</translation>
    </message>
    <message>
        <source>SoundFont:</source>
        <translation>SoundFont:</translation>
    </message>
    <message>
        <source>WAV (44,1 kHz, 16 Bit, Stereo); FLAC oder Ogg über die Endung .flac bzw. .ogg.</source>
        <translation>WAV (44.1 kHz, 16 bit, stereo); FLAC or Ogg through the ending .flac or .ogg.</translation>
    </message>
</context>
<context>
    <name>BeatForm</name>
    <message>
        <source>Beat erstellen</source>
        <translation>Create Beat</translation>
    </message>
    <message>
        <source>Beat fortlaufend wiederholen</source>
        <translation>Repeat beat continuously</translation>
    </message>
    <message>
        <source>Hörprobe</source>
        <translation>Preview</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Datei:</source>
        <translation>File:</translation>
    </message>
    <message>
        <source>Erster Beat:</source>
        <translation>First beat:</translation>
    </message>
    <message>
        <source>Letzter Beat:</source>
        <translation>Last beat:</translation>
    </message>
    <message>
        <source>Angleichen an:</source>
        <translation>Match to:</translation>
    </message>
    <message>
        <source>Interval:</source>
        <translation>Interval:</translation>
    </message>
    <message>
        <source>Instrument:</source>
        <translation>Instrument:</translation>
    </message>
    <message>
        <source>Preset:</source>
        <translation>Preset:</translation>
    </message>
    <message>
        <source>Header:</source>
        <translation>Header:</translation>
    </message>
</context>
<context>
    <name>DiagramPanel</name>
    <message>
        <source>Eventtyp</source>
        <translation>Event type</translation>
    </message>
    <message>
        <source>Eigenschaft</source>
        <translation>Property</translation>
    </message>
    <message>
        <source>Angezeigte Events: %1</source>
        <translation>Events shown: %1</translation>
    </message>
</context>
<context>
    <name>EchoForm</name>
    <message>
        <source>Echo erstellen</source>
        <translation>Create Echo</translation>
    </message>
    <message>
        <source>Quelle angeben</source>
        <translation>Select source</translation>
    </message>
    <message>
        <source>Hörprobe</source>
        <translation>Preview</translation>
    </message>
    <message>
        <source>Track erstellen...</source>
        <translation>Create track...</translation>
    </message>
    <message>
        <source>Datei:</source>
        <translation>File:</translation>
    </message>
    <message>
        <source>Track:</source>
        <translation>Track:</translation>
    </message>
    <message>
        <source>Verzögerung:</source>
        <translation>Delay:</translation>
    </message>
    <message>
        <source>Lautstärke:</source>
        <translation>Velocity:</translation>
    </message>
    <message>
        <source>Instrument:</source>
        <translation>Instrument:</translation>
    </message>
    <message>
        <source>Bezeichnung:</source>
        <translation>Name:</translation>
    </message>
</context>
<context>
    <name>EffekteForm</name>
    <message>
        <source>Effekte einfügen</source>
        <translation>Insert Effects</translation>
    </message>
    <message>
        <source>Anwenden auf</source>
        <translation>Apply to</translation>
    </message>
    <message>
        <source>Auf alle Tracks anwenden</source>
        <translation>Apply to all tracks</translation>
    </message>
    <message>
        <source>Vorschau</source>
        <translation>Preview</translation>
    </message>
    <message>
        <source>Schwarz</source>
        <translation>Black</translation>
    </message>
    <message>
        <source>Weiß</source>
        <translation>White</translation>
    </message>
    <message>
        <source>Bildinhalt löschen</source>
        <translation>Clear picture</translation>
    </message>
    <message>
        <source>Y:</source>
        <translation>Y:</translation>
    </message>
    <message>
        <source>Bild analysieren</source>
        <translation>Analyze picture</translation>
    </message>
</context>
<context>
    <name>EventListModel</name>
    <message>
        <source>Startzeit</source>
        <translation>Start time</translation>
    </message>
    <message>
        <source>Takt</source>
        <translation>Bar</translation>
    </message>
    <message>
        <source>Tatsächl. Spielzeit</source>
        <translation>Real time</translation>
    </message>
    <message>
        <source>Eventtyp</source>
        <translation>Event type</translation>
    </message>
    <message>
        <source>Wert 1</source>
        <translation>Value 1</translation>
    </message>
    <message>
        <source>Wert 2</source>
        <translation>Value 2</translation>
    </message>
    <message>
        <source>Länge</source>
        <translation>Length</translation>
    </message>
    <message>
        <source>Kanal</source>
        <translation>Channel</translation>
    </message>
</context>
<context>
    <name>EventsPanel</name>
    <message>
        <source>Startzeit</source>
        <translation>Start time</translation>
    </message>
    <message>
        <source>Eventtyp</source>
        <translation>Event type</translation>
    </message>
    <message>
        <source>Wert 1</source>
        <translation>Value 1</translation>
    </message>
    <message>
        <source>Wert 2</source>
        <translation>Value 2</translation>
    </message>
    <message>
        <source>Länge</source>
        <translation>Length</translation>
    </message>
    <message>
        <source>Kanal</source>
        <translation>Channel</translation>
    </message>
    <message>
        <source>Ersetzen</source>
        <translation>Replace</translation>
    </message>
    <message>
        <source>Hinzufügen</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>markiertes Element nach oben verschieben</source>
        <translation>move the selected item up</translation>
    </message>
    <message>
        <source>markiertes Element nach unten verschieben</source>
        <translation>move the selected item down</translation>
    </message>
    <message>
        <source>Notenwert</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>Lautstärke</source>
        <translation>Velocity</translation>
    </message>
    <message>
        <source>Tempo</source>
        <translation>Tempo</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Tonart</source>
        <translation>Key</translation>
    </message>
    <message>
        <source>Wert-2</source>
        <translation>Value 2</translation>
    </message>
    <message>
        <source>Instrument</source>
        <translation>Instrument</translation>
    </message>
    <message>
        <source>Befehl</source>
        <translation>Command</translation>
    </message>
    <message>
        <source>Wert</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>Taktzähler</source>
        <translation>Numerator</translation>
    </message>
    <message>
        <source>Taktnenner</source>
        <translation>Denominator</translation>
    </message>
    <message>
        <source>Tätsächliche Spielzeit: </source>
        <translation>Real time: </translation>
    </message>
    <message>
        <source>Tätsächliche Länge: </source>
        <translation>Real length: </translation>
    </message>
    <message>
        <source>Ausschneiden</source>
        <translation>Cut</translation>
    </message>
    <message>
        <source>Kopieren</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>Einfügen</source>
        <translation>Paste</translation>
    </message>
    <message>
        <source>Alle markieren</source>
        <translation>Select All</translation>
    </message>
    <message>
        <source>Bitte geben Sie eine gültige Startzeit zwischen 0 und 268435455 ein!</source>
        <translation>Please enter a valid start time between 0 and 268435455!</translation>
    </message>
    <message>
        <source>Bitte wählen Sie einen Eintrag aus der Liste aus!</source>
        <translation>Please choose an entry from the list!</translation>
    </message>
    <message>
        <source>Der Text enthält Zeichen, die in einer MIDI-Datei nicht gespeichert werden können.</source>
        <translation>The text contains characters that cannot be stored in a MIDI file.</translation>
    </message>
    <message>
        <source>Bitte geben Sie eine gültige Notenlänge ein!</source>
        <translation>Please enter a valid note length!</translation>
    </message>
    <message>
        <source>Bitte geben Sie eine gültige Lautstärke ein!</source>
        <translation>Please enter a valid velocity!</translation>
    </message>
    <message>
        <source>Bitte geben Sie einen Text in das hierfür vorgesehene Feld ein!</source>
        <translation>Please enter a text in the field provided for it!</translation>
    </message>
    <message>
        <source>Bitte geben Sie ein Tempo zwischen 4 und 60000 Schlägen pro Minute ein!</source>
        <translation>Please enter a tempo between 4 and 60000 beats per minute!</translation>
    </message>
    <message>
        <source>Bitte stellen Sie sicher, dass der erste und der zweite Wert eingeben sind.</source>
        <translation>Please make sure that the first and the second value are entered.</translation>
    </message>
    <message>
        <source>Bitte geben Sie einen Wert für das Drehrad ein!</source>
        <translation>Please enter a value for the pitch wheel!</translation>
    </message>
    <message>
        <source>Bitte geben Sie Zahlen zwischen -8192 und 8191 als Wert-1 für den PitchWheel-Befehl ein!</source>
        <translation>Please enter numbers between -8192 and 8191 as value 1 of the pitch wheel command!</translation>
    </message>
    <message>
        <source>Bitte geben Sie einen Wert für diesen Befehl ein!</source>
        <translation>Please enter a value for this command!</translation>
    </message>
    <message>
        <source>Bitte geben Sie einen Wert in das hierfür vorgesehene Feld ein!</source>
        <translation>Please enter a value in the field provided for it!</translation>
    </message>
    <message>
        <source>Bitte geben Sie den Taktnenner und -zähler ein!</source>
        <translation>Please enter the time signature&apos;s numerator and denominator!</translation>
    </message>
    <message>
        <source>Der Taktnenner muss eine Zweierpotenz sein (1, 2, 4, 8, 16, 32 oder 64)!</source>
        <translation>The denominator must be a power of two (1, 2, 4, 8, 16, 32 or 64)!</translation>
    </message>
    <message>
        <source>Kein Event selektiert</source>
        <translation>No event selected</translation>
    </message>
    <message>
        <source>Dieser Event kann hier nicht bearbeitet werden.</source>
        <translation>This event cannot be edited here.</translation>
    </message>
    <message>
        <source>Kanal 10: </source>
        <translation>Channel 10: </translation>
    </message>
</context>
<context>
    <name>FileForm</name>
    <message>
        <source>Bei diesem Vorgang wird diese Datei geschlossen. Die Veränderungen werden nicht übernommen. Sind Sie sicher, dass Sie den Vorgang fortsetzen möchten?</source>
        <translation>This will close the file. Your changes will not be kept. Are you sure you want to continue?</translation>
    </message>
    <message>
        <source>Fenster initialisieren</source>
        <translation>Initializing window</translation>
    </message>
    <message>
        <source>Datei ist durch ein Passwort geschützt</source>
        <translation>File is password protected</translation>
    </message>
    <message>
        <source>Trackinformationen...</source>
        <translation>Track information...</translation>
    </message>
    <message>
        <source>Noten</source>
        <translation>Notes</translation>
    </message>
    <message>
        <source>Events</source>
        <translation>Events</translation>
    </message>
    <message>
        <source>Aktualisieren</source>
        <translation>Refresh</translation>
    </message>
    <message>
        <source>Links</source>
        <translation>Left</translation>
    </message>
    <message>
        <source>Rechts</source>
        <translation>Right</translation>
    </message>
    <message>
        <source>Leise</source>
        <translation>Soft</translation>
    </message>
    <message>
        <source>Laut</source>
        <translation>Loud</translation>
    </message>
    <message>
        <source>Startzeit: %1</source>
        <translation>Start time: %1</translation>
    </message>
    <message>
        <source>Takt %1:%2 – %3</source>
        <translation>Bar %1:%2 – %3</translation>
    </message>
    <message>
        <source>Diagramm</source>
        <translation>Diagram</translation>
    </message>
    <message>
        <source>Neu</source>
        <translation>New</translation>
    </message>
    <message>
        <source>erstellt neue Datei oder neuen Track</source>
        <translation>creates a new file or a new track</translation>
    </message>
    <message>
        <source>Datei in diesem Fenster</source>
        <translation>File in this window</translation>
    </message>
    <message>
        <source>Datei in neuem Fenster</source>
        <translation>File in new window</translation>
    </message>
    <message>
        <source>Track</source>
        <translation>Track</translation>
    </message>
    <message>
        <source>Speichern</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>speichert Datei</source>
        <translation>saves the file</translation>
    </message>
    <message>
        <source>Speichern unter...</source>
        <translation>Save As...</translation>
    </message>
    <message>
        <source>Öffnen</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>öffnet Datei</source>
        <translation>opens a file</translation>
    </message>
    <message>
        <source>In diesem Fenster</source>
        <translation>In this window</translation>
    </message>
    <message>
        <source>In neuem Fenster</source>
        <translation>In new window</translation>
    </message>
    <message>
        <source>Abspielen</source>
        <translation>Play</translation>
    </message>
    <message>
        <source>spielt Datei ab</source>
        <translation>plays the file</translation>
    </message>
    <message>
        <source>Alle Tracks</source>
        <translation>All tracks</translation>
    </message>
    <message>
        <source>Diesen Track</source>
        <translation>This track</translation>
    </message>
    <message>
        <source>Ab Cursor abspielen</source>
        <translation>Play from cursor</translation>
    </message>
    <message>
        <source>Bereich in Schleife</source>
        <translation>Loop range</translation>
    </message>
    <message>
        <source>Endlosschleife</source>
        <translation>Endless loop</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>beendet das Abspielen der Datei</source>
        <translation>stops playing the file</translation>
    </message>
    <message>
        <source>Vergrößern</source>
        <translation>Zoom In</translation>
    </message>
    <message>
        <source>vergrößert die Ansicht</source>
        <translation>zooms in</translation>
    </message>
    <message>
        <source>Verkleinern</source>
        <translation>Zoom Out</translation>
    </message>
    <message>
        <source>verkleinert die Ansicht</source>
        <translation>zooms out</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>löscht selektierte Noten</source>
        <translation>deletes the selected notes</translation>
    </message>
    <message>
        <source>Selektierte Noten</source>
        <translation>Selected notes</translation>
    </message>
    <message>
        <source>Track </source>
        <translation>Track </translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>schließt Datei</source>
        <translation>closes the file</translation>
    </message>
    <message>
        <source>Trackinfo</source>
        <translation>Track Info</translation>
    </message>
    <message>
        <source>zeigt Trackinformationen für aktuellen Track an</source>
        <translation>shows information about the current track</translation>
    </message>
    <message>
        <source>Rückgängig</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>nimmt die letzte Änderung zurück</source>
        <translation>undoes the last change</translation>
    </message>
    <message>
        <source>Wiederholen</source>
        <translation>Redo</translation>
    </message>
    <message>
        <source>führt die zurückgenommene Änderung wieder aus</source>
        <translation>redoes the undone change</translation>
    </message>
    <message>
        <source>Rückgängig: %1</source>
        <translation>Undo: %1</translation>
    </message>
    <message>
        <source>Wiederholen: %1</source>
        <translation>Redo: %1</translation>
    </message>
    <message>
        <source>Neuen Track-Header eingeben</source>
        <translation>Enter a new track header</translation>
    </message>
    <message>
        <source>Track umbenennen</source>
        <translation>Rename Track</translation>
    </message>
    <message>
        <source>Der Name enthält Zeichen, die in einer MIDI-Datei nicht gespeichert werden können.</source>
        <translation>The name contains characters that cannot be stored in a MIDI file.</translation>
    </message>
    <message>
        <source>Bitte geben Sie den Track-Header ein</source>
        <translation>Please enter the track header</translation>
    </message>
    <message>
        <source>Track Header</source>
        <translation>Track Header</translation>
    </message>
    <message>
        <source>Sind Sie sicher, dass Sie diesen Track löschen möchten?</source>
        <translation>Are you sure you want to delete this track?</translation>
    </message>
    <message>
        <source>Track löschen?</source>
        <translation>Delete Track?</translation>
    </message>
    <message>
        <source>Sie können den letzten Track einer Datei nicht löschen.</source>
        <translation>You cannot delete the last track of a file.</translation>
    </message>
    <message>
        <source>löscht Track</source>
        <translation>deletes the track</translation>
    </message>
    <message>
        <source>Eventliste füllen</source>
        <translation>Filling event list</translation>
    </message>
    <message>
        <source>Achtung!</source>
        <translation>Attention!</translation>
    </message>
    <message>
        <source>(X) Endlosschleife</source>
        <translation>(X) Endless loop</translation>
    </message>
    <message>
        <source>Es ist kein Bereich gewählt. Bitte ziehen Sie im Lineal über den Noten einen Bereich auf oder markieren Sie die Noten, die wiederholt werden sollen.</source>
        <translation>No range is selected. Please drag a range in the ruler above the notes or select the notes to repeat.</translation>
    </message>
    <message>
        <source>Vorzählen</source>
        <translation>Count-in</translation>
    </message>
    <message>
        <source>Aufnehmen</source>
        <translation>Record</translation>
    </message>
    <message>
        <source>spielt die Datei ab und nimmt vom MIDI-Eingang in einen neuen Track auf</source>
        <translation>plays the file and records from the MIDI input into a new track</translation>
    </message>
    <message>
        <source>Metronom</source>
        <translation>Metronome</translation>
    </message>
    <message>
        <source>klickt beim Abspielen jeden Schlag (den ersten des Takts betont) und zählt beim Aufnehmen einen Takt vor</source>
        <translation>clicks every beat while playing (the first of the bar accented) and counts in one bar before recording</translation>
    </message>
    <message>
        <source>Mitlaufen</source>
        <translation>Follow</translation>
    </message>
    <message>
        <source>die Ansichten folgen beim Abspielen der Abspiellinie Seite für Seite</source>
        <translation>the views follow the play line page by page while playing</translation>
    </message>
    <message>
        <source>Trackinformationen erstellen</source>
        <translation>Gathering track information</translation>
    </message>
</context>
<context>
    <name>FilterForm</name>
    <message>
        <source>Wert 1</source>
        <translation>Value 1</translation>
    </message>
    <message>
        <source>Wert 2</source>
        <translation>Value 2</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filter</translation>
    </message>
    <message>
        <source>Datei</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Track</source>
        <translation>Track</translation>
    </message>
    <message>
        <source>Eventtyp</source>
        <translation>Event type</translation>
    </message>
    <message>
        <source>Startzeit</source>
        <translation>Start time</translation>
    </message>
    <message>
        <source>Notenwert</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>Lautstärke</source>
        <translation>Velocity</translation>
    </message>
    <message>
        <source>Länge</source>
        <translation>Length</translation>
    </message>
    <message>
        <source>Kanal</source>
        <translation>Channel</translation>
    </message>
    <message>
        <source>Filter bei jeder Filtereinstellungsänderung automatisch erstellen</source>
        <translation>Filter automatically whenever a filter setting changes</translation>
    </message>
    <message>
        <source>Filtern</source>
        <translation>Filter</translation>
    </message>
    <message>
        <source>Filter löschen</source>
        <translation>Clear Filter</translation>
    </message>
    <message>
        <source>Was soll mit den markierten Events passieren?</source>
        <translation>What should happen to the selected events?</translation>
    </message>
    <message>
        <source>Werte von Eigenschaften verändern</source>
        <translation>Change property values</translation>
    </message>
    <message>
        <source>Anwenden</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>Invertieren</source>
        <translation>Invert</translation>
    </message>
    <message>
        <source>Eigenschaft</source>
        <translation>Property</translation>
    </message>
    <message>
        <source>Eventtyp ändern nach...</source>
        <translation>Change event type to...</translation>
    </message>
    <message>
        <source>Umwandeln</source>
        <translation>Convert</translation>
    </message>
    <message>
        <source>Markierte Events löschen</source>
        <translation>Delete selected events</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Neuen Track mit markierten Events erstellen</source>
        <translation>Create a new track from the selected events</translation>
    </message>
    <message>
        <source>Erstellen</source>
        <translation>Create</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Filter wird erstellt:</source>
        <translation>Filtering:</translation>
    </message>
</context>
<context>
    <name>ImportForm</name>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>-&gt;</source>
        <translation>-&gt;</translation>
    </message>
    <message>
        <source>Alle -&gt;</source>
        <translation>All -&gt;</translation>
    </message>
    <message>
        <source>&lt;-</source>
        <translation>&lt;-</translation>
    </message>
    <message>
        <source>&lt;- Alle</source>
        <translation>&lt;- All</translation>
    </message>
    <message>
        <source>Track importieren</source>
        <translation>Import Track</translation>
    </message>
    <message>
        <source>Alle Tracks importieren</source>
        <translation>Import All Tracks</translation>
    </message>
    <message>
        <source>Track herausnehmen</source>
        <translation>Take Out Track</translation>
    </message>
</context>
<context>
    <name>KanalSynchronisationForm</name>
    <message>
        <source>Vergrößern</source>
        <translation>Zoom In</translation>
    </message>
    <message>
        <source>Verkleinern</source>
        <translation>Zoom Out</translation>
    </message>
    <message>
        <source>Startzeit:</source>
        <translation>Start time:</translation>
    </message>
    <message>
        <source>Tracksynchronisation</source>
        <translation>Track Synchronization</translation>
    </message>
</context>
<context>
    <name>KorrekturForm</name>
    <message>
        <source>Anwenden auf</source>
        <translation>Apply to</translation>
    </message>
    <message>
        <source>Notenlängen</source>
        <translation>Note lengths</translation>
    </message>
    <message>
        <source>Startzeiten</source>
        <translation>Start times</translation>
    </message>
    <message>
        <source>Runden auf:</source>
        <translation>Round to:</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>LeadInOutForm</name>
    <message>
        <source>LeadIn &amp; -Out</source>
        <translation>Lead-In &amp; Fade-Out</translation>
    </message>
    <message>
        <source>Auf ganze Datei anwenden</source>
        <translation>Apply to the whole file</translation>
    </message>
    <message>
        <source>LeadIn- oder FadeOut</source>
        <translation>Lead-in or fade-out</translation>
    </message>
    <message>
        <source>LeadIn</source>
        <translation>Lead-in</translation>
    </message>
    <message>
        <source>FadeOut</source>
        <translation>Fade-out</translation>
    </message>
    <message>
        <source>Effektgrad</source>
        <translation>Strength</translation>
    </message>
    <message>
        <source>Anweden auf...</source>
        <translation>Apply to...</translation>
    </message>
    <message>
        <source>erste Ticks</source>
        <translation>first ticks</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Individuell...</source>
        <translation>Custom...</translation>
    </message>
    <message>
        <source>stark</source>
        <translation>strong</translation>
    </message>
    <message>
        <source>mittel</source>
        <translation>medium</translation>
    </message>
    <message>
        <source>schwach</source>
        <translation>weak</translation>
    </message>
</context>
<context>
    <name>MainForm</name>
    <message>
        <source>(keine Aufgaben)</source>
        <translation>(no tasks)</translation>
    </message>
    <message>
        <source>Hilfemeldungen ausschalten</source>
        <translation>Turn help messages off</translation>
    </message>
    <message>
        <source>&amp;Datei</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>Neu</source>
        <translation>New</translation>
    </message>
    <message>
        <source>Öffnen</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Speichern</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Speichern unter...</source>
        <translation>Save As...</translation>
    </message>
    <message>
        <source>Kanäle importieren</source>
        <translation>Import Channels</translation>
    </message>
    <message>
        <source>Kanäle exportieren</source>
        <translation>Export Channels</translation>
    </message>
    <message>
        <source>Preset erstellen</source>
        <translation>Create Preset</translation>
    </message>
    <message>
        <source>Als Audiodatei exportieren...</source>
        <translation>Export as Audio File...</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Beenden</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>&amp;Bearbeiten</source>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <source>Rückgängig</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>Wiederholen</source>
        <translation>Redo</translation>
    </message>
    <message>
        <source>Ausschneiden</source>
        <translation>Cut</translation>
    </message>
    <message>
        <source>Kopieren</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>Einfügen</source>
        <translation>Paste</translation>
    </message>
    <message>
        <source>Alle markieren</source>
        <translation>Select All</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filter</translation>
    </message>
    <message>
        <source>Dateieigenschaften</source>
        <translation>File Properties</translation>
    </message>
    <message>
        <source>Autoausrichten</source>
        <translation>Auto Align</translation>
    </message>
    <message>
        <source>Transponieren...</source>
        <translation>Transpose...</translation>
    </message>
    <message>
        <source>&amp;Einfügen</source>
        <translation>&amp;Insert</translation>
    </message>
    <message>
        <source>Effekte</source>
        <translation>Effects</translation>
    </message>
    <message>
        <source>Beat/Preset/Rhythmus</source>
        <translation>Beat/Preset/Rhythm</translation>
    </message>
    <message>
        <source>Echo</source>
        <translation>Echo</translation>
    </message>
    <message>
        <source>LeadIn &amp;&amp; FadeOut</source>
        <translation>Lead-In &amp;&amp; Fade-Out</translation>
    </message>
    <message>
        <source>&amp;Track</source>
        <translation>&amp;Track</translation>
    </message>
    <message>
        <source>Track ausschneiden</source>
        <translation>Cut Track</translation>
    </message>
    <message>
        <source>Track kopieren</source>
        <translation>Copy Track</translation>
    </message>
    <message>
        <source>Track einfügen</source>
        <translation>Paste Track</translation>
    </message>
    <message>
        <source>Track splitten</source>
        <translation>Split Track</translation>
    </message>
    <message>
        <source>Tracks zusammenfassen</source>
        <translation>Merge Tracks</translation>
    </message>
    <message>
        <source>Tracksynchronisation</source>
        <translation>Track Synchronization</translation>
    </message>
    <message>
        <source>&amp;Ansicht</source>
        <translation>&amp;View</translation>
    </message>
    <message>
        <source>Klavier</source>
        <translation>Piano</translation>
    </message>
    <message>
        <source>Geöffnete Dateien</source>
        <translation>Open Files</translation>
    </message>
    <message>
        <source>Instrumente</source>
        <translation>Instruments</translation>
    </message>
    <message>
        <source>Noten</source>
        <translation>Notes</translation>
    </message>
    <message>
        <source>Aktive Fenster</source>
        <translation>Active Windows</translation>
    </message>
    <message>
        <source>Track Ausschneiden</source>
        <translation>Cut Track</translation>
    </message>
    <message>
        <source>Track Kopieren</source>
        <translation>Copy Track</translation>
    </message>
    <message>
        <source>Track Einfügen</source>
        <translation>Paste Track</translation>
    </message>
    <message>
        <source>&amp;Extras</source>
        <translation>E&amp;xtras</translation>
    </message>
    <message>
        <source>Passwortschutz</source>
        <translation>Password Protection</translation>
    </message>
    <message>
        <source>Benutzereinstellungen</source>
        <translation>User Settings</translation>
    </message>
    <message>
        <source>MIDI-Anschlüsse...</source>
        <translation>MIDI Ports...</translation>
    </message>
    <message>
        <source>&amp;?</source>
        <translation>&amp;?</translation>
    </message>
    <message>
        <source>Hilfemeldungen</source>
        <translation>Help Messages</translation>
    </message>
    <message>
        <source>About</source>
        <translation>About</translation>
    </message>
    <message>
        <source>Startdialog</source>
        <translation>Welcome Window</translation>
    </message>
    <message>
        <source>Support und Bugfix-Center</source>
        <translation>Support and Bug Fix Center</translation>
    </message>
    <message>
        <source>Rückgängig: %1</source>
        <translation>Undo: %1</translation>
    </message>
    <message>
        <source>Wiederholen: %1</source>
        <translation>Redo: %1</translation>
    </message>
    <message>
        <source> (ausgeblendet)</source>
        <translation> (hidden)</translation>
    </message>
    <message>
        <source>(keine Fenster)</source>
        <translation>(no windows)</translation>
    </message>
    <message>
        <source>Das Fenster &quot;%1&quot; ist in dieser Version noch nicht verfügbar.</source>
        <translation>The window &quot;%1&quot; is not available in this version yet.</translation>
    </message>
</context>
<context>
    <name>MidiPortsForm</name>
    <message>
        <source>MIDI-Anschlüsse</source>
        <translation>MIDI Ports</translation>
    </message>
    <message>
        <source>Ausgang (Abspielen, Anhören, Klavier):</source>
        <translation>Output (playback, preview, piano):</translation>
    </message>
    <message>
        <source>Eingang (Aufnehmen, Noteneingabe im Noteneditor):</source>
        <translation>Input (recording, note entry in the note editor):</translation>
    </message>
    <message>
        <source>Aktualisieren</source>
        <translation>Refresh</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Es wurden keine MIDI-Anschlüsse gefunden: Weder der ALSA-Sequencer noch ein JACK-Server stellt welche bereit. Klangora spielt über den eingebauten Synthesizer.</source>
        <translation>No MIDI ports were found: neither the ALSA sequencer nor a JACK server offers any. Klangora plays through its built-in synthesizer.</translation>
    </message>
    <message>
        <source>Der MIDI-Eingang „%1“ ist nicht vorhanden.</source>
        <translation>The MIDI input “%1” is not present.</translation>
    </message>
</context>
<context>
    <name>NoteDetails</name>
    <message>
        <source>Notendetails</source>
        <translation>Note Details</translation>
    </message>
    <message>
        <source>Startzeit</source>
        <translation>Start time</translation>
    </message>
    <message>
        <source>Länge</source>
        <translation>Length</translation>
    </message>
    <message>
        <source>Lautstärke</source>
        <translation>Velocity</translation>
    </message>
    <message>
        <source>Lautstärke ändern</source>
        <translation>Change velocity</translation>
    </message>
    <message>
        <source>Notenwert</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>Oktave</source>
        <translation>Octave</translation>
    </message>
    <message>
        <source>Kanal</source>
        <translation>Channel</translation>
    </message>
    <message>
        <source>Noten einfügen</source>
        <translation>Insert Notes</translation>
    </message>
    <message>
        <source>Die Startzeit ist zu groß. Erlaubt sind 0 bis 268435455 Ticks.</source>
        <translation>The start time is too large. Allowed are 0 to 268435455 ticks.</translation>
    </message>
    <message>
        <source>Die Länge ist zu groß. Erlaubt sind 0 bis 268435455 Ticks.</source>
        <translation>The length is too large. Allowed are 0 to 268435455 ticks.</translation>
    </message>
    <message>
        <source>Die Lautstärke muss zwischen 1 und 127 liegen.</source>
        <translation>The velocity must be between 1 and 127.</translation>
    </message>
    <message>
        <source>Ändert die Lautstärke der markierten Noten: +10, -10, *0.8 oder 80%, mit Enter</source>
        <translation>Changes the velocity of the selected notes: +10, -10, *0.8 or 80%, with Enter</translation>
    </message>
</context>
<context>
    <name>NoteLane</name>
    <message>
        <source>Anschlagstärke</source>
        <translation>Velocity</translation>
    </message>
    <message>
        <source>Lautstärke (CC 7)</source>
        <translation>Volume (CC 7)</translation>
    </message>
    <message>
        <source>Panorama (CC 10)</source>
        <translation>Pan (CC 10)</translation>
    </message>
    <message>
        <source>Modulation (CC 1)</source>
        <translation>Modulation (CC 1)</translation>
    </message>
    <message>
        <source>Sustain (CC 64)</source>
        <translation>Sustain (CC 64)</translation>
    </message>
    <message>
        <source>Expression (CC 11)</source>
        <translation>Expression (CC 11)</translation>
    </message>
    <message>
        <source>PitchWheel (Drehrad)</source>
        <translation>Pitch Wheel (pitch bend)</translation>
    </message>
    <message>
        <source>Controller...</source>
        <translation>Controller...</translation>
    </message>
    <message>
        <source>Was die Leiste unter den Noten zeigt und beim Zeichnen setzt</source>
        <translation>What the lane below the notes shows and sets when you draw</translation>
    </message>
    <message>
        <source>Nummer des Controllers (0 bis 127):</source>
        <translation>Controller number (0 to 127):</translation>
    </message>
    <message>
        <source>Controller</source>
        <translation>Controller</translation>
    </message>
    <message>
        <source>Bitte geben Sie eine Controllernummer von 0 bis 127 ein.</source>
        <translation>Please enter a controller number from 0 to 127.</translation>
    </message>
    <message>
        <source>Controller %1</source>
        <translation>Controller %1</translation>
    </message>
</context>
<context>
    <name>NotenObj</name>
    <message>
        <source>Ausschneiden</source>
        <translation>Cut</translation>
    </message>
    <message>
        <source>Kopieren</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>Einfügen</source>
        <translation>Paste</translation>
    </message>
    <message>
        <source>Alle markieren</source>
        <translation>Select All</translation>
    </message>
    <message>
        <source>Quantisieren	Q</source>
        <translation>Quantize	Q</translation>
    </message>
    <message>
        <source>Notenobjekt initialisieren...</source>
        <translation>Initializing note editor...</translation>
    </message>
    <message>
        <source>Noten zeichnen: %1</source>
        <translation>Drawing notes: %1</translation>
    </message>
    <message>
        <source>Raster zeichnen</source>
        <translation>Drawing grid</translation>
    </message>
    <message>
        <source>Raster zeichnen %1%</source>
        <translation>Drawing grid %1%</translation>
    </message>
    <message>
        <source>Takt %1 (%2)</source>
        <translation>Bar %1 (%2)</translation>
    </message>
    <message>
        <source>Raster</source>
        <translation>Grid</translation>
    </message>
    <message>
        <source>Woran Klicks, getippte und gezogene Noten einrasten (Umschalt: frei)</source>
        <translation>What clicks, typed and dragged notes snap to (Shift: free)</translation>
    </message>
    <message>
        <source>Zeilen</source>
        <translation>Rows</translation>
    </message>
    <message>
        <source>Höhere Zeilen: weniger Oktaven im Blick (Strg+Umschalt+Mausrad)</source>
        <translation>Taller rows: fewer octaves in view (Ctrl+Shift+mouse wheel)</translation>
    </message>
    <message>
        <source>Niedrigere Zeilen: bis zu zehn Oktaven im Blick (Strg+Umschalt+Mausrad)</source>
        <translation>Shorter rows: up to ten octaves in view (Ctrl+Shift+mouse wheel)</translation>
    </message>
    <message>
        <source>Anzeige</source>
        <translation>Display</translation>
    </message>
    <message>
        <source>Andere Tracks</source>
        <translation>Other tracks</translation>
    </message>
    <message>
        <source>Zeigt die Noten der anderen Tracks blass hinter denen dieses Tracks</source>
        <translation>Shows the notes of the other tracks faintly behind those of this track</translation>
    </message>
    <message>
        <source>Leiste zeigen</source>
        <translation>Show lane</translation>
    </message>
    <message>
        <source>Die Leiste unter den Noten: Anschlagstärke, Controller oder PitchWheel</source>
        <translation>The lane below the notes: velocity, controller or pitch wheel</translation>
    </message>
</context>
<context>
    <name>OpenedFilesWindow</name>
    <message>
        <source>Sie können den letzten Track einer Datei nicht löschen.</source>
        <translation>You cannot delete the last track of a file.</translation>
    </message>
    <message>
        <source>Sie können den letzten Track einer Datei nicht verschieben. Eine Datei braucht mindestens einen Track.</source>
        <translation>You cannot move the last track of a file. A file needs at least one track.</translation>
    </message>
    <message>
        <source>geöffnete Dateien...</source>
        <translation>Open files...</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Anzeigen</source>
        <translation>Show</translation>
    </message>
    <message>
        <source>Verstecken</source>
        <translation>Hide</translation>
    </message>
    <message>
        <source>Track löschen</source>
        <translation>Delete Track</translation>
    </message>
    <message>
        <source>Trackinformationen</source>
        <translation>Track Information</translation>
    </message>
    <message>
        <source>markierten Track nach oben verschieben</source>
        <translation>move the selected track up</translation>
    </message>
    <message>
        <source>markierten Track nach unten verschieben</source>
        <translation>move the selected track down</translation>
    </message>
    <message>
        <source>Track Ausschneiden</source>
        <translation>Cut Track</translation>
    </message>
    <message>
        <source>Track Kopieren</source>
        <translation>Copy Track</translation>
    </message>
    <message>
        <source>Track Einfügen</source>
        <translation>Paste Track</translation>
    </message>
    <message>
        <source>Kanäle importieren</source>
        <translation>Import Channels</translation>
    </message>
    <message>
        <source>Das Fenster &quot;Kanäle importieren&quot; ist in dieser Version noch nicht verfügbar.</source>
        <translation>The window &quot;Import Channels&quot; is not available in this version yet.</translation>
    </message>
    <message>
        <source>Trackinfo</source>
        <translation>Track Info</translation>
    </message>
    <message>
        <source>Track verschieben</source>
        <translation>Move Track</translation>
    </message>
</context>
<context>
    <name>PasswortschutzForm</name>
    <message>
        <source>Mididateien mit Passwörtern schützen</source>
        <translation>Protect MIDI files with passwords</translation>
    </message>
    <message>
        <source>Passwort:</source>
        <translation>Password:</translation>
    </message>
    <message>
        <source>Passwort wiederholen:</source>
        <translation>Repeat password:</translation>
    </message>
    <message>
        <source>Achtung! Sollten Sie eine Midi-Datei mit einem Passwort versehen, so wird sie für alle anderen Musikprogramme sowie musikabspielenden Programme unlesbar. Der Passwortschutz kann dann nur durch dieses Programm wieder entfernt werden.</source>
        <translation>Attention! If you give a MIDI file a password, no other music program or player can read it any more. Only this program can remove the password protection again.</translation>
    </message>
    <message>
        <source>Passwortschutz deaktivieren</source>
        <translation>Turn password protection off</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Passwortschutz entfernen</source>
        <translation>Remove Password Protection</translation>
    </message>
    <message>
        <source>Passwortschutz setzen</source>
        <translation>Set Password Protection</translation>
    </message>
</context>
<context>
    <name>PlayForm</name>
    <message>
        <source>Abspielen</source>
        <translation>Play</translation>
    </message>
    <message>
        <source>Abspielen vorbereiten</source>
        <translation>Preparing playback</translation>
    </message>
</context>
<context>
    <name>PresetKonvertierenForm</name>
    <message>
        <source>Presetkonvertierung</source>
        <translation>Preset Conversion</translation>
    </message>
    <message>
        <source>Konvertieren</source>
        <translation>Convert</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Datei:</source>
        <translation>File:</translation>
    </message>
    <message>
        <source>Rhythmusname:</source>
        <translation>Rhythm name:</translation>
    </message>
</context>
<context>
    <name>PropertyForm</name>
    <message>
        <source>Dateieigenschaften</source>
        <translation>File Properties</translation>
    </message>
    <message>
        <source>Auflösung (Ticks per Viertelnote):</source>
        <translation>Resolution (ticks per quarter note):</translation>
    </message>
    <message>
        <source>Achtung! Veränderung der Auflösung kann in Einzelfällen zur Unabspielbarkeit der Datei führen!</source>
        <translation>Attention! Changing the resolution can in some cases make the file unplayable!</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Hinzufügen</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Ersetzen</source>
        <translation>Replace</translation>
    </message>
    <message>
        <source>Zeit:</source>
        <translation>Time:</translation>
    </message>
    <message>
        <source>Major bzw. Minor</source>
        <translation>Major or minor</translation>
    </message>
    <message>
        <source>Tempo:</source>
        <translation>Tempo:</translation>
    </message>
    <message>
        <source>Track:</source>
        <translation>Track:</translation>
    </message>
    <message>
        <source>Header</source>
        <translation>Header</translation>
    </message>
    <message>
        <source>Typ</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Text:</source>
        <translation>Text:</translation>
    </message>
    <message>
        <source>Hörprobe</source>
        <translation>Preview</translation>
    </message>
    <message>
        <source>Instrument:</source>
        <translation>Instrument:</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Auflösung ändern</source>
        <translation>Change Resolution</translation>
    </message>
    <message>
        <source>-&gt;Zeit: </source>
        <translation>-&gt;Time: </translation>
    </message>
    <message>
        <source> -&gt;Beschreibung: </source>
        <translation> -&gt;Description: </translation>
    </message>
    <message>
        <source>Tempo: -&gt;Zeit: </source>
        <translation>Tempo: -&gt;Time: </translation>
    </message>
    <message>
        <source> -&gt;Wert: </source>
        <translation> -&gt;Value: </translation>
    </message>
    <message>
        <source> -&gt;Typ: </source>
        <translation> -&gt;Type: </translation>
    </message>
    <message>
        <source> -&gt;Text: </source>
        <translation> -&gt;Text: </translation>
    </message>
    <message>
        <source>Instrument: -&gt;Zeit: </source>
        <translation>Instrument: -&gt;Time: </translation>
    </message>
    <message>
        <source> -&gt;Instrument: </source>
        <translation> -&gt;Instrument: </translation>
    </message>
    <message>
        <source>Tonart hinzufügen</source>
        <translation>Add Key</translation>
    </message>
    <message>
        <source>Tonart ersetzen</source>
        <translation>Replace Key</translation>
    </message>
    <message>
        <source>Tonart löschen</source>
        <translation>Delete Key</translation>
    </message>
    <message>
        <source>Tempo hinzufügen</source>
        <translation>Add Tempo</translation>
    </message>
    <message>
        <source>Tempo ersetzen</source>
        <translation>Replace Tempo</translation>
    </message>
    <message>
        <source>Tempo löschen</source>
        <translation>Delete Tempo</translation>
    </message>
    <message>
        <source>Track umbenennen</source>
        <translation>Rename Track</translation>
    </message>
    <message>
        <source>Text hinzufügen</source>
        <translation>Add Text</translation>
    </message>
    <message>
        <source>Text ersetzen</source>
        <translation>Replace Text</translation>
    </message>
    <message>
        <source>Text löschen</source>
        <translation>Delete Text</translation>
    </message>
    <message>
        <source>Instrument hinzufügen</source>
        <translation>Add Instrument</translation>
    </message>
    <message>
        <source>Instrument ersetzen</source>
        <translation>Replace Instrument</translation>
    </message>
    <message>
        <source>Instrument löschen</source>
        <translation>Delete Instrument</translation>
    </message>
    <message>
        <source>Tonart</source>
        <translation>Key</translation>
    </message>
    <message>
        <source>Tempo</source>
        <translation>Tempo</translation>
    </message>
    <message>
        <source>Tracks</source>
        <translation>Tracks</translation>
    </message>
    <message>
        <source>Instrumente</source>
        <translation>Instruments</translation>
    </message>
    <message>
        <source>Suchen</source>
        <translation>Searching</translation>
    </message>
</context>
<context>
    <name>RecoveryForm</name>
    <message>
        <source>Wiederherstellen</source>
        <translation>Restore</translation>
    </message>
    <message>
        <source>Klangora wurde zuletzt nicht ordnungsgemäß beendet. Von diesen Songs gibt es ungespeicherte Änderungen, die sich wiederherstellen lassen. Wiederhergestellte Songs öffnen sich unter ihrem bisherigen Namen und sind noch nicht gespeichert.</source>
        <translation>Klangora did not end properly last time. These songs have unsaved changes that can be restored. Restored songs open under their previous names and are not saved yet.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Ursprünglicher Pfad</source>
        <translation>Original path</translation>
    </message>
    <message>
        <source>Kopie vom</source>
        <translation>Copy of</translation>
    </message>
    <message>
        <source>Zustand</source>
        <translation>State</translation>
    </message>
    <message>
        <source>vollständig</source>
        <translation>complete</translation>
    </message>
    <message>
        <source>, passwortgeschützt</source>
        <translation>, password protected</translation>
    </message>
    <message>
        <source>(neu, noch nicht gespeichert)</source>
        <translation>(new, not saved yet)</translation>
    </message>
    <message>
        <source>Später</source>
        <translation>Later</translation>
    </message>
    <message>
        <source>Verwerfen</source>
        <translation>Discard</translation>
    </message>
    <message>
        <source>Alle aufgeführten Songs öffnen</source>
        <translation>Open all songs listed</translation>
    </message>
    <message>
        <source>Die Kopien behalten und beim nächsten Start wieder fragen</source>
        <translation>Keep the copies and ask again at the next start</translation>
    </message>
    <message>
        <source>Die Kopien löschen; die ungespeicherten Änderungen gehen verloren</source>
        <translation>Delete the copies; the unsaved changes are lost</translation>
    </message>
    <message>
        <source>Der Song &apos;%1&apos; konnte nicht wiederhergestellt werden.</source>
        <translation>The song &apos;%1&apos; could not be restored.</translation>
    </message>
    <message>
        <source>Die Wiederherstellungskopie &quot;%1&quot; bleibt erhalten und wird beim nächsten Start wieder angeboten.</source>
        <translation>The recovery copy &quot;%1&quot; is kept and offered again at the next start.</translation>
    </message>
    <message>
        <source>Die Wiederherstellungskopie von &apos;%1&apos; ist nicht vollständig.</source>
        <translation>The recovery copy of &apos;%1&apos; is not complete.</translation>
    </message>
</context>
<context>
    <name>SplitForm</name>
    <message>
        <source>Ursprünglichen Track löschen</source>
        <translation>Delete the original track</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>SupportForm</name>
    <message>
        <source>Support und Bugfix-Center</source>
        <translation>Support and Bug Fix Center</translation>
    </message>
    <message>
        <source>Brauchen Sie Hilfe oder haben Sie einen Bug gefunden?</source>
        <translation>Do you need help or have you found a bug?</translation>
    </message>
    <message>
        <source>Setzen Sie sich mit uns in Verbindung und wir garantieren Ihnen eine Antwort binnen von 24h!</source>
        <translation>Get in touch with us and we guarantee you an answer within 24 hours!</translation>
    </message>
    <message>
        <source>Um uns zu kontaktieren, </source>
        <translation>To contact us, </translation>
    </message>
    <message>
        <source>Es öffnet sich Ihr Standard-Mailprogramm mit einer neuen Nachricht an </source>
        <translation>Your standard mail program opens with a new message to </translation>
    </message>
    <message>
        <source>.</source>
        <translation>.</translation>
    </message>
    <message>
        <source>Möchten Sie nicht auf unsere Antwort warten müssen, dann versuchen Sie, mit Hilfe der Hilfemeldungen unter ?-&gt;Hilfemeldungen eine Antwort zu finden. Sollte das nicht helfen, stöbern Sie in der Dokumentation. Um diese zu lesen,</source>
        <translation>If you would rather not wait for our answer, try to find one with the help messages under ?-&gt;Help Messages. If that does not help, browse the documentation (in German). To read it,</translation>
    </message>
    <message>
        <source>Fenster schließen</source>
        <translation>Close Window</translation>
    </message>
    <message>
        <source>Klangora: Support/Bugfix-Meldung</source>
        <translation>Klangora: support/bug report</translation>
    </message>
    <message>
        <source>Die Dokumentation (Dokumentation.pdf) wurde im Programmverzeichnis </source>
        <translation>The documentation (Dokumentation.pdf) was not found in the program directory </translation>
    </message>
    <message>
        <source> nicht gefunden. Bitte installieren Sie das Programm neu.</source>
        <translation>. Please install the program again.</translation>
    </message>
    <message>
        <source>klicken Sie hier</source>
        <translation>click here</translation>
    </message>
</context>
<context>
    <name>ToolText</name>
    <message>
        <source>Quelle angeben</source>
        <translation>Select source</translation>
    </message>
    <message>
        <source>Mit dem Assistenten sind Sie in der Lage, einen Beat in Ihr Musikstück einzufügen. Bitte folgen Sie den unten aufgeführten Anweisungen.</source>
        <translation>With this wizard you can insert a beat into your piece of music. Please follow the instructions below.</translation>
    </message>
    <message>
        <source>Für welche Datei soll ein Beat erstellt werden?</source>
        <translation>For which file should a beat be created?</translation>
    </message>
    <message>
        <source>Bitte wählen Sie eine der geöffneten Dateien aus. In diese Datei wird der Beat als neuer Track eingefügt. Klicken Sie anschließend auf „Weiter &gt;“, um fortzufahren, oder auf „Abbrechen“, um den Assistenten zu beenden.</source>
        <translation>Please choose one of the open files. The beat is inserted into this file as a new track. Then click “Next &gt;” to continue, or “Cancel” to end the wizard.</translation>
    </message>
    <message>
        <source>Interval, Start- und Endpunkt des Beats festlegen</source>
        <translation>Set the beat&apos;s interval, start and end</translation>
    </message>
    <message>
        <source>Geben Sie an, bei welchem Tick der erste und der letzte Beat liegen sollen. Mit „Angleichen an“ übernehmen Sie Anfang und Ende eines Tracks: Klangora sucht die erste und die letzte Note des gewählten Tracks und trägt ihre Zeiten in die beiden Felder ein. Das Interval ist der Abstand zwischen zwei Beats in Ticks. Soll der Beat ohne Pause immer wieder von vorn beginnen, wählen Sie „Beat fortlaufend wiederholen“.</source>
        <translation>Enter the ticks of the first and the last beat. With “Match to” you take over the start and end of a track: Klangora finds the first and the last note of the chosen track and enters their times in the two fields. The interval is the distance between two beats in ticks. If the beat should start again and again without a pause, choose “Repeat beat continuously”.</translation>
    </message>
    <message>
        <source>Instrument aussuchen</source>
        <translation>Choose an instrument</translation>
    </message>
    <message>
        <source>Wählen Sie das Instrument, mit dem der Beat gespielt werden soll; mit „Hörprobe“ hören Sie eine Oktave, gespielt von diesem Instrument. Statt die Noten selbst zu zeichnen, können Sie auch einen Preset wählen und ihn mit „Hörprobe“ anhören; ein Preset behält seine eigenen Kanäle. Unter „Header“ können Sie dem neuen Track einen Namen geben.</source>
        <translation>Choose the instrument that plays the beat; “Preview” plays an octave on this instrument. Instead of drawing the notes yourself you can also choose a preset and listen to it with “Preview”; a preset keeps its own channels. Under “Header” you can give the new track a name.</translation>
    </message>
    <message>
        <source>Noten erstellen</source>
        <translation>Create notes</translation>
    </message>
    <message>
        <source>Zeichnen Sie nun die Noten des Beats in das Notenfeld (Schlagzeugnoten auf Kanal 10). Der Beat beginnt mit der frühesten Note. Klicken Sie anschließend auf „Fertig stellen“, um den Beat zu erstellen.</source>
        <translation>Now draw the beat&apos;s notes in the note field (drum notes on channel 10). The beat starts with the earliest note. Then click “Finish” to create the beat.</translation>
    </message>
    <message>
        <source>Beat</source>
        <translation>Beat</translation>
    </message>
    <message>
        <source>Dieser Assistent hilft Ihnen beim Erstellen eines Echos von einem Track. Bitte folgen Sie den unten aufgeführten Anweisungen.</source>
        <translation>This wizard helps you create an echo of a track. Please follow the instructions below.</translation>
    </message>
    <message>
        <source>Track angeben</source>
        <translation>Choose the track</translation>
    </message>
    <message>
        <source>Wählen Sie die Datei aus, in der sich der Track befindet, von dem Sie ein Echo erstellen möchten. Anschließend wählen Sie im zweiten Kombinationsfeld den gewünschten Track aus.</source>
        <translation>Choose the file that holds the track you want an echo of. Then choose the track in the second box.</translation>
    </message>
    <message>
        <source>Echo - Einstellungen</source>
        <translation>Echo settings</translation>
    </message>
    <message>
        <source>Bitte geben Sie die Verzögerung des Echos gegenüber dem Quelltrack an. Die Verzögerung gibt an, wieviele Ticks nach dem Ertönen des Tons auf dem Quelltrack das Echo desselben Tons einsetzt. Geben Sie ebenfalls das Instrument an, mit dem das Echo gespielt werden soll, sowie die Lautstärke prozentual zur Lautstärke der Originaltöne.</source>
        <translation>Please enter the echo&apos;s delay against the source track: how many ticks after a note sounds on the source track its echo begins. Also choose the instrument that plays the echo and its velocity as a percentage of the original notes&apos; velocity.</translation>
    </message>
    <message>
        <source>Echo-Erstellung abschließen</source>
        <translation>Finish the echo</translation>
    </message>
    <message>
        <source>Der Assistent wird nun einen Echo-Track mit den von Ihnen gemachten Einstellungen erstellen. Wenn Sie möchten, können Sie diesem Track eine  Bezeichnung (Header) vergeben. Um die Echo-Erstellung abzuschließen, klicken Sie auf &quot;Fertig stellen&quot;.</source>
        <translation>The wizard will now create an echo track with your settings. If you like, you can give this track a name (header). To finish the echo, click &quot;Finish&quot;.</translation>
    </message>
    <message>
        <source>Echo</source>
        <translation>Echo</translation>
    </message>
    <message>
        <source>Willkommen beim Effekte-Assistent! Mit Hilfe dieses Assistenten sind Sie in der Lage mit Hilfe eines Graphen bestimmten Eigenschaften die Werte des Graphen zuzuordnen. Bitte folgen Sie den unten aufgeführten Anweisungen.</source>
        <translation>Welcome to the effects wizard! With this wizard you draw a graph whose values are given to chosen properties. Please follow the instructions below.</translation>
    </message>
    <message>
        <source>Bitte wählen Sie den Datei aus, auf die Sie einen Effekt anwenden möchten. Wählen Sie dann, auf was Sie den Graphen, den Sie im nächsten Dialog zeichnen werden, anwenden möchten. Bei einigen Anwendungsbereichen können Sie bestimmen, ob diese auf alle Tracks angewendet werden sollen, oder nur auf den von Ihnen selektierten.</source>
        <translation>Please choose the file you want to apply an effect to. Then choose what the graph you draw in the next step applies to. For some of them you can decide whether the effect applies to all tracks or only to the selected one.</translation>
    </message>
    <message>
        <source>Bitte zeichnen Sie mit Hilfe der Maus oder mit den Pfeiltasten, oder mit dem Ziffernblock (bei ausgeschlatetem NumLock) einen Graphen in schwarzer Farbe. Bitte beachten Sie, dass wenn mehrere Werte auf derselben X-Koordinate liegen, nur der oberste beachtet wird. Um Ihre Zeichnung zu korrigieren, können Sie sich der weißen Farbe bedienen, oder den Graphen löschen und das Zeichnen von vorne beginnen. Klicken Sie hierzu auf &quot;Bildinhalt löschen&quot;. Um den Vorgang abzuschließen, klicken sie auf &quot;Fertig stellen&quot;.</source>
        <translation>Please draw a graph in black with the mouse, the arrow keys or the numeric keypad (with NumLock off). Where several values lie on the same X coordinate, only the top one counts. To correct your drawing, use the white colour, or clear the graph and start again: click &quot;Clear picture&quot;. To finish, click &quot;Finish&quot;.</translation>
    </message>
    <message>
        <source>Quelle und Anwendungsbereich wählen</source>
        <translation>Choose the source and what to apply to</translation>
    </message>
    <message>
        <source>Quelle</source>
        <translation>Source</translation>
    </message>
    <message>
        <source>Graphen zeichnen</source>
        <translation>Draw the graph</translation>
    </message>
    <message>
        <source>Effekte</source>
        <translation>Effects</translation>
    </message>
    <message>
        <source>Mit Hilfe dieses Fensters können Sie die eingespielten Events automatisch ausrichten lassen und somit kleinere Fehler ausbessern. Sollte z.B. eine Note etwas zu früh, bzw. zu spät angeschlagen worden sein, so können Sie, anstatt jede Note einzeln editieren zu müssen, diese Aufgabe dem Assistenten überlassen. Es lassen sich so neben Startzeiten auch Notenlängen korriegeren. Letztere Beziehen sich nur auf NoteOn-Events.</source>
        <translation>This window aligns recorded events automatically and so mends small faults. If a note was played a little too early or too late, you can leave the work to the window instead of editing each note. Besides start times it also corrects note lengths; these apply to NoteOn events only.</translation>
    </message>
    <message>
        <source>Mit Hilfe dieses Fensters können Sie Tracks zusammenschreiben. Beim Zusammenschreiben werden alle Events von den von Ihnen selektierten Tracks in einen Track geschrieben. Das Zusammenschreiben kann beim Anwenden verschiedener Effekte von Vorteil sein.</source>
        <translation>This window merges tracks: all events of the tracks you select are written into one track. Merging can help when you apply some effects.</translation>
    </message>
    <message>
        <source>Mit dieser Funktion können Sie eine Melodie in einen Preset umwandeln, der Ihnen anschließend im Fenster „Beat/Preset/Rhythmus“ zur Verfügung steht. Die geöffnete Datei wird durch die Konvertierung nicht verändert.</source>
        <translation>This turns a melody into a preset, which you can then use in the “Beat/Preset/Rhythm” window. The open file is not changed by the conversion.</translation>
    </message>
    <message>
        <source>Dieser Assistent ermöglicht es Ihnen, einen Track nach Kanälen aufzuspalten. Beim Aufspalten werden neue Tracks erstellt, wobei jeder nur jeweils Events eines Kanals des ursprünglichen Tracks enthält.</source>
        <translation>This wizard splits a track by channels. Splitting creates new tracks, each holding only the events of one channel of the original track.</translation>
    </message>
    <message>
        <source>Die Datei ist gerade mit einer anderen Aufgabe beschäftigt. Bitte versuchen Sie es gleich noch einmal.</source>
        <translation>The file is busy with another task. Please try again in a moment.</translation>
    </message>
</context>
<context>
    <name>TracksZusammenfassenForm</name>
    <message>
        <source>Zusammenzuschreibende Tracks wählen</source>
        <translation>Choose the tracks to merge</translation>
    </message>
    <message>
        <source>Quelltracks anschließend löschen</source>
        <translation>Delete the source tracks afterwards</translation>
    </message>
    <message>
        <source>Zusammenschreiben in...</source>
        <translation>Merge into...</translation>
    </message>
    <message>
        <source>bestehenden Track</source>
        <translation>existing track</translation>
    </message>
    <message>
        <source>neuen Track</source>
        <translation>new track</translation>
    </message>
    <message>
        <source>Track-Header eingeben:</source>
        <translation>Enter track header:</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>TransposeForm</name>
    <message>
        <source>Verschiebt Noten um eine Anzahl Halbtöne nach oben (positiv) oder unten (negativ). Noten auf Kanal 10 (Schlagzeug) bleiben, wo sie sind, außer Sie nehmen das Schlagzeug mit.</source>
        <translation>Moves notes by a number of semitones up (positive) or down (negative). Notes on channel 10 (drums) stay where they are unless you include the drums.</translation>
    </message>
    <message>
        <source>Halbtöne:</source>
        <translation>Semitones:</translation>
    </message>
    <message>
        <source>Welche Noten</source>
        <translation>Which notes</translation>
    </message>
    <message>
        <source>Markierte Noten</source>
        <translation>Selected notes</translation>
    </message>
    <message>
        <source>Angezeigter Track</source>
        <translation>Track shown</translation>
    </message>
    <message>
        <source>Ganzer Song</source>
        <translation>Whole song</translation>
    </message>
    <message>
        <source>Schlagzeug mitnehmen</source>
        <translation>Include drums</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Kein Lied geöffnet.</source>
        <translation>No song open.</translation>
    </message>
    <message>
        <source>Lied: </source>
        <translation>Song: </translation>
    </message>
    <message>
        <source>, Track: </source>
        <translation>, track: </translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source> markierte Note</source>
        <translation> selected note</translation>
    </message>
    <message>
        <source> markierte Noten</source>
        <translation> selected notes</translation>
    </message>
    <message>
        <source>Transponieren</source>
        <translation>Transpose</translation>
    </message>
    <message>
        <source>Es sind keine Noten markiert.</source>
        <translation>No notes are selected.</translation>
    </message>
</context>
<context>
    <name>UndoStep</name>
    <message>
        <source>Kanalbezogene Events verschieben</source>
        <translation>Move channel events</translation>
    </message>
    <message>
        <source>Track ausschneiden</source>
        <translation>Cut track</translation>
    </message>
    <message>
        <source>Track einfügen</source>
        <translation>Paste track</translation>
    </message>
    <message>
        <source>Track umbenennen</source>
        <translation>Rename track</translation>
    </message>
    <message>
        <source>Track hinzufügen</source>
        <translation>Add track</translation>
    </message>
    <message>
        <source>Track löschen</source>
        <translation>Delete track</translation>
    </message>
    <message>
        <source>Lautstärke ändern</source>
        <translation>Change volume</translation>
    </message>
    <message>
        <source>Balance ändern</source>
        <translation>Change pan</translation>
    </message>
    <message>
        <source>Events ausschneiden</source>
        <translation>Cut events</translation>
    </message>
    <message>
        <source>Events einfügen</source>
        <translation>Paste events</translation>
    </message>
    <message>
        <source>Kanal ändern</source>
        <translation>Change channel</translation>
    </message>
    <message>
        <source>Notenwert ändern</source>
        <translation>Change note</translation>
    </message>
    <message>
        <source>Note einfügen</source>
        <translation>Insert note</translation>
    </message>
    <message>
        <source>Noten einfügen</source>
        <translation>Insert notes</translation>
    </message>
    <message>
        <source>Noten löschen</source>
        <translation>Delete notes</translation>
    </message>
    <message>
        <source>Note verschieben</source>
        <translation>Move note</translation>
    </message>
    <message>
        <source>Noten verschieben</source>
        <translation>Move notes</translation>
    </message>
    <message>
        <source>Note verlängern</source>
        <translation>Lengthen note</translation>
    </message>
    <message>
        <source>Anschlagstärke zeichnen</source>
        <translation>Draw velocity</translation>
    </message>
    <message>
        <source>Notenlänge ändern</source>
        <translation>Change note length</translation>
    </message>
    <message>
        <source>Noten quantisieren</source>
        <translation>Quantize notes</translation>
    </message>
    <message>
        <source>Noten transponieren</source>
        <translation>Transpose notes</translation>
    </message>
    <message>
        <source>Aufnahme</source>
        <translation>Recording</translation>
    </message>
    <message>
        <source>Alle Tracks herausnehmen</source>
        <translation>Take out all tracks</translation>
    </message>
    <message>
        <source>Event hinzufügen</source>
        <translation>Add event</translation>
    </message>
    <message>
        <source>Event ersetzen</source>
        <translation>Replace event</translation>
    </message>
    <message>
        <source>Events löschen</source>
        <translation>Delete events</translation>
    </message>
    <message>
        <source>Event verschieben</source>
        <translation>Move event</translation>
    </message>
    <message>
        <source>Track verschieben</source>
        <translation>Move track</translation>
    </message>
    <message>
        <source>Beat erstellen</source>
        <translation>Create beat</translation>
    </message>
    <message>
        <source>Echo erstellen</source>
        <translation>Create echo</translation>
    </message>
    <message>
        <source>Effekte einfügen</source>
        <translation>Insert effects</translation>
    </message>
    <message>
        <source>Werte verändern</source>
        <translation>Change values</translation>
    </message>
    <message>
        <source>Werte invertieren</source>
        <translation>Invert values</translation>
    </message>
    <message>
        <source>Eventtyp ändern</source>
        <translation>Change event type</translation>
    </message>
    <message>
        <source>Markierte Events löschen</source>
        <translation>Delete selected events</translation>
    </message>
    <message>
        <source>Neuen Track erstellen</source>
        <translation>Create new track</translation>
    </message>
</context>
<context>
    <name>UserPropertiesForm</name>
    <message>
        <source>Sprache</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>Automatisch</source>
        <translation>Automatic</translation>
    </message>
    <message>
        <source>Automatisch: Englisch, wenn die Spracheinstellung des Systems Englisch verlangt, sonst Deutsch.</source>
        <translation>Automatic: English when the system&apos;s language setting asks for English, German otherwise.</translation>
    </message>
    <message>
        <source>Die Sprache wechselt beim nächsten Start von Klangora.</source>
        <translation>The language changes the next time Klangora starts.</translation>
    </message>
    <message>
        <source>Benutzereinstellungen</source>
        <translation>User Settings</translation>
    </message>
    <message>
        <source>Hotkeys</source>
        <translation>Hotkeys</translation>
    </message>
    <message>
        <source>Sonstiges</source>
        <translation>Other</translation>
    </message>
    <message>
        <source>Mit den hier festgelegten Tasten erstellen Sie im Noteneditor (Registerkarte &quot;Noten&quot; des Dateifensters oder Beat-Fenster) eine Note in der Länge, deren Schaltfläche unter &quot;Noten einfügen&quot; weiß hervorgehoben ist. Legen Sie fest, welche Taste welche Note erzeugt.</source>
        <translation>With the keys set here you create a note in the note editor (the file window&apos;s &quot;Notes&quot; tab or the beat window) with the length whose button under &quot;Insert Notes&quot; is highlighted in white. Set which key makes which note.</translation>
    </message>
    <message>
        <source>HotKey:</source>
        <translation>Hotkey:</translation>
    </message>
    <message>
        <source>Note:</source>
        <translation>Note:</translation>
    </message>
    <message>
        <source>Hinzufügen</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Ersetzen</source>
        <translation>Replace</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>HotKey</source>
        <translation>Hotkey</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>Farbe markierter Noten</source>
        <translation>Colour of selected notes</translation>
    </message>
    <message>
        <source>Farbe nicht markierter Noten</source>
        <translation>Colour of unselected notes</translation>
    </message>
    <message>
        <source>Notenwachsgeschwindigkeit beim Drücken der Leertaste</source>
        <translation>How fast a note grows while the space bar is held</translation>
    </message>
    <message>
        <source>sehr langsam</source>
        <translation>very slow</translation>
    </message>
    <message>
        <source>sehr schnell</source>
        <translation>very fast</translation>
    </message>
    <message>
        <source>Wiederherstellungskopien anlegen, spätestens nach</source>
        <translation>Keep recovery copies, at the latest after</translation>
    </message>
    <message>
        <source> Sekunden</source>
        <translation> seconds</translation>
    </message>
    <message>
        <source>Nach einem Absturz bietet Klangora beim nächsten Start die Songs mit ihren ungespeicherten Änderungen wieder an (10 Sekunden bis 10 Minuten).</source>
        <translation>After a crash Klangora offers the songs with their unsaved changes again at the next start (10 seconds to 10 minutes).</translation>
    </message>
    <message>
        <source>Beim ersten Speichern die alte Datei als NAME.mid.bak behalten</source>
        <translation>Keep the old file as NAME.mid.bak on the first save</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Bitte geben Sie ein Zeichen in das Feld &apos;HotKey&apos; ein</source>
        <translation>Please enter a character in the &apos;Hotkey&apos; field</translation>
    </message>
    <message>
        <source>Die HotKeys c, d, e, f, g, a, h, C, D, E, F, G, A, H, 1, 2, 3, 4, 5, 6, die Leertaste und Steuerzeichen sind vorreserviert. Benutzen Sie die Buchstaben, um eine Note der aktuellen Oktave (Oktave, in der sich der blinkende Positionsanzeiger befindet) zu erstellen. Die Zeichen entsprechen der standartisierten Noten-Nomenklatur und erzeugen eine entsprechende Note. Mit Hilfe der Zahlen 1 bis 6 können Sie eine Note der Längen 1 bis 6 in der aktuellen Notenlinie erstellen (Position des Positionsanzeigers).</source>
        <translation>The hotkeys c, d, e, f, g, a, h, C, D, E, F, G, A, H, 1, 2, 3, 4, 5, 6, the space bar and control characters are reserved. The letters create a note of the current octave (the octave of the blinking cursor); they follow the German note names (h is B) and create the matching note. The numbers 1 to 6 create a note of the lengths 1 to 6 in the current note line (at the cursor).</translation>
    </message>
    <message>
        <source>Als HotKey sind nur Zeichen des westeuropäischen Zeichensatzes (Latin-1) möglich.</source>
        <translation>Only characters of the Western European character set (Latin-1) can be hotkeys.</translation>
    </message>
    <message>
        <source>Dem Hotkey &apos;%1&apos; ist schon eine Note zugeordnet. Der HotKey muss eindeutig sein.</source>
        <translation>The hotkey &apos;%1&apos; already has a note. A hotkey must be unique.</translation>
    </message>
    <message>
        <source>Es muss mindestens ein HotKey definiert sein. Es wurden keine Veränderungen gespeichert.</source>
        <translation>At least one hotkey must be defined. No changes were saved.</translation>
    </message>
    <message>
        <source>Die Farbe für markierte Noten darf nicht gleich der Farbe für nicht markierte Noten sein.</source>
        <translation>The colour of selected notes must differ from the colour of unselected notes.</translation>
    </message>
</context>
<context>
    <name>WelcomeScreen</name>
    <message>
        <source>Willkommen!</source>
        <translation>Welcome!</translation>
    </message>
    <message>
        <source>Willkommen beim Klangora !</source>
        <translation>Welcome to Klangora!</translation>
    </message>
    <message>
        <source>Was möchten Sie tun ?</source>
        <translation>What would you like to do?</translation>
    </message>
    <message>
        <source>Neue Midi-Datei anlegen</source>
        <translation>Create a new MIDI file</translation>
    </message>
    <message>
        <source>Eine Midi-Datei öffnen</source>
        <translation>Open a MIDI file</translation>
    </message>
    <message>
        <source>Das Programm beenden</source>
        <translation>Exit the program</translation>
    </message>
    <message>
        <source>Diesen Dialog beim nächsten Start nicht anzeigen</source>
        <translation>Do not show this window at the next start</translation>
    </message>
</context>
<context>
    <name>WizardFrame</name>
    <message>
        <source>Weiter &gt;</source>
        <translation>Next &gt;</translation>
    </message>
    <message>
        <source>Fertig stellen</source>
        <translation>Finish</translation>
    </message>
    <message>
        <source>&lt; Zurück</source>
        <translation>&lt; Back</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Sind Sie sicher, dass Sie den aktuellen Vorgang abbrechen möchten? Das %1-Fenster wird dann geschlossen.</source>
        <translation>Are you sure you want to cancel? The %1 window will then close.</translation>
    </message>
    <message>
        <source>Assistenten beenden?</source>
        <translation>End the wizard?</translation>
    </message>
</context>
<context>
    <name>frmInput</name>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Hilfe</source>
        <translation>Help</translation>
    </message>
</context>
</TS>
