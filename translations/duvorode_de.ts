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
    <name>ExportAction</name>
    <message>
        <source>Export Playlist To</source>
        <translation>Wiedergabeliste exportieren nach</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <source>Looking at the files...</source>
        <translation>Die Dateien werden geprüft...</translation>
    </message>
    <message>
        <source>None of the playlist&apos;s files exist, so there is nothing to export.</source>
        <translation>Keine Datei der Wiedergabeliste ist vorhanden, es gibt also nichts zu exportieren.</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>No line of a playlist in %1 can name the playlist&apos;s tracks, so nothing was written.</source>
        <translation>Eine Wiedergabeliste in %1 kann keinen der Titel dieser Wiedergabeliste benennen, daher wurde nichts geschrieben.</translation>
    </message>
    <message>
        <source>Left out, no line of this playlist can name them:</source>
        <translation>Ausgelassen, weil keine Zeile dieser Wiedergabeliste sie benennen kann:</translation>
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
        <source>Writing the playlist into %1</source>
        <translation>Schreibe die Wiedergabeliste nach %1</translation>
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
    <message>
        <source>Copy the &amp;tracks</source>
        <translation>&amp;Titel kopieren</translation>
    </message>
    <message>
        <source>Without copies, the playlist names each track</source>
        <translation>Ohne Kopien nennt die Wiedergabeliste jeden Titel</translation>
    </message>
    <message>
        <source>relati&amp;ve to the playlist&apos;s folder (../Artist/Album/01 Song.mp3)</source>
        <translation>relati&amp;v zum Ordner der Wiedergabeliste (../Interpret/Album/01 Song.mp3)</translation>
    </message>
    <message>
        <source>from a &amp;root the device knows:</source>
        <translation>ab einem &amp;Stammordner, den das Gerät kennt:</translation>
    </message>
    <message>
        <source>&amp;Browse...</source>
        <translation>&amp;Durchsuchen...</translation>
    </message>
    <message>
        <source>&amp;Slash /</source>
        <translation>Sch&amp;rägstrich /</translation>
    </message>
    <message>
        <source>Bac&amp;kslash \</source>
        <translation>&amp;Backslash \</translation>
    </message>
    <message>
        <source>Root &amp;folder on this computer:</source>
        <translation>Stamm&amp;ordner auf diesem Computer:</translation>
    </message>
    <message>
        <source>&amp;Device&apos;s path of that folder:</source>
        <translation>&amp;Pfad dieses Ordners auf dem Gerät:</translation>
    </message>
    <message>
        <source>Separator:</source>
        <translation>Trennzeichen:</translation>
    </message>
    <message>
        <source>Folder:</source>
        <translation>Ordner:</translation>
    </message>
    <message>
        <source>Device Root Folder</source>
        <translation>Stammordner des Geräts</translation>
    </message>
    <message>
        <source>Choose the folder on this computer that the device sees as its root.</source>
        <translation>Wählen Sie den Ordner auf diesem Computer, den das Gerät als seinen Stammordner sieht.</translation>
    </message>
</context>
<context>
    <name>ExportJob</name>
    <message>
        <source>Looking at the files: %1 of %2</source>
        <translation>Die Dateien werden geprüft: %1 von %2</translation>
    </message>
    <message>
        <source>%1 of %2 files copied
%3 of %4</source>
        <translation>%1 von %2 Dateien kopiert
%3 von %4</translation>
    </message>
    <message>
        <source>Writing everything onto the device...</source>
        <translation>Alles wird auf das Gerät geschrieben...</translation>
    </message>
</context>
<context>
    <name>ExportJobText</name>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>%1 (%2 bytes when the export began, %3 copied, %4 now)</source>
        <translation>%1 (%2 Byte zu Beginn des Exports, %3 kopiert, jetzt %4)</translation>
    </message>
