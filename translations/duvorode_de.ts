<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>DuplicatesAction</name>
    <message>
        <source>Find &amp;Duplicates...</source>
        <translation>&amp;Doppelte finden...</translation>
    </message>
    <message>
        <source>Find Duplicates</source>
        <translation>Doppelte finden</translation>
    </message>
    <message>
        <source>No entry of this playlist holds the same track as another.</source>
        <translation>Kein Eintrag dieser Wiedergabeliste enthält denselben Titel wie ein anderer.</translation>
    </message>
    <message numerus="yes">
        <source>Entries whose files are missing were left out: %n</source>
        <translation>
            <numerusform>Ausgelassen, weil die Datei fehlt: %n Eintrag</numerusform>
            <numerusform>Ausgelassen, weil die Datei fehlt: %n Einträge</numerusform>
        </translation>
    </message>
    <message>
        <source>Remove Later Copies</source>
        <translation>Spätere Kopien entfernen</translation>
    </message>
</context>
<context>
    <name>DuplicatesDialog</name>
    <message numerus="yes">
        <source>The same file: %n entries</source>
        <translation>
            <numerusform>Dieselbe Datei: %n Eintrag</numerusform>
            <numerusform>Dieselbe Datei: %n Einträge</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The same contents: %n entries</source>
        <translation>
            <numerusform>Derselbe Inhalt: %n Eintrag</numerusform>
            <numerusform>Derselbe Inhalt: %n Einträge</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The same title and artist: %n entries</source>
        <translation>
            <numerusform>Derselbe Titel und Interpret: %n Eintrag</numerusform>
            <numerusform>Derselbe Titel und Interpret: %n Einträge</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;Remove Later Copies</source>
        <translation>Spätere Kopien &amp;entfernen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Find Duplicates</source>
        <translation>Doppelte finden</translation>
    </message>
    <message numerus="yes">
        <source>Groups of entries that hold the same track: %n</source>
        <translation>
            <numerusform>Gruppen von Einträgen mit demselben Titel: %n</numerusform>
            <numerusform>Gruppen von Einträgen mit demselben Titel: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Entries whose files are missing were left out: %n</source>
        <translation>
            <numerusform>Ausgelassen, weil die Datei fehlt: %n Eintrag</numerusform>
            <numerusform>Ausgelassen, weil die Datei fehlt: %n Einträge</numerusform>
        </translation>
    </message>
    <message>
        <source>Entry</source>
        <translation>Eintrag</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopie</translation>
    </message>
    <message>
        <source>Kept</source>
        <translation>Bleibt</translation>
    </message>
    <message>
        <source>Later copy</source>
        <translation>Spätere Kopie</translation>
    </message>
    <message numerus="yes">
        <source>Later copies to remove: %n</source>
        <translation>
            <numerusform>Zu entfernende spätere Kopien: %n</numerusform>
            <numerusform>Zu entfernende spätere Kopien: %n</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DuplicatesJob</name>
    <message numerus="yes">
        <source>Reading the tags of %n files</source>
        <translation>
            <numerusform>Die Tags von %n Datei werden gelesen</numerusform>
            <numerusform>Die Tags von %n Dateien werden gelesen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Comparing the contents of %n files of equal size</source>
        <translation>
            <numerusform>Der Inhalt von %n Datei gleicher Größe wird verglichen</numerusform>
            <numerusform>Die Inhalte von %n Dateien gleicher Größe werden verglichen</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ExportDialog</name>
    <message>
        <source>Playlist</source>
        <translation>Wiedergabeliste</translation>
    </message>
    <message>
        <source>&amp;Number the files in playlist order (&quot;01 - name.mp3&quot;)</source>
        <translation>Dateien in der Reihenfolge der Liste &amp;nummerieren („01 - name.mp3“)</translation>
    </message>
    <message>
        <source>&amp;CR LF (Windows, most players)</source>
        <translation>&amp;CR LF (Windows, die meisten Player)</translation>
    </message>
    <message>
        <source>&amp;LF</source>
        <translation>&amp;LF</translation>
    </message>
    <message>
        <source>.m3&amp;u, names as they are</source>
        <translation>.m3&amp;u, Namen unverändert</translation>
    </message>
    <message>
        <source>.m3u&amp;8, UTF-8</source>
        <translation>.m3u&amp;8, UTF-8</translation>
    </message>
    <message>
        <source>Export Playlist</source>
        <translation>Wiedergabeliste exportieren</translation>
    </message>
    <message>
        <source>&amp;Export</source>
        <translation>&amp;Exportieren</translation>
    </message>
    <message>
        <source>Copy the tracks to:</source>
        <translation>Titel kopieren nach:</translation>
    </message>
    <message>
        <source>&amp;Playlist name:</source>
        <translation>Name der &amp;Wiedergabeliste:</translation>
    </message>
    <message>
        <source>Line ends:</source>
        <translation>Zeilenenden:</translation>
    </message>
    <message>
        <source>Playlist file:</source>
        <translation>Datei der Wiedergabeliste:</translation>
    </message>
