<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="de">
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
        <translation>Automatic: English when the system's language setting asks for English, German otherwise.</translation>
    </message>
    <message>
        <source>Die Sprache wechselt beim nächsten Start von Klangora.</source>
        <translation>The language changes the next time Klangora starts.</translation>
    </message>
</context>
</TS>