</context>
<context>
    <name>ExportLinesText</name>
    <message>
        <source>on another drive than the playlist&apos;s folder</source>
        <translation>auf einem anderen Laufwerk als der Ordner der Wiedergabeliste</translation>
    </message>
    <message>
        <source>not inside the device&apos;s root folder</source>
        <translation>nicht im Stammordner des Geräts</translation>
    </message>
    <message>
        <source>its name holds a line break</source>
        <translation>der Name enthält einen Zeilenumbruch</translation>
    </message>
    <message>
        <source>its name holds a \, the device&apos;s separator</source>
        <translation>der Name enthält ein \, das Trennzeichen des Geräts</translation>
    </message>
    <message>
        <source>its name is not UTF-8; a .m3u playlist keeps its bytes</source>
        <translation>der Name ist kein UTF-8; eine .m3u-Wiedergabeliste übernimmt seine Bytes unverändert</translation>
    </message>
    <message>
        <source>A path on the device cannot begin with #.</source>
        <translation>Ein Pfad auf dem Gerät kann nicht mit # beginnen.</translation>
    </message>
</context>
<context>
    <name>ExportPlanText</name>
    <message>
        <source>it is not a file but a folder, a pipe or the like</source>
        <translation>es ist keine Datei, sondern ein Ordner, eine Pipe oder Ähnliches</translation>
    </message>
</context>
<context>
    <name>ExportSpaceText</name>
    <message>
        <source>The folder %1 cannot be written to.</source>
        <translation>In den Ordner %1 kann nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>The copies need %1 on the device, but only %2 is free in %3. Nothing was copied.</source>
        <translation>Die Kopien brauchen %1 auf dem Gerät, in %3 sind aber nur %2 frei. Nichts wurde kopiert.</translation>
    </message>