</context>
<context>
    <name>HelpViewer</name>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Zurück</translation>
    </message>
    <message>
        <source>&amp;Forward</source>
        <translation>&amp;Vorwärts</translation>
    </message>
    <message>
        <source>&amp;Home</source>
        <translation>&amp;Startseite</translation>
    </message>
    <message>
        <source>Type a keyword</source>
        <translation>Stichwort eingeben</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Inhalt</translation>
    </message>
    <message>
        <source>&amp;Index</source>
        <translation>In&amp;dex</translation>
    </message>
    <message>
        <source>Navigation</source>
        <translation>Navigation</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>The help file was not found:
%1</source>
        <translation>Die Hilfedatei wurde nicht gefunden:
%1</translation>
    </message>
    <message>
        <source>The help file &quot;%1&quot; is damaged.
Installing the program again repairs it.</source>
        <translation>Die Hilfedatei „%1“ ist beschädigt.
Eine erneute Installation des Programms behebt das.</translation>
    </message>
    <message>
        <source>The help file could not be read:
%1</source>
        <translation>Die Hilfedatei konnte nicht gelesen werden:
%1</translation>
    </message>
</context>
<context>
    <name>PlaylistEditing</name>
    <message numerus="yes">
        <source>Left out as already in the playlist: %n</source>
        <translation>
            <numerusform>Ausgelassen, da schon in der Wiedergabeliste: %n</numerusform>
            <numerusform>Ausgelassen, da schon in der Wiedergabeliste: %n</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PlaylistFile</name>
    <message>
        <source>Line %1 is longer than any path (%2 bytes), so this is no playlist.</source>
        <translation>Zeile %1 ist länger als jeder Pfad (%2 Byte), dies ist also keine Wiedergabeliste.</translation>
    </message>
    <message>
        <source>entry %1, %2, holds a line break, which a playlist file cannot keep</source>
        <translation>Eintrag %1, %2, enthält einen Zeilenumbruch, den eine Wiedergabelistendatei nicht aufnehmen kann</translation>
    </message>
</context>
<context>
    <name>PlaylistMenu</name>
    <message>
        <source>&amp;Locate...</source>
        <translation type="vanished">&amp;Suchen...</translation>
    </message>
    <message>
        <source>&amp;Find Missing Files...</source>
        <translation type="vanished">Fehlende Dateien &amp;finden...</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation>&amp;Exportieren...</translation>
    </message>
    <message numerus="yes">
        <source>Searching %1
Folders read: %n</source>
        <translation type="vanished">
            <numerusform>Durchsuche %1
Gelesener Ordner: %n</numerusform>
            <numerusform>Durchsuche %1
Gelesene Ordner: %n</numerusform>
        </translation>
    </message>
    <message>
        <source>Locate %1</source>
        <translation type="vanished">%1 suchen</translation>
    </message>
    <message>
        <source>MP3 Files (*.mp3)</source>
        <translation type="vanished">MP3-Dateien (*.mp3)</translation>
    </message>
    <message numerus="yes">
        <source>Other missing entries from the same folder: %n.
Files of their names are in %1.

Relink them too?</source>
        <translation type="vanished">
            <numerusform>Ein weiterer fehlender Eintrag aus demselben Ordner.
