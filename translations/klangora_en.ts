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
    <name>AppState</name>
    <message>
        <source>Es können höchstens 255 Dateien gleichzeitig geöffnet sein. Bitte schließen Sie zuerst eine andere Datei.</source>
        <translation>At most 255 files can be open at the same time. Please close another file first.</translation>
    </message>
    <message>
        <source>Die Datei &apos;%1&apos; wurde nicht gefunden. Bitte überprüfen Sie die Schreibweise und wiederholen Sie den Vorgang.</source>
        <translation>The file &apos;%1&apos; was not found. Please check the spelling and try again.</translation>
    </message>
    <message>
        <source>Die Datei &apos;%1&apos; kann nicht gelesen werden. Bitte prüfen Sie, ob es eine Datei ist und ob Sie sie lesen dürfen.</source>
        <translation>The file &apos;%1&apos; cannot be read. Please check that it is a file and that you may read it.</translation>
    </message>
    <message>
        <source>Öffnen</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Die Datei &apos;%1&apos; konnte nicht geöffnet werden.</source>
        <translation>The file &apos;%1&apos; could not be opened.</translation>
    </message>
    <message>
        <source>MIDI-Dateien (*.mid *.MID *.midi)</source>
        <translation>MIDI files (*.mid *.MID *.midi)</translation>
    </message>
    <message>
        <source>Die Datei &apos;%1&apos; konnte nicht gespeichert werden.</source>
        <translation>The file &apos;%1&apos; could not be saved.</translation>
    </message>
    <message>
        <source> Die Änderungen sind nicht gespeichert.</source>
        <translation> The changes have not been saved.</translation>
    </message>
    <message>
        <source>Speichern</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Speichern unter</source>
        <translation>Save As</translation>
    </message>
    <message>
        <source>MIDI-Dateien (*.mid)</source>
        <translation>MIDI files (*.mid)</translation>
    </message>
    <message>
        <source>Die Datei &apos;%1&apos; ist bereits vorhanden. Soll sie ersetzt werden?</source>
        <translation>The file &apos;%1&apos; already exists. Do you want to replace it?</translation>
    </message>
    <message>
        <source>Die Datei &apos;%1&apos; wurde geändert. Sollen die Änderungen gespeichert werden?</source>
        <translation>The file &apos;%1&apos; has been changed. Do you want to save the changes?</translation>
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
    <message>
        <source>WAV-Dateien (*.wav);;FLAC-Dateien (*.flac);;Ogg-Vorbis-Dateien (*.ogg)</source>
        <translation>WAV files (*.wav);;FLAC files (*.flac);;Ogg Vorbis files (*.ogg)</translation>
    </message>
    <message>
        <source>SoundFont wählen</source>
        <translation>Choose SoundFont</translation>
    </message>
    <message>
        <source>SoundFont-Dateien (*.sf2 *.sf3)</source>
        <translation>SoundFont files (*.sf2 *.sf3)</translation>
    </message>
    <message>
        <source>Track %1# %2</source>
        <translation>Track %1# %2</translation>
    </message>
    <message>
        <source>Bitte öffnen Sie zuerst eine MIDI-Datei.</source>
        <translation>Please open a MIDI file first.</translation>
    </message>
    <message>
        <source>Bitte geben Sie an, in welche Audiodatei das Lied geschrieben werden soll.</source>
        <translation>Please give the audio file the song is to be written to.</translation>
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
    <name>Cli</name>
    <message>
        <source>--track braucht eine Tracknummer</source>
        <translation>--track needs a track number</translation>
    </message>
    <message>
        <source>--grid fehlt</source>
        <translation>--grid is missing</translation>
    </message>
    <message>
        <source>--grid braucht eine Zahl</source>
        <translation>--grid needs a number</translation>
    </message>
    <message>
        <source>genau eine von --starts und --lengths angeben</source>
        <translation>give exactly one of --starts and --lengths</translation>
    </message>
    <message>
        <source>entweder --preset oder --pattern angeben</source>
        <translation>give either --preset or --pattern</translation>
    </message>
    <message>
        <source>--first und --last fehlen</source>
        <translation>--first and --last are missing</translation>
    </message>
    <message>
        <source>entweder --interval oder --endless angeben</source>
        <translation>give either --interval or --endless</translation>
    </message>
    <message>
        <source>--instrument gilt nur mit --pattern (ein Preset behält seine Kanäle)</source>
        <translation>--instrument applies only with --pattern (a preset keeps its channels)</translation>
    </message>
    <message>
        <source>--instrument braucht eine Programmnummer 0..127</source>
        <translation>--instrument needs a program number 0..127</translation>
    </message>
    <message>
        <source>IN und OUT fehlen</source>
        <translation>IN and OUT are missing</translation>
    </message>
    <message>
        <source>--instrument braucht eine Programmnummer</source>
        <translation>--instrument needs a program number</translation>
    </message>
    <message>
        <source>--track oder --all angeben</source>
        <translation>give --track or --all</translation>
    </message>
    <message>
        <source>--interval braucht eine Zahl</source>
        <translation>--interval needs a number</translation>
    </message>
    <message>
        <source>--values braucht durch Kommas getrennte Zahlen</source>
        <translation>--values needs numbers separated by commas</translation>
    </message>
    <message>
        <source>--lead-in oder --fade-out angeben</source>
        <translation>give --lead-in or --fade-out</translation>
    </message>
    <message>
        <source>--ticks braucht eine Zahl</source>
        <translation>--ticks needs a number</translation>
    </message>
    <message>
        <source>--degree fehlt</source>
        <translation>--degree is missing</translation>
    </message>
    <message>
        <source>--degree ist schwach, mittel, stark oder eine Anschlagstärke</source>
        <translation>--degree is schwach, mittel, stark or a velocity</translation>
    </message>
    <message>
        <source>klangora-cli filter IN OUT --track N --type TYPE [--where &quot;FIELD|COMPARISON|VALUE&quot;]... ACTION
    FIELD       Startzeit, Notenwert, Lautstärke, Wert 1, Wert 2, Länge, Kanal
    COMPARISON  beginnt mit, endet mit, ist gleich, kleiner als, größer als, kleiner gleich, größer gleich, ungleich
    ACTION      --set &quot;FIELD|OPERATOR|W&quot; | --invert FIELD | --convert TYPE | --delete | --copy-to-new-track | --list
    (--list zeigt die Treffer wie die Trefferliste und schreibt nichts; OUT darf dann fehlen)</source>
        <translation>klangora-cli filter IN OUT --track N --type TYPE [--where &quot;FIELD|COMPARISON|VALUE&quot;]... ACTION
    FIELD       Startzeit, Notenwert, Lautstärke, Wert 1, Wert 2, Länge, Kanal
    COMPARISON  beginnt mit, endet mit, ist gleich, kleiner als, größer als, kleiner gleich, größer gleich, ungleich
    ACTION      --set &quot;FIELD|OPERATOR|W&quot; | --invert FIELD | --convert TYPE | --delete | --copy-to-new-track | --list
    (FIELD and COMPARISON are written in German, as above; --list shows the hits like the hit list and
    writes nothing, OUT may then be left out)</translation>
    </message>
    <message>
        <source>genau eine Aktion angeben</source>
        <translation>give exactly one action</translation>
    </message>
    <message>
        <source>IN und OUT angeben</source>
        <translation>give IN and OUT</translation>
    </message>
    <message>
        <source>--set braucht als Wert W eine Zahl</source>
        <translation>--set needs a number as its value W</translation>
    </message>
    <message>
        <source>--tracks braucht Tracknummern wie 2,3</source>
        <translation>--tracks needs track numbers like 2,3</translation>
    </message>
    <message>
        <source>genau eine von --into und --new angeben</source>
        <translation>give exactly one of --into and --new</translation>
    </message>
    <message>
        <source>--into braucht eine Tracknummer</source>
        <translation>--into needs a track number</translation>
    </message>
    <message>
        <source>klangora-cli play IN [--port NAME] [--track N] [--from T] [--to T] [--loop N] [--metronome]
                 (T in Ticks oder als TAKT:SCHLAG; --from spielt ab T, --to endet vor T,
                  --loop N spielt den Bereich N-mal)</source>
        <translation>klangora-cli play IN [--port NAME] [--track N] [--from T] [--to T] [--loop N] [--metronome]
                 (T in ticks or as BAR:BEAT; --from plays from T, --to ends before T,
                  --loop N plays the range N times)</translation>
    </message>
    <message>
        <source>Es wurden keine MIDI-Anschlüsse gefunden: Weder der ALSA-Sequencer noch ein JACK-Server stellt welche bereit.</source>
        <translation>No MIDI ports were found: neither the ALSA sequencer nor a JACK server provides any.</translation>
    </message>
    <message>
        <source>Ein Rhythmus mit diesem Namen existiert bereits. Er wurde nicht überschrieben.</source>
        <translation>A rhythm with this name already exists. It was not overwritten.</translation>
    </message>
    <message>
        <source>--mute braucht Tracknummern wie 2,3</source>
        <translation>--mute needs track numbers like 2,3</translation>
    </message>
    <message>
        <source>Die SoundFont-Datei „%1“ wurde nicht gefunden.</source>
        <translation>The SoundFont file “%1” was not found.</translation>
    </message>
    <message>
        <source>--startzeit braucht eine ganze Zahl von Ticks</source>
        <translation>--startzeit needs a whole number of ticks</translation>
    </message>
    <message>
        <source>--semitones braucht eine ganze Zahl von Halbtönen</source>
        <translation>--semitones needs a whole number of semitones</translation>
    </message>
    <message>
        <source>entweder --track N oder --all angeben</source>
        <translation>give either --track N or --all</translation>
    </message>
    <message>
        <source>%1 braucht einen Wert</source>
        <translation>%1 needs a value</translation>
    </message>
    <message>
        <source>unbekannte Option %1</source>
        <translation>unknown option %1</translation>
    </message>
    <message>
        <source>Das Passwort hinter --password ist leer.</source>
        <translation>The password after --password is empty.</translation>
    </message>
    <message>
        <source>Das Passwort darf nur Zeichen enthalten, die eine MIDI-Datei speichern kann.</source>
        <translation>The password may contain only characters a MIDI file can store.</translation>
    </message>
    <message>
        <source>Es wurde nichts geschrieben. Mit --accept-damaged schreibt klangora-cli, was sich lesen ließ.</source>
        <translation>Nothing was written. With --accept-damaged klangora-cli writes what could be read.</translation>
    </message>
    <message>
        <source>Warnung:</source>
        <translation>Warning:</translation>
    </message>
    <message>
        <source>&quot;%1&quot; ist ein Verzeichnis und keine MIDI-Datei.</source>
        <translation>&quot;%1&quot; is a directory, not a MIDI file.</translation>
    </message>
    <message>
        <source>Das Passwort ist falsch oder die Datei ist keine MIDI-Datei.</source>
        <translation>The password is wrong or the file is not a MIDI file.</translation>
    </message>
    <message>
        <source>Ist sie mit einem Passwort geschützt, geben Sie es mit --password PW an.</source>
        <translation>If it is protected by a password, give it with --password PW.</translation>
    </message>
    <message>
        <source>Hinweis: Die kanalbezogenen Events von Track 1 stehen in der gespeicherten Datei auf einem neuen letzten Track &apos;Kanalbezogene Events auf Track 1&apos;.</source>
        <translation>Note: in the saved file the channel events of track 1 are on a new last track &apos;Kanalbezogene Events auf Track 1&apos;.</translation>
    </message>
    <message>
        <source>Aufruf:</source>
        <translation>Usage:</translation>
    </message>
    <message>
        <source>klangora-cli dump DATEI [--bars] [--password PW]</source>
        <translation>klangora-cli dump FILE [--bars] [--password PW]</translation>
    </message>
    <message>
        <source>klangora-cli info DATEI [--password PW]</source>
        <translation>klangora-cli info FILE [--password PW]</translation>
    </message>
    <message>
        <source>klangora-cli save EIN AUS [--password PW] [--remove-password] [--accept-damaged]</source>
        <translation>klangora-cli save IN OUT [--password PW] [--remove-password] [--accept-damaged]</translation>
    </message>
    <message>
        <source>zeigt diese Übersicht</source>
        <translation>shows this overview</translation>
    </message>
    <message>
        <source>Jeder Befehl, der ein Lied liest, nimmt --password PW; jeder, der eines schreibt, auch --accept-damaged.</source>
        <translation>Every command that reads a song takes --password PW; every one that writes one also --accept-damaged.</translation>
    </message>
    <message>
        <source>Der Arbeitsspeicher reicht für diese Aufgabe nicht aus. Es wurde nichts geschrieben.</source>
        <translation>There is not enough memory for this task. Nothing was written.</translation>
    </message>
    <message>
        <source>Das Lied hat keinen Track %1, es hat %2 Track.</source>
        <translation>The song has no track %1, it has %2 track.</translation>
    </message>
    <message>
        <source>Das Lied hat keinen Track %1, es hat %2 Tracks.</source>
        <translation>The song has no track %1, it has %2 tracks.</translation>
    </message>
    <message>
        <source>zeigt das Lied so, wie Klangora es hält</source>
        <translation>shows the song as Klangora holds it</translation>
    </message>
    <message>
        <source>(--bars: dazu die Position jedes Events als</source>
        <translation>(--bars: with every event&apos;s position as</translation>
    </message>
    <message>
        <source>TAKT:SCHLAG:TICK)</source>
        <translation>BAR:BEAT:TICK)</translation>
    </message>
    <message>
        <source>liest EIN und schreibt AUS</source>
        <translation>reads IN and writes OUT</translation>
    </message>
    <message>
        <source>(PW entsperrt EIN und schützt AUS)</source>
        <translation>(PW unlocks IN and protects OUT)</translation>
    </message>
    <message>
        <source>zeigt die Trackinformationen</source>
        <translation>shows the track information</translation>
    </message>
    <message>
        <source>unbekannter Eventtyp &quot;%1&quot; (bekannt: %2)</source>
        <translation>unknown event type &quot;%1&quot; (known: %2)</translation>
    </message>
    <message>
        <source>%1 braucht eine Zahl</source>
        <translation>%1 needs a number</translation>
    </message>
    <message>
        <source>%1 fehlt</source>
        <translation>%1 is missing</translation>
    </message>
    <message>
        <source>Der Wert %1 liegt außerhalb dessen, was die Zeichnung für „%2“ ergeben kann: %3 bis %4.</source>
        <translation>The value %1 is outside what the drawing for “%2” can give: %3 to %4.</translation>
    </message>
    <message>
        <source>unbekannte Effektart &quot;%1&quot;</source>
        <translation>unknown effect kind &quot;%1&quot;</translation>
    </message>
    <message>
        <source>unbekanntes Feld &quot;%1&quot;</source>
        <translation>unknown field &quot;%1&quot;</translation>
    </message>
    <message>
        <source>das Feld &quot;%1&quot; gibt es beim Eventtyp %2 nicht</source>
        <translation>the event type %2 has no field &quot;%1&quot;</translation>
    </message>
    <message>
        <source>--type muss einer von %1 sein</source>
        <translation>--type must be one of %1</translation>
    </message>
    <message>
        <source>--where &quot;%1&quot; ist unvollständig</source>
        <translation>--where &quot;%1&quot; is incomplete</translation>
    </message>
    <message>
        <source>unbekannter Vergleich &quot;%1&quot; bei %2</source>
        <translation>unknown comparison &quot;%1&quot; for %2</translation>
    </message>
    <message>
        <source>--set &quot;%1&quot; ist unvollständig</source>
        <translation>--set &quot;%1&quot; is incomplete</translation>
    </message>
    <message>
        <source>unbekanntes Rechenzeichen &quot;%1&quot;</source>
        <translation>unknown operator &quot;%1&quot;</translation>
    </message>
    <message>
        <source>&quot;%1&quot; lässt sich nicht invertieren</source>
        <translation>&quot;%1&quot; cannot be inverted</translation>
    </message>
    <message>
        <source>--convert muss einer von %1 sein</source>
        <translation>--convert must be one of %1</translation>
    </message>
    <message>
        <source>Hinweis: Die Eventtypen %1 und %2 haben unterschiedliche Anzahlen an Eigenschaften; die Umwandlung wurde dennoch ausgeführt.</source>
        <translation>Note: the event types %1 and %2 have different numbers of properties; the conversion was done all the same.</translation>
    </message>
    <message>
        <source>Ausgänge:</source>
        <translation>Outputs:</translation>
    </message>
    <message>
        <source>Eingänge:</source>
        <translation>Inputs:</translation>
    </message>
    <message>
        <source>--loop braucht eine Anzahl von 1 bis %1</source>
        <translation>--loop needs a count from 1 to %1</translation>
    </message>
    <message>
        <source>Meldung des MIDI-Systems: %1</source>
        <translation>Message from the MIDI system: %1</translation>
    </message>
    <message>
        <source>Meldung von FluidSynth: %1</source>
        <translation>Message from FluidSynth: %1</translation>
    </message>
    <message>
        <source>%1: %2 s (Lied %3 s, Nachklang %4 s)</source>
        <translation>%1: %2 s (song %3 s, release %4 s)</translation>
    </message>
    <message>
        <source>1 Note transponiert</source>
        <translation>1 note transposed</translation>
    </message>
    <message>
        <source>%1 Noten transponiert</source>
        <translation>%1 notes transposed</translation>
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
    <message>
        <source>Stereo-Raumverteilung</source>
        <translation>Panorama</translation>
    </message>
    <message>
        <source>Lautstärken (kanalbezogen)</source>
        <translation>Channel volume</translation>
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
        <source>Wert-2</source>
        <translation>Value 2</translation>
    </message>
    <message>
        <source>Wert 1</source>
        <translation>Value 1</translation>
    </message>
    <message>
        <source>Wert 2</source>
        <translation>Value 2</translation>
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
    <message>
        <source>%1 schreiben</source>
        <translation>Writing %1</translation>
    </message>
    <message>
        <source>%1 %2 schreiben</source>
        <translation>Writing %2 on track %1</translation>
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
    <message>
        <source>Takt</source>
        <translation>Time signature</translation>
    </message>
    <message>
        <source>Instrumentenbeschreibung</source>
        <translation>Instrument name</translation>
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
    <message>
        <source>beginnt mit</source>
        <translation>begins with</translation>
    </message>
    <message>
        <source>endet mit</source>
        <translation>ends with</translation>
    </message>
    <message>
        <source>ist gleich</source>
        <translation>equals</translation>
    </message>
    <message>
        <source>kleiner als</source>
        <translation>less than</translation>
    </message>
    <message>
        <source>größer als</source>
        <translation>greater than</translation>
    </message>
    <message>
        <source>kleiner gleich</source>
        <translation>less or equal</translation>
    </message>
    <message>
        <source>größer gleich</source>
        <translation>greater or equal</translation>
    </message>
    <message>
        <source>ungleich</source>
        <translation>not equal</translation>
    </message>