</context>
<context>
    <name>ExportText</name>
    <message>
        <source>The playlist was exported to %1.</source>
        <translation>Die Wiedergabeliste wurde nach %1 exportiert.</translation>
    </message>
    <message>
        <source>The playlist was written to %1 without copies of the tracks.</source>
        <translation>Die Wiedergabeliste wurde ohne Kopien der Titel nach %1 geschrieben.</translation>
    </message>
    <message>
        <source>The export to %1 was cancelled.</source>
        <translation>Der Export nach %1 wurde abgebrochen.</translation>
    </message>
    <message>
        <source>Another export into %1 is under way, so this one did not start. Nothing was written.</source>
        <translation>Ein anderer Export nach %1 läuft gerade, daher wurde dieser nicht begonnen. Nichts wurde geschrieben.</translation>
    </message>
    <message>
        <source>The export to %1 stopped: the device is full. %2 could not be copied.</source>
        <translation>Der Export nach %1 brach ab: Das Gerät ist voll. %2 konnte nicht kopiert werden.</translation>
    </message>
    <message>
        <source>The export to %1 stopped: %2 is larger than a file on the device may be.</source>
        <translation>Der Export nach %1 brach ab: %2 ist größer, als eine Datei auf dem Gerät sein darf.</translation>
    </message>
    <message>
        <source>The export to %1 stopped: %2.</source>
        <translation>Der Export nach %1 brach ab: %2.</translation>
    </message>
    <message>
        <source>The export to %1 stopped while %2 was copied: %3.</source>
        <translation>Der Export nach %1 brach beim Kopieren von %2 ab: %3.</translation>
    </message>
    <message numerus="yes">
        <source>... and %n more</source>
        <translation>
            <numerusform>... und %n weitere</numerusform>
            <numerusform>... und %n weitere</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Files copied: %n (%1), already there: %2.</source>
        <translation>
            <numerusform>Kopierte Dateien: %n (%1), schon vorhanden: %2.</numerusform>
            <numerusform>Kopierte Dateien: %n (%1), schon vorhanden: %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Files copied: %n (%1).</source>
        <translation>
            <numerusform>Kopierte Dateien: %n (%1).</numerusform>
            <numerusform>Kopierte Dateien: %n (%1).</numerusform>
        </translation>
    </message>
    <message>
        <source>The files copied before stay; no partly copied file was left.</source>
        <translation>Die zuvor kopierten Dateien bleiben erhalten; keine halb kopierte Datei blieb zurück.</translation>
    </message>
    <message numerus="yes">
        <source>The playlist %1 that was there names more tracks (%n) than this export could, so it was left as it was.</source>
        <translation>
            <numerusform>Die vorhandene Wiedergabeliste %1 nennt mehr Titel (%n), als dieser Export könnte, daher blieb sie unverändert.</numerusform>
            <numerusform>Die vorhandene Wiedergabeliste %1 nennt mehr Titel (%n), als dieser Export könnte, daher blieb sie unverändert.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The playlist %1 names the files that are there: %n.</source>
        <translation>
            <numerusform>Die Wiedergabeliste %1 nennt die vorhandenen Dateien: %n.</numerusform>
            <numerusform>Die Wiedergabeliste %1 nennt die vorhandenen Dateien: %n.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The playlist %1 names %n tracks.</source>
        <translation>
            <numerusform>Die Wiedergabeliste %1 nennt %n Titel.</numerusform>
            <numerusform>Die Wiedergabeliste %1 nennt %n Titel.</numerusform>
        </translation>
    </message>
    <message>
        <source>The playlist could not be written: %1.</source>
        <translation>Die Wiedergabeliste konnte nicht geschrieben werden: %1.</translation>
    </message>
    <message>
        <source>No playlist was written, as none of its files is there.</source>
        <translation>Es wurde keine Wiedergabeliste geschrieben, da keine ihrer Dateien vorhanden ist.</translation>
    </message>
    <message>
        <source>Everything is written onto the device; it is safe to remove it now.</source>
        <translation>Alles ist auf das Gerät geschrieben; es kann jetzt sicher entfernt werden.</translation>
    </message>
    <message>
        <source>The device did not confirm that everything is written (%1); do not remove it until the system says it is safe.</source>
        <translation>Das Gerät hat nicht bestätigt, dass alles geschrieben ist (%1); entfernen Sie es erst, wenn das System meldet, dass es sicher ist.</translation>
    </message>
    <message>
        <source>Left out, their files are missing:</source>
        <translation>Ausgelassen, weil ihre Dateien fehlen:</translation>
    </message>
    <message>
        <source>Left out, a different file of the same name was kept:</source>
        <translation>Ausgelassen, weil eine andere Datei gleichen Namens behalten wurde:</translation>
    </message>
    <message>
        <source>Left out, they could not be read:</source>
        <translation>Ausgelassen, weil sie nicht gelesen werden konnten:</translation>
    </message>
    <message>
        <source>Left out, no line of this playlist can name them:</source>
        <translation>Ausgelassen, weil keine Zeile dieser Wiedergabeliste sie benennen kann:</translation>
    </message>
    <message>
        <source>Their size changed during the export; each was copied as it was when its turn came:</source>
        <translation>Ihre Größe hat sich während des Exports geändert; jede wurde so kopiert, wie sie war, als sie an der Reihe war:</translation>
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
    <name>MessageBox</name>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>&amp;Discard</source>
        <translation>&amp;Verwerfen</translation>
    </message>
</context>
<context>
    <name>PlaylistEditing</name>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Clear Playlist</source>
        <translation>Wiedergabeliste leeren</translation>
    </message>
    <message>
        <source>Remove blank lines</source>
        <translation>Leerzeilen entfernen</translation>
    </message>
    <message>
        <source>Remove doubles</source>
        <translation>Doppelte entfernen</translation>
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
    <name>PlaylistImport</name>
    <message>
        <source>%1 (a web address)</source>
        <translation>%1 (eine Webadresse)</translation>
    </message>
    <message>
        <source>%1 (a file on another computer)</source>
        <translation>%1 (eine Datei auf einem anderen Computer)</translation>
    </message>
    <message>
        <source>%1 (not an MP3 file)</source>
        <translation>%1 (keine MP3-Datei)</translation>
    </message>
    <message>
        <source>%1 (not UTF-8 text)</source>
        <translation>%1 (kein UTF-8-Text)</translation>
    </message>
    <message>
        <source>%1 (holds a control character)</source>
        <translation>%1 (enthält ein Steuerzeichen)</translation>
    </message>
    <message>
        <source>%1... (longer than any path)</source>
        <translation>%1... (länger als jeder Pfad)</translation>
    </message>
    <message>
        <source>it holds binary data, not lines of text</source>
        <translation>sie enthält Binärdaten statt Textzeilen</translation>
    </message>
    <message>
        <source>its reading was cancelled</source>
        <translation>das Lesen wurde abgebrochen</translation>
    </message>
    <message>
        <source>it is too large to be a playlist</source>
        <translation>sie ist zu groß für eine Wiedergabeliste</translation>
    </message>