Eine Datei seines Namens liegt in %1.

Auch ihn neu verknüpfen?</numerusform>
            <numerusform>Weitere fehlende Einträge aus demselben Ordner: %n.
Dateien ihrer Namen liegen in %1.

Auch sie neu verknüpfen?</numerusform>
        </translation>
    </message>
    <message>
        <source>Locate</source>
        <translation type="vanished">Suchen</translation>
    </message>
    <message>
        <source>No entry of this playlist is missing.</source>
        <translation type="vanished">In dieser Wiedergabeliste fehlt kein Eintrag.</translation>
    </message>
    <message>
        <source>Find Missing Files</source>
        <translation type="vanished">Fehlende Dateien finden</translation>
    </message>
    <message>
        <source>Find Missing Files In</source>
        <translation type="vanished">Fehlende Dateien suchen in</translation>
    </message>
    <message>
        <source>Searching %1</source>
        <translation type="vanished">Durchsuche %1</translation>
    </message>
    <message>
        <source>The search was cancelled. Nothing was changed.</source>
        <translation type="vanished">Die Suche wurde abgebrochen. Nichts wurde geändert.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be read.</source>
        <translation type="vanished">Der Ordner %1 kann nicht gelesen werden.</translation>
    </message>
    <message numerus="yes">
        <source>Relinked: %n</source>
        <translation type="vanished">
            <numerusform>Neu verknüpft: %n</numerusform>
            <numerusform>Neu verknüpft: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Left alone, several files fit equally well: %n</source>
        <translation type="vanished">
            <numerusform>Unverändert, weil mehrere Dateien gleich gut passen: %n</numerusform>
            <numerusform>Unverändert, weil mehrere Dateien gleich gut passen: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Not found: %n</source>
        <translation type="vanished">
            <numerusform>Nicht gefunden: %n</numerusform>
            <numerusform>Nicht gefunden: %n</numerusform>
        </translation>
    </message>
    <message>
        <source>Export Playlist To</source>
        <translation>Wiedergabeliste exportieren nach</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <source>None of the playlist&apos;s files exist, so there is nothing to export.</source>
        <translation>Keine Datei der Wiedergabeliste ist vorhanden, es gibt also nichts zu exportieren.</translation>
    </message>
    <message numerus="yes">
        <source>Files in %1 that have the names of copies but different contents: %n.

Replace them? No keeps them and leaves those tracks out.</source>
        <translation>
            <numerusform>In %1 liegt eine Datei mit dem Namen einer Kopie, aber anderem Inhalt.

Ersetzen? Nein behält sie und lässt diesen Titel aus.</numerusform>
            <numerusform>In %1 liegen Dateien mit den Namen von Kopien, aber anderem Inhalt: %n.

Ersetzen? Nein behält sie und lässt diese Titel aus.</numerusform>
        </translation>
    </message>
    <message>
        <source>Copying to %1</source>
        <translation>Kopiere nach %1</translation>
    </message>
    <message>
        <source>%1 of %2 files copied
%3 of %4</source>
        <translation>%1 von %2 Dateien kopiert
%3 von %4</translation>
    </message>
</context>
<context>
    <name>PlaylistModel</name>
    <message>
        <source>The file %1 does not exist.</source>
        <translation>Die Datei %1 existiert nicht.</translation>
    </message>
    <message>
        <source>The file %1 cannot be read.</source>
        <translation>Die Datei %1 kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Verschieben</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Remove doubles</source>
        <translation>Doppelte entfernen</translation>
    </message>
    <message>
        <source>Remove blank lines</source>
        <translation>Leerzeilen entfernen</translation>
    </message>
    <message>
        <source>Clear Playlist</source>
        <translation>Wiedergabeliste leeren</translation>
    </message>
</context>
<context>
    <name>RegularFile</name>
    <message>
        <source>It is not a file but a pipe, a device or the like.</source>
        <translation>Sie ist keine Datei, sondern eine Pipe, ein Gerät oder Ähnliches.</translation>
    </message>