</context>
<context>
    <name>HelpText</name>
    <message>
        <source>Mit diesem Assistenten fügen Sie einen Beat als neuen Track in eine geöffnete Datei ein. Wählen Sie die Datei, geben Sie an, bei welchem Tick der erste und der letzte Beat liegen (mit &quot;Angleichen an&quot; übernehmen Sie Anfang und Ende eines Tracks), und legen Sie das Interval zwischen zwei Beats fest oder lassen Sie den Beat fortlaufend wiederholen. Wählen Sie dann ein Instrument oder einen Preset, beide lassen sich mit &quot;Hörprobe&quot; anhören, und geben Sie dem Track einen Header. Zuletzt zeichnen oder ändern Sie die Noten des Beats im Notenfeld und klicken auf &quot;Fertig stellen&quot;.</source>
        <translation>With this wizard you add a beat to an open file as a new track. Choose the file, give the ticks of the first and the last beat (with &quot;Match to:&quot; you take the start and end of a track), and set the interval between two beats or let the beat repeat back to back. Then choose an instrument or a preset, both of which you can hear with &quot;Preview&quot;, and give the track a header. Finally draw or change the notes of the beat in the note field and click &quot;Finish&quot;.</translation>
    </message>
    <message>
        <source>Hier erstellen Sie das Echo eines Tracks: einen neuen Track, der alle Events des gewählten Tracks auf einem freien Kanal wiederholt, um die Verzögerung in Ticks später, mit der angegebenen Lautstärke in Prozent der Originaltöne und mit dem gewählten Instrument, das Sie mit &quot;Hörprobe&quot; anhören können. Unter &quot;Bezeichnung&quot; geben Sie dem neuen Track einen Namen.</source>
        <translation>Here you make the echo of a track: a new track that repeats all events of the chosen track on a free channel, later by the delay in ticks, with the given volume in percent of the original notes and with the chosen instrument, which you can hear with &quot;Preview&quot;. Under &quot;Name:&quot; you give the new track a name.</translation>
    </message>
    <message>
        <source>Mit diesem Assistenten zeichnen Sie einen Verlauf für Notenwerte, Lautstärken (jedes Events oder kanalbezogen), Tempo, Stereo-Raumverteilung oder PitchWheel. Wählen Sie Datei, Track und unter &quot;Anwenden auf&quot; die Eigenschaft, zeichnen Sie den Graphen auf der nächsten Seite mit der Maus oder den Pfeiltasten in Schwarz (Weiß korrigiert, &quot;Bildinhalt löschen&quot; beginnt von vorn) und klicken Sie auf &quot;Fertig stellen&quot;; daraus entstehen die passenden Events.</source>
        <translation>With this wizard you draw a curve for note values, volumes (of every event or per channel), tempo, stereo panning or pitch wheel. Choose the file, the track and under &quot;Apply to&quot; the property, draw the graph on the next page with the mouse or the arrow keys in black (white corrects, &quot;Clear picture&quot; starts again) and click &quot;Finish&quot;; the matching events are made from it.</translation>
    </message>
    <message>
        <source>Dies ist das Fenster einer geöffneten Datei. Oben wählen Sie den Track; seine Events sehen Sie auf den Reitern &quot;Noten&quot;, &quot;Diagramm&quot; und &quot;Events&quot;. Über die Symbolleiste spielen Sie die Datei ab, nehmen auf und legen Tracks an, benennen sie um oder löschen sie; die Regler darunter stellen die Stereoposition und die Lautstärke des Tracks ein.</source>
        <translation>This is the window of an open file. At the top you choose the track; you see its events on the tabs &quot;Notes&quot;, &quot;Diagram&quot; and &quot;Events&quot;. With the toolbar you play the file, record, and add, rename or delete tracks; the sliders below set the track&apos;s stereo position and volume.</translation>
    </message>
    <message>
        <source>Mit dem Filter suchen Sie die Events eines Typs in einem Track heraus, die Bedingungen an Startzeit, Werte, Länge oder Kanal erfüllen. Die Treffer erscheinen in einer Liste; die angehakten können Sie anschließend ändern, umwandeln oder löschen, die markierten in einen neuen Track kopieren.</source>
        <translation>With the filter you pick out the events of one type in a track that meet conditions on start time, values, length or channel. The hits appear in a list; you can then change, convert or delete the checked ones, and copy the selected ones into a new track.</translation>
    </message>
    <message>
        <source>Dieses Fenster zeigt alle geöffneten Dateien mit ihren Tracks als Baum. Ein Klick auf einen Eintrag wählt Datei und Track aus; über das Kontextmenü schneiden Sie Tracks aus, kopieren sie, fügen sie in eine andere Datei ein oder importieren Kanäle.</source>
        <translation>This window shows all open files with their tracks as a tree. A click on an entry selects the file and the track; with the context menu you cut tracks, copy them, paste them into another file or import channels.</translation>
    </message>
    <message>
        <source>Hier übernehmen Sie Tracks aus einer anderen MIDI-Datei. Wählen Sie mit &quot;...&quot; die Datei, aus der Sie importieren; ihre Tracks stehen in der linken Liste. Rechts wählen Sie die geöffnete Datei, die die Tracks erhält. &quot;-&gt;&quot; verschiebt den markierten Track in diese Datei, &quot;Alle -&gt;&quot; alle Tracks; mit &quot;&lt;-&quot; und &quot;&lt;- Alle&quot; nehmen Sie Tracks wieder aus der Datei heraus und legen sie zurück in die linke Liste.</source>
        <translation>Here you take over tracks from another MIDI file. Choose the file you import from with &quot;...&quot;; its tracks are in the list on the left. On the right you choose the open file that receives the tracks. &quot;-&gt;&quot; moves the selected track into this file, &quot;All -&gt;&quot; all tracks; with &quot;&lt;-&quot; and &quot;&lt;- All&quot; you take tracks out of the file again and put them back into the list on the left.</translation>
    </message>
    <message>
        <source>Hier exportieren Sie ausgewählte Tracks in eine eigene MIDI-Datei oder hören sie allein an. Haken Sie die gewünschten Tracks an und wählen Sie dann &quot;Anhören&quot; oder &quot;Exportieren&quot;.</source>
        <translation>Here you export chosen tracks into a MIDI file of their own, or listen to them alone. Check the tracks you want and then choose &quot;Listen&quot; or &quot;Export&quot;.</translation>
    </message>
    <message>
        <source>Hier verschieben Sie Tracks zeitlich gegeneinander. Ziehen Sie die Balken der Tracks an die gewünschte Stelle oder geben Sie den Versatz in Ticks ein; die Startzeit der Tracks wird entsprechend angepasst.</source>
        <translation>Here you shift tracks in time against each other. Drag the tracks&apos; bars to the place you want or type the offset in ticks; the tracks&apos; start time is adjusted to match.</translation>
    </message>
    <message>
        <source>Hier können Sie Dateien öffnen, schließen, speichern, sowie auf alle Funktionen und Fenster des Programms zugreifen.</source>
        <translation>Here you can open, close and save files, and reach every function and window of the program.</translation>
    </message>
    <message>
        <source>Hier hören Sie einzelne Noten zur Probe an. Wählen Sie die Note in der Liste und darunter das Instrument und klicken Sie auf &quot;Anhören&quot; oder doppelklicken Sie die Note.</source>
        <translation>Here you listen to single notes as a preview. Choose the note in the list and the instrument below it and click &quot;Listen&quot;, or double-click the note.</translation>
    </message>
    <message>
        <source>Hier hören Sie Instrumente zur Probe an: die 128 Instrumente des General-MIDI-Standards oder die Schlagzeuginstrumente. Wählen Sie ein Instrument in der Liste und klicken Sie auf &quot;Hörprobe&quot; oder doppelklicken Sie es. Ein Instrument spielt eine Tonleiter, deren Lage Sie mit dem Regler zwischen &quot;Tief&quot; und &quot;Hoch&quot; wählen, ein Schlagzeuginstrument einen Schlag.</source>
        <translation>Here you listen to instruments as a preview: the 128 instruments of the General MIDI standard or the drum instruments. Choose an instrument in the list and click &quot;Preview&quot; or double-click it. An instrument plays a scale whose register you choose with the slider between &quot;Low&quot; and &quot;High&quot;, a drum instrument plays one stroke.</translation>
    </message>
    <message>
        <source>Hier können Sie ihr Musikstück mit einem Passwort schützen, damit es für fremde Augen und Ohren unzugänglich wird.</source>
        <translation>Here you can protect your piece of music with a password, so that strangers&apos; eyes and ears cannot get at it.</translation>
    </message>
    <message>
        <source>Hier schreiben Sie ein Lied als Audiodatei (WAV, FLAC oder Ogg). Wählen Sie das Lied, die Tracks, die zu hören sein sollen, die Zieldatei und die SoundFont und drücken Sie &quot;Exportieren&quot;. &quot;Normalisieren&quot; macht das Lied so laut, dass sein lautester Wert bei −1 dBFS liegt, ohne zu übersteuern. Der Fortschritt steht in der Statusleiste, &quot;Abbrechen&quot; hält den Export an und lässt eine alte Datei unverändert.</source>
        <translation>Here you write a song as an audio file (WAV, FLAC or Ogg). Choose the song, the tracks that are to be heard, the target file and the SoundFont, and press &quot;Export&quot;. &quot;Normalize&quot; makes the song so loud that its loudest value is at −1 dBFS, without clipping. The progress is shown in the status bar; &quot;Cancel&quot; stops the export and leaves an old file unchanged.</translation>
    </message>
    <message>
        <source>Hier sehen und ändern Sie die Eigenschaften der Datei: oben die Auflösung (Ticks pro Viertelnote), auf den Reitern die Tonarten, die Tempi, die Header und Texte der Tracks (zum Beispiel Copyright) und die Instrumente. Jede Änderung gilt sofort und lässt sich rückgängig machen.</source>
        <translation>Here you see and change the file&apos;s properties: at the top the resolution (ticks per quarter note), on the tabs the keys, the tempos, the tracks&apos; headers and texts (such as the copyright) and the instruments. Every change applies at once and can be undone.</translation>
    </message>
    <message>
        <source>Im Notenfeld sehen Sie die Noten des gewählten Tracks auf einer Klaviatur. Klicken Sie auf eine Note, um sie zu markieren, ziehen Sie sie zum Verschieben, ziehen Sie ihr Ende zum Verlängern und setzen Sie mit der Tastatur neue Noten an der Cursorposition.</source>
        <translation>In the note field you see the notes of the chosen track on a keyboard. Click a note to select it, drag it to move it, drag its end to make it longer, and set new notes at the cursor position with the keyboard.</translation>
    </message>
    <message>
        <source>Das Diagramm zeigt einen Wert der Events, zum Beispiel die Lautstärke oder die Tonhöhe, über die Zeit. Wählen Sie oben den Event-Typ und die Eigenschaft aus; mit der Maus können Sie einzelne Werte ablesen.</source>
        <translation>The diagram shows one value of the events, such as the velocity or the pitch, over time. Choose the event type and the property at the top; with the mouse you can read single values.</translation>
    </message>
    <message>
        <source>Die Eventliste zeigt alle Events des gewählten Tracks mit Zeit, Typ, Kanal und Werten. Ein Klick auf einen Event zeigt ihn in den Feldern darüber; &quot;Ersetzen&quot; übernimmt die geänderten Felder, &quot;Hinzufügen&quot; fügt einen neuen Event hinzu, &quot;Löschen&quot; entfernt die markierten Events und die Pfeile verschieben einen Event zeitlich. Markierte Events lassen sich ausschneiden, kopieren und einfügen.</source>
        <translation>The event list shows all events of the chosen track with time, type, channel and values. A click on an event shows it in the fields above; &quot;Replace&quot; takes over the changed fields, &quot;Add&quot; adds a new event, &quot;Delete&quot; removes the selected events and the arrows move an event in time. Selected events can be cut, copied and pasted.</translation>
    </message>
    <message>
        <source>Sollte kein Ton ertönen, so könnte eine mögliche Fehlerquelle sein, dass sich Noten auf dem ersten Track befinden. Um das Stück trotzdem hören zu können, verschieben Sie diese Noten auf einen anderen Track oder speichern Sie die Datei ab und spielen Sie sie mit einem externen Player (z.B. WinAmp) ab.</source>
        <translation>If no sound is heard, one possible cause is that there are notes on the first track. To hear the piece all the same, move these notes to another track, or save the file and play it with an external player.</translation>
    </message>
    <message>
        <source>Hier verschieben Sie Noten um Halbtöne nach oben oder unten: die im Notenfeld markierten, die des angezeigten Tracks oder die des ganzen Liedes. Noten auf Kanal 10 (Schlagzeug) bleiben, außer Sie haken &quot;Schlagzeug mitnehmen&quot; an.</source>
        <translation>Here you move notes up or down by semitones: the ones selected in the note field, those of the shown track or those of the whole song. Notes on channel 10 (drums) stay, unless you check &quot;Include drums&quot;.</translation>
    </message>
    <message>
        <source>Hier teilen Sie einen Track nach Kanälen auf. Jeder Kanal, der im gewählten Track vorkommt, erhält einen eigenen neuen Track mit seinen Events. Mit &quot;Ursprünglichen Track löschen&quot; wird der geteilte Track danach entfernt.</source>
        <translation>Here you split a track by channel. Every channel found in the chosen track gets a new track of its own with its events. With &quot;Delete the original track&quot; the split track is removed afterwards.</translation>
    </message>
    <message>
        <source>Hier passen Sie das Programm an: Auf dem Reiter &quot;Hotkeys&quot; ordnen Sie Tasten der Tastatur Noten zu, die diese Tasten im Notenfeld einfügen. Unter &quot;Sonstiges&quot; wählen Sie die Farben der markierten und der nicht markierten Noten und die Notenwachsgeschwindigkeit beim Drücken der Leertaste.</source>
        <translation>Here you adapt the program: on the tab &quot;Hotkeys&quot; you assign notes to keys of the keyboard, which these keys then insert in the note field. Under &quot;Other&quot; you choose the colours of the selected and the unselected notes and how fast a note grows while the space bar is held down.</translation>
    </message>
    <message>
        <source>Hier schreiben Sie mehrere Tracks zu einem zusammen. Wählen Sie unter &quot;Zusammenzuschreibende Tracks wählen&quot; die Datei und haken Sie die Tracks an, deren Events übernommen werden. Unter &quot;Zusammenschreiben in...&quot; wählen Sie die Zieldatei und einen bestehenden Track oder einen neuen Track mit dem eingegebenen Header. Die Quelltracks bleiben erhalten, außer &quot;Quelltracks anschließend löschen&quot; ist angehakt.</source>
        <translation>Here you merge several tracks into one. Under &quot;Choose the tracks to merge&quot; choose the file and check the tracks whose events are taken over. Under &quot;Merge into...&quot; choose the target file and an existing track, or a new track with the header you type. The source tracks stay, unless &quot;Delete the source tracks afterwards&quot; is checked.</translation>
    </message>
    <message>
        <source>Der NoteOn-Event stellt eine Note dar. Es lässt sich der Notenwert (Notenname,Oktave), die Lautstärke, sowie die Notenlänge bestimmen.</source>
        <translation>The NoteOn event is a note. You set its note value (note name, octave), its velocity and its length.</translation>
    </message>
    <message>
        <source>Der ProgramChange-Event wählt das Instrument, mit dem ein Kanal ab dieser Stelle spielt. Wählen Sie das Instrument aus der Liste der 128 General-MIDI-Klänge.</source>
        <translation>The ProgramChange event chooses the instrument a channel plays from this point on. Choose the instrument from the list of the 128 General MIDI sounds.</translation>
    </message>
    <message>
        <source>Der Aftertouch-Event gibt an, wie stark eine einzelne Taste nach dem Anschlag noch gedrückt wird. Bestimmen Sie die Note und den Druck (0 bis 127).</source>
        <translation>The Aftertouch event tells how hard a single key is still pressed after it was struck. Set the note and the pressure (0 to 127).</translation>
    </message>
    <message>
        <source>Der ChannelPressure-Event gibt den Tastendruck für alle Noten eines Kanals zugleich an. Bestimmen Sie den Druck (0 bis 127).</source>
        <translation>The ChannelPressure event gives the key pressure for all notes of a channel at once. Set the pressure (0 to 127).</translation>
    </message>
    <message>
        <source>Der PitchWheel-Event verändert die Tonhöhe eines Kanals stufenlos nach oben oder unten, wie das Tonhöhenrad eines Keyboards. Der Wert reicht von -8192 bis 8191; der Wert 0 lässt die Tonhöhe unverändert.</source>
        <translation>The PitchWheel event bends the pitch of a channel smoothly up or down, like a keyboard&apos;s pitch wheel. The value goes from -8192 to 8191; the value 0 leaves the pitch unchanged.</translation>
    </message>
    <message>
        <source>Der ControlChange-Event stellt einen Regler eines Kanals ein, zum Beispiel Lautstärke, Stereoposition, Modulation oder Haltepedal. Wählen Sie den Controller aus der Liste und bestimmen Sie seinen Wert (0 bis 127).</source>
        <translation>The ControlChange event sets a controller of a channel, such as volume, stereo position, modulation or sustain pedal. Choose the controller from the list and set its value (0 to 127).</translation>
    </message>
    <message>
        <source>Der Tempo-Befehl definiert das Tempo, mit dem das ganze Musikstück abgespielt wird.</source>
        <translation>The tempo event sets the tempo at which the whole piece is played.</translation>
    </message>
    <message>
        <source>Dieser Event dient zur Speicherung beliebiger Texte.</source>
        <translation>This event stores any text.</translation>
    </message>
    <message>
        <source>Dieser Event dient zur Aufnahme eines Copyright-Textes.</source>
        <translation>This event holds a copyright text.</translation>
    </message>
    <message>
        <source>Dieser Event dient der Zuordnung eines Instrumentnamens.</source>
        <translation>This event assigns an instrument name.</translation>
    </message>
    <message>
        <source>In diesem Event lässt sich der Text des Songs ablegen.</source>
        <translation>This event holds the lyrics of the song.</translation>
    </message>
    <message>
        <source>Dieser Event erlaubt die Markierung bestimmter Stellen im Midi-File.</source>
        <translation>This event marks certain places in the MIDI file.</translation>
    </message>
    <message>
        <source>Dieser Event markiert einen Einsatzpunkt, an dem zum Beispiel ein Geräusch oder eine Handlung auf der Bühne beginnt. Geben Sie einen beschreibenden Text ein.</source>
        <translation>This event marks a cue point, where for example a sound or an action on stage begins. Type a describing text.</translation>
    </message>
    <message>
        <source>Dieser Event gibt die Tonart des Musikstücks an.</source>
        <translation>This event gives the key of the piece.</translation>
    </message>
    <message>
        <source>Der gezeichnete Verlauf bestimmt die Stereoposition zwischen links (unten) und rechts (oben). Daraus entstehen im eingestellten Abstand ControlChange-Events (Panorama) im gewählten Track oder, mit &quot;Auf alle Tracks anwenden&quot;, in allen Tracks.</source>
        <translation>The drawn curve sets the stereo position between left (bottom) and right (top). From it ControlChange events (pan) are made at the set distance in the chosen track or, with &quot;Apply to all tracks&quot;, in all tracks.</translation>
    </message>
    <message>
        <source>Der SysEx-Event enthält systemexklusive Daten, die nur ein bestimmtes Gerät versteht, zum Beispiel zum Umschalten des Klangmodus. Ändern Sie die Daten nur, wenn Sie ihre Bedeutung kennen.</source>
        <translation>The SysEx event holds system exclusive data that only a certain device understands, for example to switch its sound mode. Change the data only if you know what they mean.</translation>
    </message>
    <message>
        <source>Dieser Event legt die Taktart fest.</source>
        <translation>This event sets the time signature.</translation>
    </message>
    <message>
        <source>Hier richten Sie Events automatisch aus, damit ungenau eingespielte Noten im Takt liegen. Wählen Sie Datei und Track, ob die Notenlängen oder die Startzeiten gerundet werden, unter &quot;Runden auf&quot; den Rasterabstand in Ticks und die Eventtypen; jeder Wert wird auf das nächste Vielfache des Abstands gesetzt.</source>
        <translation>Here you align events automatically, so that notes played in unevenly lie on the beat. Choose the file and the track, whether the note lengths or the start times are rounded, under &quot;Round to:&quot; the grid distance in ticks, and the event types; every value is set to the nearest multiple of the distance.</translation>
    </message>
    <message>
        <source>Der gezeichnete Verlauf bestimmt die Lautstärke der Kanäle zwischen 0 (leise, unten) und 127 (laut, oben). Daraus entstehen im eingestellten Abstand ControlChange-Events (Kanallautstärke) im gewählten Track oder, mit &quot;Auf alle Tracks anwenden&quot;, in allen Tracks.</source>
        <translation>The drawn curve sets the volume of the channels between 0 (quiet, bottom) and 127 (loud, top). From it ControlChange events (channel volume) are made at the set distance in the chosen track or, with &quot;Apply to all tracks&quot;, in all tracks.</translation>
    </message>
    <message>
        <source>Das Klavier spielt die Noten, die Sie mit der Maus anschlagen. Ist ein Notenfeld aktiv, wird die gespielte Note dort an der Cursorposition eingefügt; je länger Sie die Taste halten, desto länger wird die Note. Mit &quot;Immer im Vordergrund halten&quot; bleibt das Klavier über dem Notenfeld.</source>
        <translation>The piano plays the notes you strike with the mouse. When a note field is active, the note played is inserted there at the cursor position; the longer you hold the key, the longer the note. With &quot;Always on top&quot; the piano stays above the note field.</translation>
    </message>
    <message>
        <source>Hier machen Sie aus einer geöffneten Datei ein Preset für den Beat-Generator. Wählen Sie die Datei, geben Sie dem Rhythmus einen Namen und klicken Sie auf &quot;Konvertieren&quot;; er steht danach in der Presetliste zur Verfügung.</source>
        <translation>Here you make a preset for the beat generator from an open file. Choose the file, give the rhythm a name and click &quot;Convert&quot;; it is then available in the preset list.</translation>
    </message>
    <message>
        <source>Hier lassen Sie ein Musikstück langsam lauter einsetzen (LeadIn) oder leiser ausklingen (FadeOut). Wählen Sie Datei und Track oder &quot;Auf ganze Datei anwenden&quot;, dann LeadIn oder FadeOut, den Effektgrad und über wie viele erste oder letzte Ticks die Lautstärke ansteigen oder abfallen soll.</source>
        <translation>Here you let a piece start slowly louder (lead-in) or die away more quietly (fade-out). Choose the file and the track or &quot;Apply to the whole file&quot;, then lead-in or fade-out, the degree of the effect and over how many first or last ticks the volume is to rise or fall.</translation>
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
    <name>Instruments</name>
    <message>
        <source>Standard-Midi-Instrumente</source>
        <translation>General MIDI instruments</translation>
    </message>
    <message>
        <source>Schlagzeuginstrumente</source>
        <translation>Drum instruments</translation>
    </message>
    <message>
        <source>Die Hörprobe kann nicht geschrieben werden:
%1</source>
        <translation>The preview cannot be written:
%1</translation>
    </message>
    <message>
        <source>Instrumente</source>
        <translation>Instruments</translation>
    </message>
    <message>
        <source>Hoch</source>
        <translation>High</translation>
    </message>
    <message>
        <source>Tief</source>
        <translation>Low</translation>
    </message>
    <message>
        <source>Hörprobe</source>
        <translation>Preview</translation>
    </message>
</context>
<context>
    <name>KanalForm</name>
    <message>
        <source>Zu exportierende Tracks wählen</source>
        <translation>Choose the tracks to export</translation>
    </message>
    <message>
        <source>Anhören</source>
        <translation>Listen</translation>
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
        <source>Track %1# %2 (%3 Events)</source>
        <translation>Track %1# %2 (%3 events)</translation>
    </message>
    <message>
        <source>Bitte wählen Sie mindestens einen Track aus.</source>
        <translation>Please choose at least one track.</translation>
    </message>
    <message>
        <source>Tracks exportieren</source>
        <translation>Export Tracks</translation>
    </message>
    <message>
        <source>MIDI-Dateien (*.mid)</source>
        <translation>MIDI files (*.mid)</translation>
    </message>
    <message>
        <source>Die Datei „%1“ kann nicht geschrieben werden:
%2</source>
        <translation>The file “%1” cannot be written:
%2</translation>
    </message>
    <message>
        <source>Bitte öffnen Sie zuerst eine MIDI-Datei.</source>
        <translation>Please open a MIDI file first.</translation>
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
    <name>KeyboardInput</name>
    <message>
        <source>Es ist kein MIDI-Eingang gewählt. Bitte wählen Sie unter „Extras“ → „MIDI-Anschlüsse...“ das Gerät, von dem aufgenommen werden soll.</source>
        <translation>No MIDI input is chosen. Please choose the device to record from under “Extras” → “MIDI Ports...”.</translation>
    </message>
    <message>
        <source>Aufnehmen</source>
        <translation>Record</translation>
    </message>
    <message>
        <source>Es wurde nichts aufgenommen: Vom MIDI-Eingang kamen keine Noten, Controller, Programmwechsel oder Pitch-Wheel-Events.</source>
        <translation>Nothing was recorded: no notes, controllers, program changes or pitch wheel events came from the MIDI input.</translation>
    </message>
    <message>
        <source>Die Aufnahme kann nicht eingefügt werden, weil das Lied gerade gespeichert oder bearbeitet wird.</source>
        <translation>The recording cannot be inserted because the song is being saved or edited.</translation>
    </message>
</context>
<context>
    <name>KlavierForm</name>
    <message>
        <source>Klavier</source>
        <translation>Piano</translation>
    </message>
    <message>
        <source>Immer im Vordergrund halten</source>
        <translation>Always on top</translation>
    </message>
    <message>
        <source>Notenlänge: %1</source>
        <translation>Note length: %1</translation>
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
    <message>
        <source>Tonart</source>
        <translation>Key</translation>
    </message>
    <message>
        <source>Takt</source>
        <translation>Time signature</translation>
    </message>
    <message>
        <source>Instrumentenbeschreibung</source>
        <translation>Instrument name</translation>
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
    <message>
        <source>letzte Ticks</source>
        <translation>last ticks</translation>
    </message>
    <message>
        <source>Datei durchsuchen</source>
        <translation>Searching file</translation>
    </message>
    <message>
        <source>Track durchsuchen</source>
        <translation>Searching track</translation>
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
    <message>
        <source>Eingebauter Synthesizer (FluidSynth)</source>
        <translation>Built-in synthesizer (FluidSynth)</translation>
    </message>
    <message>
        <source>Kein Eingang</source>
        <translation>No input</translation>
    </message>
    <message>
        <source>%1 (nicht vorhanden)</source>
        <translation>%1 (not present)</translation>
    </message>