</context>
<context>
    <name>PlaylistMenu</name>
    <message>
        <source>&amp;Export...</source>
        <translation>&amp;Exportieren...</translation>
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
</context>
<context>
    <name>RegularFile</name>
    <message>
        <source>it is not a file but a pipe, a device or the like</source>
        <translation>es ist keine Datei, sondern eine Pipe, ein Gerät oder Ähnliches</translation>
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
    <name>TakeInProgress</name>
    <message>
        <source>Looking through the folders and playlists dropped...</source>
        <translation>Die abgelegten Ordner und Wiedergabelisten werden durchsucht...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Adding to the Playlist</source>
        <translation>Zur Wiedergabeliste hinzufügen</translation>
    </message>
</context>
<context>
    <name>TakeInText</name>
    <message>
        <source>The playlist %1 cannot be taken in: %2. Nothing was added from it.</source>
        <translation>Die Wiedergabeliste %1 kann nicht übernommen werden: %2. Aus ihr wurde nichts hinzugefügt.</translation>
    </message>
    <message numerus="yes">
        <source>Tracks named in %1: %n.</source>
        <translation>
            <numerusform>In %1 genannte Titel: %n.</numerusform>
            <numerusform>In %1 genannte Titel: %n.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Not found, shown greyed: %n.</source>
        <translation>
            <numerusform>Nicht gefunden, grau dargestellt: %n.</numerusform>
            <numerusform>Nicht gefunden, grau dargestellt: %n.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Skipped: %n.</source>
        <translation>
            <numerusform>Übersprungen: %n.</numerusform>
            <numerusform>Übersprungen: %n.</numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing was added: the drop holds no MP3 files.</source>
        <translation>Nichts wurde hinzugefügt: Unter den abgelegten Elementen ist keine MP3-Datei.</translation>
    </message>
    <message>
        <source>Nothing was added: every dropped track is in the playlist already.</source>
        <translation>Nichts wurde hinzugefügt: Jeder abgelegte Titel ist schon in der Wiedergabeliste.</translation>
    </message>
    <message numerus="yes">
        <source>Tracks added: %n.</source>
        <translation>
            <numerusform>Hinzugefügte Titel: %n.</numerusform>
            <numerusform>Hinzugefügte Titel: %n.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Left out as already in the playlist: %n.</source>
        <translation>
            <numerusform>Ausgelassen, da schon in der Wiedergabeliste: %n.</numerusform>
            <numerusform>Ausgelassen, da schon in der Wiedergabeliste: %n.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Moved to the drop line from their old place: %n.</source>
        <translation>
            <numerusform>Von ihrem alten Platz an die Einfügestelle verschoben: %n.</numerusform>
            <numerusform>Von ihrem alten Platz an die Einfügestelle verschoben: %n.</numerusform>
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
    <message>
        <source>Playlist Time: %1</source>
        <translation>Spieldauer: %1</translation>
    </message>
    <message>
        <source>Playlist Size: %1</source>
        <translation>Größe: %1</translation>
    </message>
    <message>
        <source>Tracks: %1</source>
        <translation>Titel: %1</translation>
    </message>
    <message>
        <source>Drop</source>
        <translation>Ablegen</translation>
    </message>
    <message>
        <source>Playlist Title: %1</source>
        <translation>Titel der Liste: %1</translation>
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
    <message>
        <source>Drop</source>
        <translation>Ablegen</translation>
    </message>
    <message>
        <source>Total Time: %1</source>
        <translation>Gesamtdauer: %1</translation>
    </message>
    <message>
        <source>Total Size: %1</source>
        <translation>Gesamtgröße: %1</translation>
    </message>
    <message>
        <source>Playlist Time: %1</source>
        <translation>Listendauer: %1</translation>
    </message>
    <message>
        <source>Playlist Size: %1</source>
        <translation>Listengröße: %1</translation>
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