</context>
<context>
    <name>Relink</name>
    <message>
        <source>%1 → %2</source>
        <translation>%1 → %2</translation>
    </message>
    <message numerus="yes">
        <source>Relinked: %n</source>
        <translation>
            <numerusform>Neu verknüpft: %n</numerusform>
            <numerusform>Neu verknüpft: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Left alone, several files fit equally well: %n</source>
        <translation>
            <numerusform>Unverändert, weil mehrere Dateien gleich gut passen: %n</numerusform>
            <numerusform>Unverändert, weil mehrere Dateien gleich gut passen: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Left alone, the file that fits best belongs to another entry: %n</source>
        <translation>
            <numerusform>Unverändert, weil die am besten passende Datei zu einem anderen Eintrag gehört: %n</numerusform>
            <numerusform>Unverändert, weil die am besten passende Datei zu einem anderen Eintrag gehört: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Not found: %n</source>
        <translation>
            <numerusform>Nicht gefunden: %n</numerusform>
            <numerusform>Nicht gefunden: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Removed as doubles, the playlist holds each file once: %n</source>
        <translation>
            <numerusform>Als doppelt entfernt, die Wiedergabeliste enthält jede Datei nur einmal: %n</numerusform>
            <numerusform>Als doppelt entfernt, die Wiedergabeliste enthält jede Datei nur einmal: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Entries removed, their files are missing: %n</source>
        <translation>
            <numerusform>Einträge entfernt, ihre Dateien fehlen: %n</numerusform>
            <numerusform>Einträge entfernt, ihre Dateien fehlen: %n</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RepairActions</name>
    <message>
        <source>&amp;Locate...</source>
        <translation>&amp;Suchen...</translation>
    </message>
    <message>
        <source>&amp;Find Missing Files...</source>
        <translation>Fehlende Dateien &amp;finden...</translation>
    </message>
    <message>
        <source>&amp;Remove Missing Entries</source>
        <translation>Fehlende Einträge en&amp;tfernen</translation>
    </message>
    <message>
        <source>Locate %1</source>
        <translation>%1 suchen</translation>
    </message>
    <message>
        <source>MP3 Files (*.mp3)</source>
        <translation>MP3-Dateien (*.mp3)</translation>
    </message>
    <message numerus="yes">
        <source>Other missing entries from the same folder: %n.
Files of their names are in %1.

Relink them too?</source>
        <translation>
            <numerusform>Ein weiterer fehlender Eintrag aus demselben Ordner.
Eine Datei seines Namens liegt in %1.

Auch ihn neu verknüpfen?</numerusform>
            <numerusform>Weitere fehlende Einträge aus demselben Ordner: %n.
Dateien ihrer Namen liegen in %1.

Auch sie neu verknüpfen?</numerusform>
        </translation>
    </message>
    <message>
        <source>Locate</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>No entry of this playlist is missing.</source>
        <translation>In dieser Wiedergabeliste fehlt kein Eintrag.</translation>
    </message>
    <message>
        <source>Find Missing Files</source>
        <translation>Fehlende Dateien finden</translation>
    </message>
    <message>
        <source>Find Missing Files In</source>
        <translation>Fehlende Dateien suchen in</translation>
    </message>
    <message>
        <source>Searching %1</source>
        <translation>Durchsuche %1</translation>
    </message>
    <message numerus="yes">
        <source>Searching %1
Folders read: %n</source>
        <translation>
            <numerusform>Durchsuche %1
Gelesener Ordner: %n</numerusform>
            <numerusform>Durchsuche %1
Gelesene Ordner: %n</numerusform>
        </translation>
    </message>
    <message>
        <source>The search was cancelled. Nothing was changed.</source>
        <translation>Die Suche wurde abgebrochen. Nichts wurde geändert.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be read.</source>
        <translation>Der Ordner %1 kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>Remove Missing Entries</source>
        <translation>Fehlende Einträge entfernen</translation>
    </message>
</context>
<context>
    <name>SaveReport</name>
    <message>
        <source>The playlist could not be saved to &quot;%1&quot;: %2.

A file that was there keeps its old contents; choose another place or name and save again.</source>
        <translation>Die Wiedergabeliste konnte nicht unter „%1“ gespeichert werden: %2.