</context>
<context>
    <name>Model</name>
    <message>
        <source>Es wurde festgestellt, dass sich auf dem ersten Track Notenevents oder kanalbezogene Events befinden. Das könnte eventuell damit zusammenhängen, dass die Datei im Midi Format 0 gespeichert ist. Das könnte zu Komplikationen beim Abspielen führen. Es wird empfohlen, die kanalbezogenen Events auf einen alternativen Track zu verlagern. Soll Klangora diese Aufgabe übernehmen?</source>
        <translation>The first track holds note events or other channel events. This may be because the file is stored in MIDI format 0, and it can cause trouble during playback. It is recommended to move the channel events to another track. Shall Klangora do this?</translation>
    </message>
    <message>
        <source>Auf dem 1.Track wurden kanalbezogene Events gefunden und automatisch auf einen neuen Track mit der Beschriftung &apos;Kanalbezogene Events auf Track 1&apos; verschoben. (nähere Informationen zu kanalbezogenen und nicht-kanalbezogenen Events finden Sie in der Dokumentation).</source>
        <translation>Channel events were found on track 1 and moved automatically to a new track named &apos;Kanalbezogene Events auf Track 1&apos;. (The documentation tells more about channel and non-channel events.)</translation>
    </message>
    <message>
        <source>Die Datei ist beschädigt oder unvollständig; %1 Klangora zeigt, was sich lesen ließ; beim Speichern wird nur dieser Teil geschrieben.</source>
        <translation>The file is damaged or incomplete: %1 Klangora shows what could be read; saving writes only this part.</translation>
    </message>
    <message>
        <source>Die Datei ist im MIDI-Format 2 gespeichert: ihre Tracks sind voneinander unabhängige Muster, die nacheinander gedacht sind. Klangora spielt sie gleichzeitig ab und speichert das Lied im Format 1; andere Programme spielen die Muster danach ebenfalls gleichzeitig.</source>
        <translation>The file is stored in MIDI format 2: its tracks are independent patterns meant to follow one another. Klangora plays them at the same time and saves the song in format 1; other programs then play the patterns at the same time as well.</translation>
    </message>
    <message>
        <source>Der Arbeitsspeicher reicht nicht aus, um diese Datei zu öffnen. Die Datei wurde nicht geöffnet.</source>
        <translation>There is not enough memory to open this file. The file was not opened.</translation>
    </message>
    <message>
        <source>Die von Ihnen geöffnete Datei ist Passwortgeschützt, bitte geben Sie das zum Öffnen der Datei notwendige Passwort ein.</source>
        <translation>The file you opened is password protected. Please enter the password needed to open it.</translation>
    </message>
    <message>
        <source>Passwort eingeben</source>
        <translation>Enter password</translation>
    </message>
    <message>
        <source>Das von Ihnen eingegebene Passwort war falsch. Bitte achten Sie auf Groß- und Kleinschreibung und deaktivieren Sie möglicherweise aktivierte Tabulatorentasten. Wiederholen Sie dann Ihre Eingabe.</source>
        <translation>The password you entered was wrong. Please mind upper and lower case and switch off Caps Lock if it is on. Then enter it again.</translation>
    </message>
    <message>
        <source>Die Datei enthält keine Spur (MTrk) und kann nicht geöffnet werden.</source>
        <translation>The file holds no track (MTrk) and cannot be opened.</translation>
    </message>
    <message>
        <source>Die Datei ist leer und kann nicht geöffnet werden.</source>
        <translation>The file is empty and cannot be opened.</translation>
    </message>
    <message>
        <source>Die Datei ist keine MIDI-Datei oder mit einem Passwort geschützt.</source>
        <translation>The file is not a MIDI file, or it is protected by a password.</translation>
    </message>
    <message>
        <source>Die Datei ist keine MIDI-Datei, oder sie ist mit einem Passwort geschützt, das nicht eingegeben wurde.</source>
        <translation>The file is not a MIDI file, or it is protected by a password that was not entered.</translation>
    </message>
    <message>
        <source>Die Datei ist beschädigt: der Dateikopf ist unvollständig.</source>
        <translation>The file is damaged: its header is incomplete.</translation>
    </message>
    <message>
        <source>Die Datei &quot;%1&quot; konnte nicht gelesen werden: %2</source>
        <translation>The file &quot;%1&quot; could not be read: %2</translation>
    </message>
    <message>
        <source>Es ist ein Verzeichnis.</source>
        <translation>It is a directory.</translation>
    </message>
    <message>
        <source>Es ist keine gewöhnliche Datei (sondern ein Gerät oder eine Pipe).</source>
        <translation>It is not a regular file (but a device or a pipe).</translation>
    </message>
    <message>
        <source>Sie ist größer als %1 MB.</source>
        <translation>It is larger than %1 MB.</translation>
    </message>
    <message>
        <source>Die Standardausgabe konnte nicht geschrieben werden: %1</source>
        <translation>The standard output could not be written: %1</translation>
    </message>
    <message>
        <source>Die Datei &quot;%1&quot; konnte nicht geschrieben werden: %2</source>
        <translation>The file &quot;%1&quot; could not be written: %2</translation>
    </message>
    <message>
        <source>Sie existiert nicht.</source>
        <translation>It does not exist.</translation>
    </message>
    <message>
        <source>Das Verzeichnis existiert nicht.</source>
        <translation>The directory does not exist.</translation>
    </message>
    <message>
        <source>Ein Teil des Pfades ist kein Verzeichnis.</source>
        <translation>A part of the path is not a directory.</translation>
    </message>
    <message>
        <source>Keine Berechtigung, sie zu lesen.</source>
        <translation>No permission to read it.</translation>
    </message>
    <message>
        <source>Keine Berechtigung, in dieses Verzeichnis zu schreiben.</source>
        <translation>No permission to write into this directory.</translation>
    </message>
    <message>
        <source>Keine Berechtigung, sie zu schreiben.</source>
        <translation>No permission to write it.</translation>
    </message>
    <message>
        <source>Ein Ein-/Ausgabefehler ist aufgetreten.</source>
        <translation>An input/output error occurred.</translation>
    </message>
    <message>
        <source>Der Datenträger ist voll.</source>
        <translation>The disk is full.</translation>
    </message>
    <message>
        <source>Der zugeteilte Speicherplatz ist erschöpft.</source>
        <translation>The disk quota is exhausted.</translation>
    </message>
    <message>
        <source>Das Dateisystem ist schreibgeschützt.</source>
        <translation>The file system is read-only.</translation>
    </message>
    <message>
        <source>Der Dateiname oder der Pfad ist zu lang.</source>
        <translation>The file name or the path is too long.</translation>
    </message>
    <message>
        <source>Der Pfad enthält zu viele Verknüpfungen (vielleicht eine, die auf sich selbst zeigt).</source>
        <translation>The path contains too many links (perhaps one that points to itself).</translation>
    </message>
    <message>
        <source>Die Datei wird gerade als Programm ausgeführt.</source>
        <translation>The file is being run as a program.</translation>
    </message>
    <message>
        <source>Die Datei oder das Gerät ist belegt.</source>
        <translation>The file or the device is busy.</translation>
    </message>
    <message>
        <source>Es sind zu viele Dateien geöffnet.</source>
        <translation>Too many files are open.</translation>
    </message>
    <message>
        <source>Der Arbeitsspeicher reicht nicht aus.</source>
        <translation>There is not enough memory.</translation>
    </message>
    <message>
        <source>Die Datei ist zu groß für das Dateisystem.</source>
        <translation>The file is too large for the file system.</translation>
    </message>
    <message>
        <source>Der Name ist auf diesem Datenträger nicht erlaubt.</source>
        <translation>The name is not allowed on this disk.</translation>
    </message>
    <message>
        <source>Die Datei liegt auf einem anderen Datenträger.</source>
        <translation>The file is on another disk.</translation>
    </message>
    <message>
        <source>Die Datei ist gerade nicht verfügbar; bitte später noch einmal versuchen.</source>
        <translation>The file is not available right now; please try again later.</translation>
    </message>
    <message>
        <source>Das Programm, das aus der Pipe liest, hat sie geschlossen.</source>
        <translation>The program reading from the pipe has closed it.</translation>
    </message>
    <message>
        <source>Das Gerät ist nicht vorhanden.</source>
        <translation>The device does not exist.</translation>
    </message>
    <message>
        <source>Die Datei auf dem Netzlaufwerk gibt es so nicht mehr.</source>
        <translation>The file on the network drive no longer exists as it was.</translation>
    </message>
    <message>
        <source>Der Datenträger antwortet nicht.</source>
        <translation>The disk does not answer.</translation>
    </message>
    <message>
        <source>Der Datenträger ist nicht mehr verbunden.</source>
        <translation>The disk is no longer connected.</translation>
    </message>
    <message>
        <source>Unter diesem Namen gibt es schon etwas anderes.</source>
        <translation>Something else already exists under this name.</translation>
    </message>
    <message>
        <source>Unter diesem Namen gibt es ein Verzeichnis.</source>
        <translation>There is a directory under this name.</translation>
    </message>
    <message>
        <source>Das Dateisystem kann das nicht.</source>
        <translation>The file system cannot do that.</translation>
    </message>
    <message>
        <source>Systemfehler %1 (%2).</source>
        <translation>System error %1 (%2).</translation>
    </message>
    <message>
        <source>Die Datei &quot;%1&quot; ist leer und kann nicht geöffnet werden.</source>
        <translation>The file &quot;%1&quot; is empty and cannot be opened.</translation>
    </message>
    <message>
        <source>Die Wiederherstellungskopie ist leer.</source>
        <translation>The recovery copy is empty.</translation>
    </message>
    <message>
        <source>Die Wiederherstellungskopie ist beschädigt: ihr Kopf ist nicht lesbar.</source>
        <translation>The recovery copy is damaged: its header cannot be read.</translation>
    </message>
    <message>
        <source>Die Wiederherstellungskopie ist unvollständig: es fehlen %1 von %2 Bytes.</source>
        <translation>The recovery copy is incomplete: %1 of %2 bytes are missing.</translation>
    </message>
    <message>
        <source>Die Wiederherstellungskopie ist beschädigt: ihr Inhalt stimmt nicht mit ihrer Prüfsumme überein.</source>
        <translation>The recovery copy is damaged: its content does not match its checksum.</translation>
    </message>
    <message>
        <source>Der Ordner für Wiederherstellungskopien &quot;%1&quot; kann nicht angelegt werden: %2</source>
        <translation>The folder for recovery copies &quot;%1&quot; cannot be created: %2</translation>
    </message>
    <message>
        <source>Keine Sicherung %1 angelegt: </source>
        <translation>No backup %1 made: </translation>
    </message>
    <message>
        <source>Die Datei &apos;%1&apos; wurde im Verzeichnis %2 nicht gefunden. Ohne Sie ist das Programm nicht funktionsfähig. Sie können nach Ihr manuell suchen, und sie in das o.g. Verzeichnis kopieren. Sollte sich diese Datei nicht auf Ihrem Rechner befinden, dann installieren sie das Programm neu.</source>
        <translation>The file &apos;%1&apos; was not found in the folder %2. The program cannot work without it. You can look for it yourself and copy it into that folder. If the file is not on your computer, install the program again.</translation>
    </message>
    <message>
        <source>Die Einstellungen konnten nicht gespeichert werden.</source>
        <translation>The settings could not be saved.</translation>
    </message>
    <message>
        <source>Noten</source>
        <translation>Notes</translation>
    </message>
    <message>
        <source>Tempoevents</source>
        <translation>Tempo events</translation>
    </message>
    <message>
        <source>Tonartwechsel</source>
        <translation>Key changes</translation>
    </message>
    <message>
        <source>Aftertouch-Events</source>
        <translation>Aftertouch events</translation>
    </message>
    <message>
        <source>PitchWheel-Events</source>
        <translation>PitchWheel events</translation>
    </message>
    <message>
        <source>Programchange-Events</source>
        <translation>ProgramChange events</translation>
    </message>
    <message>
        <source>ControlChange-Events</source>
        <translation>ControlChange events</translation>
    </message>
    <message>
        <source>Channelpressure-Events</source>
        <translation>ChannelPressure events</translation>
    </message>
    <message>
        <source>Systemexklusive Events</source>
        <translation>System exclusive events</translation>
    </message>
    <message>
        <source>Taktwechsel</source>
        <translation>Time signature changes</translation>
    </message>
    <message>
        <source>Urheberrechteinträge (Copyright)</source>
        <translation>Copyright entries</translation>
    </message>
    <message>
        <source>Texteinträge</source>
        <translation>Text entries</translation>
    </message>
    <message>
        <source>Instrumentenbeschreibungen</source>
        <translation>Instrument names</translation>
    </message>
    <message>
        <source>Songtexte (Lyric)</source>
        <translation>Lyrics</translation>
    </message>
    <message>
        <source>Marker</source>
        <translation>Marker</translation>
    </message>
    <message>
        <source>Cue Points</source>
        <translation>Cue points</translation>
    </message>
    <message>
        <source>Takt %1</source>
        <translation>Bar %1</translation>
    </message>
    <message>
        <source>Erster Event:</source>
        <translation>First event:</translation>
    </message>
    <message>
        <source>Letzter Event:</source>
        <translation>Last event: </translation>
    </message>
    <message>
        <source>%1 Events</source>
        <translation>%1 events</translation>
    </message>
    <message>
        <source>Sie ist eine Verknüpfung auf etwas, das es nicht gibt.</source>
        <translation>It is a link to something that does not exist.</translation>
    </message>
    <message>
        <source>Sie ist schreibgeschützt und wird nicht überschrieben. Heben Sie den Schreibschutz auf oder wählen Sie einen anderen Namen.</source>
        <translation>It is write-protected and is not overwritten. Remove the write protection or choose another name.</translation>
    </message>
    <message>
        <source>Unter diesem Namen gibt es einen Socket, keine Datei.</source>
        <translation>This name belongs to a socket, not a file.</translation>
    </message>
    <message>
        <source>Unter diesem Namen gibt es einen Datenträger, keine Datei.</source>
        <translation>This name belongs to a storage device, not a file.</translation>
    </message>
    <message>
        <source>Unter diesem Namen gibt es etwas, das keine gewöhnliche Datei ist.</source>
        <translation>This name belongs to something that is not an ordinary file.</translation>
    </message>
    <message>
        <source>Sie hat sich während des Schreibens in etwas anderes verwandelt.</source>
        <translation>It turned into something else while it was being written.</translation>
    </message>
    <message>
        <source>Die Zwischendatei ließ sich nicht lesen: %1</source>
        <translation>The temporary file could not be read: %1</translation>
    </message>
    <message>
        <source>kein Dateiname angegeben.</source>
        <translation>no file name given.</translation>
    </message>
    <message>
        <source>Die Zwischendatei ließ sich nicht anlegen: %1</source>
        <translation>The temporary file could not be created: %1</translation>
    </message>
    <message>
        <source>Datei laden %1: %2</source>
        <translation>Loading file %1: %2</translation>
    </message>
    <message>
        <source>Track %1 endet mitten in einer Zeitangabe.</source>
        <translation>Track %1 ends in the middle of a delta time.</translation>
    </message>
    <message>
        <source>Track %1 enthält Zeiten jenseits von 2147483647 Ticks; der Rest des Tracks fehlt.</source>
        <translation>Track %1 holds times beyond 2147483647 ticks; the rest of the track is missing.</translation>
    </message>
    <message>
        <source>Track %1 endet nach einer Zeitangabe ohne Event.</source>
        <translation>Track %1 ends after a delta time without an event.</translation>
    </message>
    <message>
        <source>Track %1 endet mitten in einem Event.</source>
        <translation>Track %1 ends in the middle of an event.</translation>
    </message>
    <message>
        <source>Track %1 endet mitten in einem Meta-Event.</source>
        <translation>Track %1 ends in the middle of a meta event.</translation>
    </message>
    <message>
        <source>Track %1 endet mitten in einem Meta- oder SysEx-Event.</source>
        <translation>Track %1 ends in the middle of a meta or SysEx event.</translation>
    </message>
    <message>
        <source>Die Datei zählt ihre Zeit in SMPTE-Bildern (%1 Bilder je Sekunde) statt in Ticks je Viertelnote. Solche Dateien kann Klangora nicht öffnen.</source>
        <translation>The file counts its time in SMPTE frames (%1 frames per second) instead of ticks per quarter note. Klangora cannot open such files.</translation>
    </message>
    <message>
        <source>der Dateikopf gibt als Auflösung 0 Ticks je Viertelnote an; Klangora rechnet mit 192.</source>
        <translation>the file header gives a resolution of 0 ticks per quarter note; Klangora uses 192.</translation>
    </message>
    <message>
        <source>der Dateikopf ist kürzer als 6 Bytes.</source>
        <translation>the file header is shorter than 6 bytes.</translation>
    </message>
    <message>
        <source>der Dateikopf hat eine falsche Längenangabe.</source>
        <translation>the file header has a wrong length.</translation>
    </message>
    <message>
        <source>die Datei endet vorzeitig.</source>
        <translation>the file ends too early.</translation>
    </message>
    <message>
        <source>Die Datei enthält mehr als %1 Tracks. So viele kann eine MIDI-Datei nicht speichern; Klangora öffnet sie nicht.</source>
        <translation>The file holds more than %1 tracks. A MIDI file cannot store that many; Klangora does not open it.</translation>
    </message>
    <message>
        <source>die Datei endet im Kopf von Track %1.</source>
        <translation>the file ends in the header of track %1.</translation>
    </message>
    <message>
        <source>der Dateikopf kündigt %1 Tracks an, die Datei enthält nur %2.</source>
        <translation>the file header announces %1 tracks, the file holds only %2.</translation>
    </message>
    <message>
        <source>Track %1 hat eine falsche Längenangabe.</source>
        <translation>Track %1 has a wrong length.</translation>
    </message>
    <message>
        <source>Track %1 ist kürzer als angegeben: die Datei endet vorzeitig.</source>
        <translation>Track %1 is shorter than its length says: the file ends too early.</translation>
    </message>
    <message>
        <source>vor Track 1 stehen Bytes, die zu keinem Abschnitt der Datei gehören.</source>
        <translation>before track 1 there are bytes that belong to no chunk of the file.</translation>
    </message>
    <message>
        <source>hinter Track %1 stehen Bytes, die zu keinem Abschnitt der Datei gehören.</source>
        <translation>after track %1 there are bytes that belong to no chunk of the file.</translation>
    </message>
    <message>
        <source>Datei laden</source>
        <translation>Loading file</translation>
    </message>
    <message>
        <source>Track %1 Delay berechnen</source>
        <translation>Track %1: computing delays</translation>
    </message>
    <message>
        <source>%1 Events schreiben</source>
        <translation>%1: writing events</translation>
    </message>
    <message>
        <source>Datei schreiben</source>
        <translation>Writing file</translation>
    </message>
    <message>
        <source>Die Auflösung %1 liegt nicht zwischen 1 und 32767 Ticks je Viertelnote. Die Datei wurde nicht gespeichert.</source>
        <translation>The resolution %1 is not between 1 and 32767 ticks per quarter note. The file was not saved.</translation>
    </message>
    <message>
        <source>Eine MIDI-Datei kann höchstens 65535 Tracks enthalten. Die Datei wurde nicht gespeichert.</source>
        <translation>A MIDI file can hold at most 65535 tracks. The file was not saved.</translation>
    </message>
    <message>
        <source>%1 enthält eine Taktangabe %2. Eine MIDI-Datei kann nur Zweierpotenzen (1, 2, 4, 8 ...) als Nenner speichern. Die Datei wurde nicht gespeichert.</source>
        <translation>%1 holds a time signature %2. A MIDI file can only store powers of two (1, 2, 4, 8 ...) as the denominator. The file was not saved.</translation>
    </message>
    <message>
        <source>%1 enthält eine ungültige Tonart (%2). Die Datei wurde nicht gespeichert.</source>
        <translation>%1 holds an invalid key (%2). The file was not saved.</translation>
    </message>
    <message>
        <source>%1 enthält einen Zeitabstand von mehr als 268435455 Ticks, den eine MIDI-Datei nicht speichern kann. Die Datei wurde nicht gespeichert.</source>
        <translation>%1 holds a time gap of more than 268435455 ticks, which a MIDI file cannot store. The file was not saved.</translation>
    </message>
    <message>
        <source>%1 ist zu groß für eine MIDI-Datei. Die Datei wurde nicht gespeichert.</source>
        <translation>%1 is too large for a MIDI file. The file was not saved.</translation>
    </message>
    <message>
        <source>Der Arbeitsspeicher reicht nicht aus, um die Datei zu schreiben. Die Datei wurde nicht gespeichert.</source>
        <translation>There is not enough memory to write the file. The file was not saved.</translation>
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
    <name>NotenForm</name>
    <message>
        <source>Noten</source>
        <translation>Notes</translation>
    </message>
    <message>
        <source>Anhören</source>
        <translation>Listen</translation>
    </message>
    <message>
        <source>Instrument</source>
        <translation>Instrument</translation>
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
    <message>
        <source>Aus</source>
        <translation>Off</translation>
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
    <message>
        <source>Die beiden eingegebenen Passwörter stimmen nicht überein. Bitte geben Sie das Passwort in beide Felder gleich ein.</source>
        <translation>The two passwords do not match. Please enter the same password in both fields.</translation>
    </message>
    <message>
        <source>Das Passwort enthält Zeichen, die nicht gespeichert werden können. Erlaubt sind nur Zeichen des westeuropäischen Zeichensatzes (Latin-1).</source>
        <translation>The password contains characters that cannot be stored. Only characters of the Western European character set (Latin-1) are allowed.</translation>
    </message>
    <message>
        <source>Mit diesem Passwort wäre die geschützte Datei beim Öffnen nicht als geschützt zu erkennen. Bitte wählen Sie ein anderes Passwort.</source>
        <translation>With this password the protected file could not be recognised as protected when it is opened. Please choose another password.</translation>
    </message>
    <message>
        <source>Der Song ist gerade mit einer anderen Aufgabe beschäftigt. Bitte versuchen Sie es gleich noch einmal.</source>
        <translation>The song is busy with another task. Please try again in a moment.</translation>
    </message>
    <message>
        <source>Es sind keine Dateien geöffnet. Erst nach dem Öffnen einer Datei können Sie sie mit einem Passwort schützen.</source>
        <translation>No files are open. Open a file first to protect it with a password.</translation>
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
    <message>
        <source>Beim Abspielen ist folgender Fehler aufgetreten:
