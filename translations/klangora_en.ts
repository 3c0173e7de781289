<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="de">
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
</TS>