Eine Datei, die dort lag, behält ihren alten Inhalt; wählen Sie einen anderen Ort oder Namen und speichern Sie erneut.</translation>
    </message>
    <message>
        <source>The playlist was saved to &quot;%1&quot;, but its copy in the lists folder, &quot;%2&quot;, could not be written: %3.</source>
        <translation>Die Wiedergabeliste wurde unter „%1“ gespeichert, aber ihre Kopie im Listenordner, „%2“, konnte nicht geschrieben werden: %3.</translation>
    </message>
</context>
<context>
    <name>StartArguments</name>
    <message>
        <source>%1 does not exist.</source>
        <translation>%1 existiert nicht.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be read.</source>
        <translation>Der Ordner %1 kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>Only one folder opens at a time; %1 was left out.</source>
        <translation>Es öffnet sich nur ein Ordner auf einmal; %1 wurde ausgelassen.</translation>
    </message>
    <message>
        <source>%1 cannot be read.</source>
        <translation>%1 kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>%1 is neither an MP3 file, a playlist nor a folder.</source>
        <translation>%1 ist weder eine MP3-Datei noch eine Wiedergabeliste noch ein Ordner.</translation>
    </message>
    <message numerus="yes">
        <source>%n of the files and folders given to Duvorode could not be opened:</source>
        <translation>
            <numerusform>Folgendes konnte Duvorode nicht öffnen:</numerusform>
            <numerusform>%n der übergebenen Dateien und Ordner konnte Duvorode nicht öffnen:</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>System Information Is Unavailable At This Time</source>
        <translation>Die Systeminformationen sind zurzeit nicht verfügbar</translation>
    </message>
    <message>
        <source>Raziruro Software</source>
        <translation>Raziruro Software</translation>
    </message>
    <message>
        <source>Duvorode builds MP3 playlists from the tracks in your folders. Join the Raziruro mailing list for news of the program, or visit Raziruro on the web.</source>
        <translation>Duvorode erstellt MP3-Wiedergabelisten aus den Titeln Ihrer Ordner. Tragen Sie sich in die Mailingliste von Raziruro ein, um Neuigkeiten zum Programm zu erhalten, oder besuchen Sie Raziruro im Web.</translation>
    </message>
    <message>
        <source>&amp;Join the Raziruro mailing list</source>
        <translation>&amp;Mailingliste von Raziruro abonnieren</translation>
    </message>
    <message>
        <source>Join our mailing list</source>
        <translation>Unsere Mailingliste abonnieren</translation>
    </message>
    <message>
        <source>&amp;Raziruro</source>
        <translation>&amp;Raziruro</translation>
    </message>
    <message>
        <source>Visit Raziruro</source>
        <translation>Raziruro besuchen</translation>
    </message>
    <message>
        <source>This program is provided &quot;as is&quot;, without warranty of any kind, express or implied. In no event shall Raziruro be liable for any damages arising from its use. Copyright © Raziruro. All rights reserved.</source>
        <translation>Dieses Programm wird „wie besehen“ bereitgestellt, ohne ausdrückliche oder stillschweigende Gewährleistung jeder Art. Raziruro haftet in keinem Fall für Schäden, die aus seiner Verwendung entstehen. Copyright © Raziruro. Alle Rechte vorbehalten.</translation>
    </message>
    <message>
        <source>Clos&amp;e</source>
        <translation>Schli&amp;eßen</translation>
    </message>
    <message>
        <source>Close this window</source>
        <translation>Dieses Fenster schließen</translation>
    </message>
    <message>
        <source>&amp;System Info</source>
        <translation>&amp;Systeminfo</translation>
    </message>
    <message>
        <source>Info about your computer</source>
        <translation>Informationen über Ihren Computer</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>Über %1</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