Fehlernummer:%1
%2</source>
        <translation>The following error occurred during playback:
Error number:%1
%2</translation>
    </message>
    <message>
        <source>Die Datei zum Abspielen kann nicht geschrieben werden:
%1</source>
        <translation>The file to play cannot be written:
%1</translation>
    </message>
</context>
<context>
    <name>Playback</name>
    <message>
        <source>Die SoundFont-Datei „%1“ aus KLANGORA_SOUNDFONT wurde nicht gefunden. Bitte geben Sie eine vorhandene SoundFont-Datei (.sf2) an.</source>
        <translation>The SoundFont file “%1” from KLANGORA_SOUNDFONT was not found. Please give an existing SoundFont file (.sf2).</translation>
    </message>
    <message>
        <source>Die SoundFont-Datei „%1“ aus den Einstellungen wurde nicht gefunden. Bitte geben Sie eine vorhandene SoundFont-Datei (.sf2) an.</source>
        <translation>The SoundFont file “%1” from the settings was not found. Please give an existing SoundFont file (.sf2).</translation>
    </message>
    <message>
        <source>Es wurde keine SoundFont-Datei gefunden. Bitte installieren Sie das Paket „fluid-soundfont-gm“ (sudo apt-get install fluid-soundfont-gm) oder setzen Sie die Umgebungsvariable KLANGORA_SOUNDFONT auf eine SoundFont-Datei (.sf2).</source>
        <translation>No SoundFont file was found. Please install the package “fluid-soundfont-gm” (sudo apt-get install fluid-soundfont-gm) or set the environment variable KLANGORA_SOUNDFONT to a SoundFont file (.sf2).</translation>
    </message>
    <message>
        <source>Die SoundFont-Datei „%1“ kann nicht geladen werden. Bitte installieren Sie das Paket „fluid-soundfont-gm“ neu oder setzen Sie KLANGORA_SOUNDFONT auf eine andere SoundFont-Datei (.sf2).</source>
        <translation>The SoundFont file “%1” cannot be loaded. Please reinstall the package “fluid-soundfont-gm” or set KLANGORA_SOUNDFONT to another SoundFont file (.sf2).</translation>
    </message>
    <message>
        <source>Der Synthesizer FluidSynth kann nicht gestartet werden. Bitte installieren Sie das Paket „libfluidsynth3“ neu.</source>
        <translation>The FluidSynth synthesizer cannot be started. Please reinstall the package “libfluidsynth3”.</translation>
    </message>
    <message>
        <source>Das Lied kann nicht abgespielt werden.</source>
        <translation>The song cannot be played.</translation>
    </message>
    <message>
        <source> oder </source>
        <translation> or </translation>
    </message>
    <message>
        <source>Der Name „%1“ hat keine Endung. Audiodateien schreibt Klangora mit der Endung %2; bitte hängen Sie eine davon an.</source>
        <translation>The name “%1” has no extension. Klangora writes audio files with the extension %2; please add one of them.</translation>
    </message>
    <message>
        <source>Audiodateien mit der Endung „%1“ kann Klangora nicht schreiben. Bitte wählen Sie %2.</source>
        <translation>Klangora cannot write audio files with the extension “%1”. Please choose %2.</translation>
    </message>
    <message>
        <source>Das Lied kann nicht als MIDI-Datei gelesen werden.</source>
        <translation>The song cannot be read as a MIDI file.</translation>
    </message>
    <message>
        <source>FluidSynth kann die Audiodatei nicht anlegen. Bitte prüfen Sie, ob das Verzeichnis beschreibbar ist und genug Platz hat.</source>
        <translation>FluidSynth cannot create the audio file. Please check that the folder can be written and has enough space.</translation>
    </message>
    <message>
        <source>Der Klang konnte nicht vollständig geschrieben werden.</source>
        <translation>The sound could not be written completely.</translation>
    </message>
    <message>
        <source>Die SoundFont-Datei „%1“ kann nicht geladen werden.</source>
        <translation>The SoundFont file “%1” cannot be loaded.</translation>
    </message>
    <message>
        <source>Es wurde keine Audioausgabe gefunden: FluidSynth konnte weder PipeWire oder PulseAudio noch ALSA öffnen. Bitte schließen Sie ein Audiogerät an und starten Sie den Sound-Server.</source>
        <translation>No audio output was found: FluidSynth could open neither PipeWire nor PulseAudio nor ALSA. Please connect an audio device and start the sound server.</translation>
    </message>
    <message>
        <source>Die Datei kann nicht abgespielt werden.</source>
        <translation>The file cannot be played.</translation>
    </message>
    <message>
        <source>Der MIDI-Anschluss „%1“ ist nicht vorhanden (das Gerät ist nicht angeschlossen oder das Programm bzw. der MIDI-Server läuft nicht). Klangora spielt stattdessen über den eingebauten Synthesizer.</source>
        <translation>The MIDI port “%1” is not present (the device is not connected, or the program or the MIDI server is not running). Klangora plays through the built-in synthesizer instead.</translation>
    </message>
    <message>
        <source>Der MIDI-Anschluss „%1“ kann nicht geöffnet werden. Klangora spielt stattdessen über den eingebauten Synthesizer. Bitte prüfen Sie, ob das Gerät eingeschaltet ist und kein anderes Programm den Anschluss für sich allein belegt.</source>
        <translation>The MIDI port “%1” cannot be opened. Klangora plays through the built-in synthesizer instead. Please check that the device is switched on and that no other program holds the port for itself.</translation>
    </message>
    <message>
        <source>Der MIDI-Eingang „%1“ ist nicht vorhanden (das Gerät ist nicht angeschlossen oder der MIDI-Server läuft nicht).</source>
        <translation>The MIDI input “%1” is not present (the device is not connected or the MIDI server is not running).</translation>
    </message>
    <message>
        <source>Der MIDI-Eingang „%1“ kann nicht geöffnet werden. Bitte prüfen Sie, ob das Gerät eingeschaltet ist und kein anderes Programm den Anschluss für sich allein belegt.</source>
        <translation>The MIDI input “%1” cannot be opened. Please check that the device is switched on and that no other program holds the port for itself.</translation>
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
    <message>
        <source>Instrumentenbeschreibung</source>
        <translation>Instrument name</translation>
    </message>
    <message>
        <source>Der Text enthält Zeichen, die eine MIDI-Datei nicht speichern kann. Erlaubt sind nur Zeichen des westeuropäischen Zeichensatzes (Latin-1).</source>
        <translation>The text contains characters that a MIDI file cannot store. Only characters of the Western European character set (Latin-1) are allowed.</translation>
    </message>
    <message>
        <source>Das von Ihnen eingegebene Tempo ist ungültig!</source>
        <translation>The tempo you entered is not valid!</translation>
    </message>
    <message>
        <source>Das von Ihnen eingegebene Tempo ist ungültig! Eine MIDI-Datei kann nur Tempi von 3,58 bis 60000000 Vierteln pro Minute speichern.</source>
        <translation>The tempo you entered is not valid! A MIDI file can only store tempos from 3.58 to 60000000 quarter notes per minute.</translation>
    </message>
    <message>
        <source>Die Zeit muss zwischen 0 und 268435455 Ticks liegen.</source>
        <translation>The time must lie between 0 and 268435455 ticks.</translation>
    </message>
    <message>
        <source>Für die Auflösung sind nur Werte zwischen 1 und 8190 zulassbar.</source>
        <translation>The resolution must be between 1 and 8190.</translation>
    </message>
    <message>
        <source>Der Song ist gerade mit einer anderen Aufgabe beschäftigt. Bitte versuchen Sie es gleich noch einmal.</source>
        <translation>The song is busy with another task. Please try again in a moment.</translation>
    </message>
    <message>
        <source>Es sind keine Dateien geöffnet. Erst nach dem Öffnen einer Datei sind Sie in der Lage, die Eigenschaften dieser Datei zu betrachten oder zu editieren.</source>
        <translation>No files are open. Open a file first to view or edit its properties.</translation>
    </message>
</context>
<context>
    <name>QtDialogs</name>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Farbe wählen</source>
        <translation>Choose colour</translation>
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
    <message>
        <source>Die Wiederherstellungskopie von &apos;%1&apos; ist mit einem Passwort geschützt. Bitte geben Sie das Passwort des Songs ein.</source>
        <translation>The recovery copy of &apos;%1&apos; is protected with a password. Please enter the song&apos;s password.</translation>
    </message>
    <message>
        <source>Sollen die Wiederherstellungskopien gelöscht werden? Die ungespeicherten Änderungen dieser Songs gehen dann endgültig verloren.</source>
        <translation>Delete the recovery copies? The unsaved changes of these songs will then be lost for good.</translation>
    </message>
</context>
<context>
    <name>RecoveryKeeper</name>
    <message>
        <source>Die Wiederherstellungskopie von &apos;%1&apos; konnte nicht geschrieben werden. %2</source>
        <translation>The recovery copy of &apos;%1&apos; could not be written. %2</translation>
    </message>
</context>
<context>
    <name>Sequencer</name>
    <message>
        <source>Die Datei „%1“ kann nicht gelesen werden oder ist keine MIDI-Datei.</source>
        <translation>The file “%1” cannot be read or is not a MIDI file.</translation>
    </message>
    <message>
        <source>Es ist keine Datei zum Abspielen geöffnet.</source>
        <translation>No file to play is open.</translation>
    </message>
    <message>
        <source>Unbekannter Befehl für das Abspielgerät: %1</source>
        <translation>Unknown command for the playback device: %1</translation>
    </message>
    <message>
        <source>Der Synthesizer FluidSynth kann nicht gestartet werden. Bitte installieren Sie das Paket „libfluidsynth3“ neu.</source>
        <translation>The FluidSynth synthesizer cannot be started. Please reinstall the package “libfluidsynth3”.</translation>
    </message>
    <message>
        <source>Es wurde keine Audioausgabe gefunden: FluidSynth konnte weder PipeWire oder PulseAudio noch ALSA öffnen. Bitte schließen Sie ein Audiogerät an und starten Sie den Sound-Server (Paket „pipewire-pulse“ oder „pulseaudio“) oder prüfen Sie die ALSA-Einstellungen.</source>
        <translation>No audio output was found: FluidSynth could open neither PipeWire nor PulseAudio nor ALSA. Please connect an audio device and start the sound server (package “pipewire-pulse” or “pulseaudio”), or check the ALSA settings.</translation>
    </message>
    <message>
        <source>Die Datei „%1“ kann nicht abgespielt werden.</source>
        <translation>The file “%1” cannot be played.</translation>
    </message>
    <message>
        <source>Die Wiedergabe kann nicht gestartet werden.</source>
        <translation>Playback cannot be started.</translation>
    </message>
    <message>
        <source>Der Synthesizer FluidSynth kann nicht gestartet werden.</source>
        <translation>The FluidSynth synthesizer cannot be started.</translation>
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
    <message>
        <source>Das Mailprogramm konnte nicht geöffnet werden. Bitte schreiben Sie Ihre Nachricht an %1.</source>
        <translation>The mail program could not be opened. Please write your message to %1.</translation>
    </message>
    <message>
        <source>Die Dokumentation (Dokumentation.pdf) konnte nicht geöffnet werden. Es ist kein Programm zum Anzeigen von PDF-Dateien eingerichtet.</source>
        <translation>The documentation (Dokumentation.pdf) could not be opened. No program for viewing PDF files is set up.</translation>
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
    <name>Tools</name>
    <message>
        <source>Autoausrichtung</source>
        <translation>Auto Align</translation>
    </message>
    <message>
        <source>Bitte geben Sie eine gültige Zahl in das entsprechende Feld ein.</source>
        <translation>Please enter a valid number in the field.</translation>
    </message>
    <message>
        <source>Bitte wählen Sie mindestens einen Eventtyp, auf den das Ausrichten angewendet werden soll.</source>
        <translation>Please choose at least one event type to align.</translation>
    </message>
    <message>
        <source>Sind Sie sicher, dass Sie den aktuellen Vorgang abbrechen möchten? Das Beat-Fenster wird dann geschlossen.</source>
        <translation>Are you sure you want to cancel? The beat window will then be closed.</translation>
    </message>
    <message>
        <source>Assistenten beenden?</source>
        <translation>Quit the wizard?</translation>
    </message>
    <message>
        <source>Fehler</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Achtung!</source>
        <translation>Attention!</translation>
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
        <source>Tracks zusammenschreiben</source>
        <translation>Merge Tracks</translation>
    </message>
    <message>
        <source>Mindestens ein Track muss selektiert sein, der zusammengefasst werden soll.</source>
        <translation>At least one track to merge must be selected.</translation>
    </message>
    <message>
        <source>Sie können nicht einen Track, den sie selektiert haben, als Zieltrack angeben.</source>
        <translation>A track you selected cannot be the target track.</translation>
    </message>
    <message>
        <source>Die Quelltracks können nicht gelöscht werden, denn die Quelldatei hätte danach keinen Track mehr. Ein Lied braucht mindestens einen Track.</source>
        <translation>The source tracks cannot be deleted, because the source file would have no track left. A song needs at least one track.</translation>
    </message>
    <message>
        <source>Ein Rhythmus mit diesem Namen existiert bereits. Soll der bestehende Rhythmus überschrieben werden?</source>
        <translation>A rhythm with this name already exists. Do you want to overwrite it?</translation>
    </message>
    <message>
        <source>Rhythmus überschreiben?</source>
        <translation>Overwrite rhythm?</translation>
    </message>
    <message>
        <source>Track aufspalten</source>
        <translation>Split Track</translation>
    </message>
    <message>
        <source>Auf dem Track wurden keine kanalbezogenen Events gefunden. Es wurden keine Trackextrakte erstellt.</source>
        <translation>No channel events were found on the track. No track extracts were made.</translation>
    </message>
    <message>
        <source>Auf dem Track wurden keine kanalbezogenen Events gefunden. Es wurden keine Trackextrakte erstellt. Der Quelltrack wurde nicht gelöscht.</source>
        <translation>No channel events were found on the track. No track extracts were made. The source track was not deleted.</translation>
    </message>
    <message>
        <source>Der Name enthält Zeichen, die in einer MIDI-Datei nicht gespeichert werden können.</source>
        <translation>The name contains characters that cannot be stored in a MIDI file.</translation>
    </message>
    <message>
        <source>Kanalimport</source>
        <translation>Channel Import</translation>
    </message>
    <message>
        <source>Der letzte Track eines Liedes kann nicht herausgenommen werden. Ein Lied braucht mindestens einen Track.</source>
        <translation>The last track of a song cannot be taken out. A song needs at least one track.</translation>
    </message>
    <message>
        <source>Tatsächl. Startzeit: </source>
        <translation>Actual start time: </translation>
    </message>
    <message>
        <source>Transponieren</source>
        <translation>Transpose</translation>
    </message>
    <message>
        <source>Angezeigte Events: %1</source>
        <translation>Events shown: %1</translation>
    </message>
    <message>
        <source>Notenwerte</source>
        <translation>Notes</translation>
    </message>
    <message>
        <source>Lautstärken (jedes Events)</source>
        <translation>Velocities (each event)</translation>
    </message>
    <message>
        <source>127 (laut)</source>
        <translation>127 (loud)</translation>
    </message>
    <message>
        <source>0 (leise)</source>
        <translation>0 (soft)</translation>
    </message>
    <message>
        <source>Lautstärken (kanalbezogen)</source>
        <translation>Channel volume</translation>
    </message>
    <message>
        <source>Lautstärkeevent je</source>
        <translation>Volume event every</translation>
    </message>
    <message>
        <source>Tempoevent je</source>
        <translation>Tempo event every</translation>
    </message>
    <message>
        <source>Stereo-Raumverteilung</source>
        <translation>Panorama</translation>
    </message>
    <message>
        <source>Rechts</source>
        <translation>Right</translation>
    </message>
    <message>
        <source>Links</source>
        <translation>Left</translation>
    </message>
    <message>
        <source>Stereoevent je</source>
        <translation>Pan event every</translation>
    </message>
    <message>
        <source>PitchWheel (Drehrad)</source>
        <translation>PitchWheel</translation>
    </message>
    <message>
        <source>PitchWheelevent je</source>
        <translation>PitchWheel event every</translation>
    </message>
    <message>
        <source>(kein Preset)</source>
        <translation>(no preset)</translation>
    </message>
    <message>
        <source>Eine Notenlänge läge nach dem Ausrichten über %1 Ticks; weiter reicht keine MIDI-Datei. Bitte wählen Sie ein kleineres Raster.</source>
        <translation>A note length would be beyond %1 ticks after aligning; no MIDI file reaches further. Please choose a smaller grid.</translation>
    </message>
    <message>
        <source>Eine Startzeit läge nach dem Ausrichten über %1 Ticks; weiter reicht keine MIDI-Datei. Bitte wählen Sie ein kleineres Raster.</source>
        <translation>A start time would be beyond %1 ticks after aligning; no MIDI file reaches further. Please choose a smaller grid.</translation>
    </message>
    <message>
        <source>Ausrichten...</source>
        <translation>Aligning...</translation>
    </message>
    <message>
        <source>Bitte geben Sie ein gültiges Interval ein. Ein gültiges Interval ist eine positive Ganzzahl.</source>
        <translation>Please enter a valid interval. A valid interval is a positive whole number.</translation>
    </message>
    <message>
        <source>Bitte geben Sie einen gültigen ersten Beat ein. Ein gültiger erster Beat ist eine positive Ganzzahl oder Null.</source>
        <translation>Please enter a valid first beat. A valid first beat is a positive whole number or zero.</translation>
    </message>
    <message>
        <source>Bitte geben Sie einen gültigen letzten Beat ein. Ein gültiger letzter Beat ist eine positive Ganzzahl größer als Null.</source>
        <translation>Please enter a valid last beat. A valid last beat is a whole number greater than zero.</translation>
    </message>
    <message>
        <source>Der letzte Beat muss größer sein als der erste Beat.</source>
        <translation>The last beat must be greater than the first beat.</translation>
    </message>
    <message>
        <source>Der letzte Beat darf höchstens %1 sein.</source>
        <translation>The last beat may be at most %1.</translation>
    </message>
    <message>
        <source>Bitte wählen Sie eine Datei aus, in der der Beat erstellt werden soll.</source>
        <translation>Please choose the file in which the beat is to be made.</translation>
    </message>
    <message>
        <source>Bitte wählen Sie ein Instrument aus, mit dem der Beat gespielt werden soll.</source>
        <translation>Please choose the instrument that is to play the beat.</translation>
    </message>
    <message>
        <source>Bitte erstellen Sie in dem hierfür vorgesehenen Feld Noten, bevor Sie einen Beat erstellen</source>
        <translation>Please make notes in the field provided for them before you make a beat</translation>
    </message>
    <message>
        <source>Das Muster hat die Länge 0 und kann nicht fortlaufend wiederholt werden. Bitte geben Sie seinen Noten eine Länge, oder wiederholen Sie es in einem festen Interval.</source>
        <translation>The pattern has length 0 and cannot be repeated endlessly. Please give its notes a length, or repeat it at a fixed interval.</translation>
    </message>
    <message>
        <source>Der Beat würde mehr als 2.000.000 Events erzeugen. Bitte wählen Sie ein größeres Interval oder einen kürzeren Bereich zwischen dem ersten und dem letzten Beat.</source>
        <translation>The beat would make more than 2,000,000 events. Please choose a larger interval or a shorter range between the first and the last beat.</translation>
    </message>
    <message>
        <source>Beat erstellen...</source>
        <translation>Making beat...</translation>
    </message>
    <message>
        <source>Bitte geben Sie den Quelltrack zur Erstellung eines Echos ein</source>
        <translation>Please choose the source track of the echo</translation>
    </message>
    <message>
        <source>Bitte geben Sie einen gültigen Wert für die Lautstärke an. Die Lautstärkeangabe ist prozentual zur Originallautstärke des jeweiligen Tons. Nur positive Ganzzahlen sind gültig.</source>
        <translation>Please enter a valid volume. The volume is a percentage of the original velocity of each note. Only positive whole numbers are valid.</translation>
    </message>
    <message>
        <source>Bitte wählen Sie ein Instrument, mit dem das Echo gespielt werden soll.</source>
        <translation>Please choose the instrument that is to play the echo.</translation>
    </message>
    <message>
        <source>Bitte geben Sie einen gültigen Wert für die Verzögerung ein. Gültige Werte sind positive Ganzzahlen.</source>
        <translation>Please enter a valid delay. Valid values are positive whole numbers.</translation>
    </message>
    <message>
        <source>Mit dieser Verzögerung begänne das Echo nach Tick %1; weiter reicht keine MIDI-Datei. Die Verzögerung darf hier höchstens %2 Ticks betragen.</source>
        <translation>With this delay the echo would start after tick %1; no MIDI file reaches further. The delay may be at most %2 ticks here.</translation>
    </message>
    <message>
        <source>Für trackbezogene Events bitte zuerst einen Zieltrack auswählen.</source>
        <translation>For track events, please choose a target track first.</translation>
    </message>
    <message>
        <source>Das eingegebene Interval ist ungültig. Bitte korrigieren Sie ihre Eingabe. Beachten Sie, dass nur Zahlen, die ein Element der positiven natürlichen Zahlen sind, gültig sind.</source>
        <translation>The interval entered is not valid. Please correct it. Only positive whole numbers are valid.</translation>
    </message>
    <message>
        <source>Die Bildanalyse war erfolglos. Bitte zeichnen Sie mit schwarzer Farbe einen Graphen und wiederholen Sie dann die Prozedur.</source>
        <translation>No graph was found in the drawing. Please draw a graph in black and try again.</translation>
    </message>
    <message>
        <source>Bitte wählen Sie einen Effektgrad aus!</source>
        <translation>Please choose an effect degree!</translation>
    </message>
    <message>
        <source>Bitte wählen Sie einen Track aus.</source>
        <translation>Please choose a track.</translation>
    </message>
    <message>
        <source>Im angegebenen Bereich wurden keine Noten gefunden. Vorgang wurde abgebrochen.</source>
        <translation>No notes were found in the given range. Nothing was done.</translation>
    </message>
    <message>
        <source>Der von Ihnen eingegebene Wert konnte nicht interpretiert werden. Geben Sie entweder eine Note in der Form [Notenname][Leertaste][Oktave] ein, oder eine Zahl, die der gewünschten Note entspricht (s. Noten-Fenster).</source>
        <translation>The value you entered could not be read. Enter either a note in the form [note name][space][octave], or the number of the note (see the notes window).</translation>
    </message>
    <message>
        <source>Bitte wählen Sie zuerst ein Rechenzeichen (+, -, *, /, % oder =) aus.</source>
        <translation>Please choose an operator (+, -, *, /, % or =) first.</translation>
    </message>
    <message>
        <source>Durch 0 kann nicht geteilt werden. Bitte geben Sie einen anderen Wert als 0 ein.</source>
        <translation>Cannot divide by 0. Please enter a value other than 0.</translation>
    </message>
    <message>
        <source>Die Eigenschaft &quot;%1&quot; gibt es beim Eventtyp %2 nicht.</source>
        <translation>The event type %2 has no property &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Die Startzeit eines markierten Events läge damit über %1 Ticks; weiter reicht keine MIDI-Datei. Es wurde nichts verändert.</source>
        <translation>The start time of a checked event would then be beyond %1 ticks; no MIDI file reaches further. Nothing was changed.</translation>
    </message>
    <message>
        <source>Die Länge einer markierten Note läge damit über %1 Ticks; weiter reicht keine MIDI-Datei. Es wurde nichts verändert.</source>
        <translation>The length of a checked note would then be beyond %1 ticks; no MIDI file reaches further. Nothing was changed.</translation>
    </message>
    <message>
        <source>%1 – die Liste ist nicht mehr aktuell, „Filtern“ erstellt sie neu.</source>
        <translation>%1 – the list is out of date, “Filter” builds it again.</translation>
    </message>
    <message>
        <source>Nur Notenwert, Lautstärke, Wert 1 und Wert 2 lassen sich invertieren.</source>
        <translation>Only Note, Velocity, Value 1 and Value 2 can be inverted.</translation>
    </message>
    <message>
        <source>Achtung! 