</context>
<context>
    <name>frmPlaylist</name>
    <message>
        <source>Playlist Time: </source>
        <translation>Spieldauer: </translation>
    </message>
    <message>
        <source>Playlist Size: </source>
        <translation>Größe: </translation>
    </message>
    <message>
        <source>Tracks: </source>
        <translation>Titel: </translation>
    </message>
    <message>
        <source>Edit Playlist</source>
        <translation>Wiedergabeliste bearbeiten</translation>
    </message>
    <message>
        <source>Save changes</source>
        <translation>Änderungen speichern</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Nach unten</translation>
    </message>
    <message>
        <source>Add Titles to Playlist</source>
        <translation>Titel zur Wiedergabeliste hinzufügen</translation>
    </message>
    <message>
        <source>Remove from Playlist</source>
        <translation>Aus der Wiedergabeliste entfernen</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Nach oben</translation>
    </message>
    <message>
        <source>Close Editor</source>
        <translation>Editor schließen</translation>
    </message>
    <message>
        <source>Dropped Playlist</source>
        <translation>Abgelegte Wiedergabeliste</translation>
    </message>
    <message>
        <source>Reading the playlist &quot;%1&quot;...</source>
        <translation>Lese die Wiedergabeliste „%1“...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>The playlist &quot;%1&quot; could not be read.
%2</source>
        <translation>Die Wiedergabeliste „%1“ konnte nicht gelesen werden.
%2</translation>
    </message>
    <message>
        <source>Playlist Title: </source>
        <translation>Titel der Liste: </translation>
    </message>
    <message>
        <source>Select Titles to Add</source>
        <translation>Hinzuzufügende Titel wählen</translation>
    </message>
    <message>
        <source>MP3 Files (*.mp3)|*.mp3|</source>
        <translation>MP3-Dateien (*.mp3)|*.mp3|</translation>
    </message>
    <message>
        <source>Save Playlist As...</source>
        <translation>Wiedergabeliste speichern unter...</translation>
    </message>
    <message>
        <source>MP3 Playlist (*.m3u)|*.m3u|</source>
        <translation>MP3-Wiedergabeliste (*.m3u)|*.m3u|</translation>
    </message>
    <message>
        <source>The playlist &quot;%1&quot; has changed on disk since the editor read it. Replace it with the entries shown here?</source>
        <translation>Die Wiedergabeliste „%1“ wurde auf dem Datenträger geändert, seit der Editor sie gelesen hat. Durch die hier gezeigten Einträge ersetzen?</translation>
    </message>
    <message>
        <source>Save changes to &quot;%1&quot;?</source>
        <translation>Änderungen an „%1“ speichern?</translation>
    </message>
    <message>
        <source>Playlist entries</source>
        <translation>Einträge der Wiedergabeliste</translation>
    </message>
    <message>
        <source>The tracks of the playlist named above, in playing order</source>
        <translation>Die Titel der oben genannten Wiedergabeliste in der Reihenfolge der Wiedergabe</translation>
    </message>
</context>
<context>
    <name>frmVarev</name>
    <message>
        <source>Duvorode</source>
        <translation>Duvorode</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Addieren</translation>
    </message>
    <message>
        <source>&amp;Select All</source>
        <translation>&amp;Alle</translation>
    </message>
    <message>
        <source>&amp;Totals</source>
        <translation>&amp;Summen</translation>
    </message>
    <message>
        <source>Track Stats</source>
        <translation>Titeldaten</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Edit Playlist</source>
        <translation>Wiedergabeliste bearbeiten</translation>
    </message>
    <message>
        <source>My Playlists</source>
        <translation>Meine Listen</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Abspielen</translation>
    </message>
    <message>
        <source>Delete Playlist</source>
        <translation>Wiedergabeliste löschen</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>Save Playlist</source>
        <translation>Wiedergabeliste speichern</translation>
    </message>
    <message>
        <source>Clear Playlist</source>
        <translation>Wiedergabeliste leeren</translation>
    </message>
    <message>
        <source>Add Selected to Playlist</source>
        <translation>Angehakte zur Wiedergabeliste hinzufügen</translation>
    </message>
    <message>
        <source>Remove from Playlist</source>
        <translation>Aus der Wiedergabeliste entfernen</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Nach unten</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Nach oben</translation>
    </message>
    <message>
        <source>Playlist Size: </source>
        <translation>Listengröße: </translation>
    </message>
    <message>
        <source>Playlist Time: </source>
        <translation>Listendauer: </translation>
    </message>
    <message>
        <source>Total Size: </source>
        <translation>Gesamtgröße: </translation>
    </message>
    <message>
        <source>Total Time: </source>
        <translation>Gesamtdauer: </translation>
    </message>
    <message>
        <source>Dropped Playlist</source>
        <translation>Abgelegte Wiedergabeliste</translation>
    </message>
    <message>
        <source>The playlists folder &quot;%1&quot; could not be created: %2.

My Playlists stays empty, and playlists are saved only where you choose.</source>
        <translation>Der Ordner für Wiedergabelisten „%1“ konnte nicht angelegt werden: %2.

Meine Listen bleibt leer, und Wiedergabelisten werden nur dort gespeichert, wo Sie es wählen.</translation>
    </message>
    <message>
        <source>The drive %1 is not ready or cannot be read.</source>
        <translation>Das Laufwerk %1 ist nicht bereit oder kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be opened. It may have been removed, or you may not have permission to read it.</source>
        <translation>Der Ordner %1 kann nicht geöffnet werden. Vielleicht wurde er entfernt, oder Sie dürfen ihn nicht lesen.</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Laufwerk</translation>
    </message>
    <message>
        <source>The drive whose folders are shown below</source>
        <translation>Das Laufwerk, dessen Ordner darunter gezeigt werden</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation>Ordner</translation>
    </message>
    <message>
        <source>Open a folder with Enter or a double-click to list its MP3 files</source>
        <translation>Einen Ordner mit Eingabe oder Doppelklick öffnen, um seine MP3-Dateien aufzulisten</translation>
    </message>
    <message>
        <source>Tracks</source>
        <translation>Titel</translation>
    </message>
    <message>
        <source>The MP3 files of the open folder; tick tracks to add them to the playlist</source>
        <translation>Die MP3-Dateien des geöffneten Ordners; Titel anhaken, um sie der Wiedergabeliste hinzuzufügen</translation>
    </message>
    <message>
        <source>Playlist</source>
        <translation>Wiedergabeliste</translation>
    </message>
    <message>
        <source>The tracks of the playlist being built, in playing order</source>
        <translation>Die Titel der entstehenden Wiedergabeliste in der Reihenfolge der Wiedergabe</translation>
    </message>
    <message>
        <source>The saved playlists; Enter opens the selected one in the editor</source>
        <translation>Die gespeicherten Wiedergabelisten; Eingabe öffnet die gewählte im Editor</translation>
    </message>
    <message>
        <source>The properties of the track last clicked</source>
        <translation>Die Eigenschaften des zuletzt angeklickten Titels</translation>
    </message>
    <message>
        <source>There are no tracks in the Playlist     </source>
        <translation>Die Wiedergabeliste enthält keine Titel     </translation>
    </message>
    <message>
        <source>No Files</source>
        <translation>Keine Dateien</translation>
    </message>
    <message>
        <source>Save Playlist As...</source>
        <translation>Wiedergabeliste speichern unter...</translation>
    </message>
    <message>
        <source>My Play List</source>
        <translation>Meine Wiedergabeliste</translation>
    </message>
    <message>
        <source>MP3 Playlist (*.m3u)|*.m3u|</source>
        <translation>MP3-Wiedergabeliste (*.m3u)|*.m3u|</translation>
    </message>
    <message>
        <source>The playlist &quot;%1&quot; could not be deleted: %2.</source>
        <translation>Die Wiedergabeliste „%1“ konnte nicht gelöscht werden: %2.</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Builds MP3 playlists from the tracks in your folders. A folder opens in the folder browser, a playlist of the lists folder opens in the playlist editor, and MP3 files and other playlists are added to the playlist being built. When Duvorode is running already, it takes them.</source>
        <translation>Erstellt MP3-Wiedergabelisten aus den Titeln Ihrer Ordner. Ein Ordner öffnet sich im Ordnerbrowser, eine Wiedergabeliste des Listenordners im Editor, und MP3-Dateien und andere Wiedergabelisten kommen in die entstehende Wiedergabeliste. Läuft Duvorode schon, übernimmt es sie.</translation>
    </message>
    <message>
        <source>MP3 files, playlists or a folder.</source>
        <translation>MP3-Dateien, Wiedergabelisten oder ein Ordner.</translation>
    </message>
</context>
</TS>