Die Eventtypen %1 und %2 haben unterschiedliche Anzahlen an Eigenschaften. Eine Umwandlung ist dennoch möglich. Die Folgen davon sind unvorhersehbar. Soll der aktuelle Vorgang dennoch fortgesetzt werden?</source>
        <translation>Attention! 
The event types %1 and %2 have different numbers of properties. They can be converted all the same, but the result cannot be foreseen. Do you want to go on?</translation>
    </message>
    <message>
        <source>In den Eventtyp %1 kann nicht umgewandelt werden.</source>
        <translation>Events cannot be converted to the type %1.</translation>
    </message>
    <message>
        <source>Track %1 zusammenfassen</source>
        <translation>Merging track %1</translation>
    </message>
    <message>
        <source>Die Datei ist keine MIDI-Datei oder kann nicht gelesen werden.</source>
        <translation>The file is not a MIDI file or cannot be read.</translation>
    </message>
    <message>
        <source>Im gewählten Bereich (ab Tick %1 bis vor Tick %2) gibt es nichts abzuspielen.</source>
        <translation>There is nothing to play in the chosen range (from tick %1 to before tick %2).</translation>
    </message>
    <message>
        <source>„%1“ ist keine Zeit: erwartet werden Ticks (z. B. 1920) oder TAKT:SCHLAG (z. B. 12:3).</source>
        <translation>“%1” is not a time: give ticks (e.g. 1920) or BAR:BEAT (e.g. 12:3).</translation>
    </message>
    <message>
        <source>Takt %1 hat nur %2 Schläge.</source>
        <translation>Bar %1 has only %2 beats.</translation>
    </message>
    <message>
        <source>Ein Schlag in Takt %1 hat nur %2 Ticks.</source>
        <translation>A beat in bar %1 has only %2 ticks.</translation>
    </message>
    <message>
        <source>Unter diesem Namen gibt es ein Verzeichnis.</source>
        <translation>This name belongs to a folder.</translation>
    </message>
    <message>
        <source>Den Preset &apos;%1&apos; gibt es nicht.</source>
        <translation>There is no preset &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Der Preset &apos;%1&apos; kann nicht gelesen werden. %2</source>
        <translation>The preset &apos;%1&apos; cannot be read. %2</translation>
    </message>
    <message>
        <source>Die Musterdatei &apos;%1&apos; kann nicht gelesen werden. %2</source>
        <translation>The pattern file &apos;%1&apos; cannot be read. %2</translation>
    </message>
    <message>
        <source>Bitte geben Sie einen Rhythmusnamen ein.</source>
        <translation>Please enter a rhythm name.</translation>
    </message>
    <message>
        <source>Der Rhythmusname darf keine Steuerzeichen enthalten.</source>
        <translation>The rhythm name must not contain control characters.</translation>
    </message>
    <message>
        <source>Der Rhythmusname darf nicht mit einem Punkt beginnen und nicht mit einem Punkt oder Leerzeichen enden.</source>
        <translation>The rhythm name must not begin with a dot, nor end with a dot or a space.</translation>
    </message>
    <message>
        <source>Der Name &apos;%1&apos; ist für Klangora reserviert. Bitte wählen Sie einen anderen Rhythmusnamen.</source>
        <translation>The name &apos;%1&apos; is reserved for Klangora. Please choose another rhythm name.</translation>
    </message>
    <message>
        <source>Die Konvertierung ist abgeschlossen. Der neue Preset steht unter dem Namen &apos;%1&apos; zur Verfügung.</source>
        <translation>The conversion is finished. The new preset is available under the name &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Der Preset &apos;%1&apos; wurde nicht geschrieben. %2</source>
        <translation>The preset &apos;%1&apos; was not written. %2</translation>
    </message>
    <message>
        <source>Die Sonderzeichen /,\,:,*,?,&quot;&lt;,&gt; dürfen im Rhythmusnamen nicht vorkommen.</source>
        <translation>The characters /,\,:,*,?,&quot;&lt;,&gt; must not appear in the rhythm name.</translation>
    </message>
    <message>
        <source>Konvertieren..</source>
        <translation>Converting..</translation>
    </message>
    <message>
        <source>Splitten</source>
        <translation>Splitting</translation>
    </message>
    <message>
        <source>Die Datei &quot;%1&quot; hat keinen Track %2, sie hat %3 Tracks.</source>
        <translation>The file &quot;%1&quot; has no track %2, it has %3 tracks.</translation>
    </message>
    <message>
        <source>Track %1 ist mehrfach angegeben.</source>
        <translation>Track %1 is given more than once.</translation>
    </message>
    <message>
        <source>Tracksynchronisation</source>
        <translation>Track Sync</translation>
    </message>
    <message>
        <source>Die Startzeit muss zwischen 0 und %1 Ticks liegen; weiter reicht keine MIDI-Datei.</source>
        <translation>The start time must lie between 0 and %1 ticks; no MIDI file reaches further.</translation>
    </message>
    <message>
        <source>Beim Transponieren um %1 Halbton würde 1 Note den Bereich 0 bis 127 verlassen. Es wurde nichts transponiert.</source>
        <translation>Transposing by %1 semitone would move 1 note out of the range 0 to 127. Nothing was transposed.</translation>
    </message>
    <message>
        <source>Beim Transponieren um %1 Halbton würden %2 Noten den Bereich 0 bis 127 verlassen. Es wurde nichts transponiert.</source>
        <translation>Transposing by %1 semitone would move %2 notes out of the range 0 to 127. Nothing was transposed.</translation>
    </message>
    <message>
        <source>Beim Transponieren um %1 Halbtöne würde 1 Note den Bereich 0 bis 127 verlassen. Es wurde nichts transponiert.</source>
        <translation>Transposing by %1 semitones would move 1 note out of the range 0 to 127. Nothing was transposed.</translation>
    </message>
    <message>
        <source>Beim Transponieren um %1 Halbtöne würden %2 Noten den Bereich 0 bis 127 verlassen. Es wurde nichts transponiert.</source>
        <translation>Transposing by %1 semitones would move %2 notes out of the range 0 to 127. Nothing was transposed.</translation>
    </message>
    <message>
        <source>Bitte geben Sie eine Änderung der Lautstärke wie +10, -10, *0.8 oder 80% ein.</source>
        <translation>Please enter a velocity change such as +10, -10, *0.8 or 80%.</translation>
    </message>
    <message>
        <source>Lautstärkeevents</source>
        <translation>volume events</translation>
    </message>
    <message>
        <source>Tempoevents</source>
        <translation>tempo events</translation>
    </message>
    <message>
        <source>Stereoevents</source>
        <translation>pan events</translation>
    </message>
    <message>
        <source>PitchWheelevents</source>
        <translation>PitchWheel events</translation>
    </message>
    <message>
        <source>Bitte wählen Sie eine Datei aus, aus der der Preset erstellt werden soll.</source>
        <translation>Please choose the file from which the preset is to be made.</translation>
    </message>
</context>
<context>
    <name>TrackClipboard</name>
    <message>
        <source>Sie können den letzten Track einer Datei nicht ausschneiden. Es wurde der Befehl &apos;Track kopieren&apos; anstattdessen ausgeführt.</source>
        <translation>You cannot cut the last track of a file. &apos;Copy Track&apos; was done instead.</translation>
    </message>
    <message>
        <source>Track ausschneiden</source>
        <translation>Cut Track</translation>
    </message>
    <message>
        <source>An welcher Stelle soll der Track eingefügt werden?</source>
        <translation>At which position should the track be inserted?</translation>
    </message>
    <message>
        <source>Neue Trackposition eingeben</source>
        <translation>Enter new track position</translation>
    </message>
    <message>
        <source>Bitte geben Sie die Trackposition als Zahl ein. Es wurde kein Track eingefügt.</source>
        <translation>Please enter the track position as a number. No track was inserted.</translation>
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
    <message>
        <source>Notendetails ändern</source>
        <translation>Change note details</translation>
    </message>
    <message>
        <source>PitchWheel zeichnen</source>
        <translation>Draw pitch wheel</translation>
    </message>
    <message>
        <source>Controller zeichnen</source>
        <translation>Draw controller</translation>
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
