<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>ExportDialog</name>
    <message>
        <location filename="../playlistui/exportdialog.cpp" line="37"/>
        <source>Playlist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../playlistui/exportdialog.cpp" line="38"/>
        <source>&amp;Number the files in playlist order (&quot;01 - name.mp3&quot;)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../playlistui/exportdialog.cpp" line="39"/>
        <source>&amp;CR LF (Windows, most players)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../playlistui/exportdialog.cpp" line="40"/>
        <source>&amp;LF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../playlistui/exportdialog.cpp" line="41"/>
        <source>.m3&amp;u, names as they are</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../playlistui/exportdialog.cpp" line="42"/>
        <source>.m3u&amp;8, UTF-8</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../playlistui/exportdialog.cpp" line="45"/>
        <source>Export Playlist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../playlistui/exportdialog.cpp" line="54"/>
        <source>&amp;Export</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../playlistui/exportdialog.cpp" line="59"/>
        <source>Copy the tracks to:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../playlistui/exportdialog.cpp" line="60"/>
        <source>&amp;Playlist name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../playlistui/exportdialog.cpp" line="62"/>
        <source>Line ends:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../playlistui/exportdialog.cpp" line="63"/>
        <source>Playlist file:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Output</name>
    <message>
        <location filename="../app/stats/main.cpp" line="72"/>
        <source>cannot write to standard output: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PlaylistEditing</name>
    <message numerus="yes">
        <location filename="../playlistcore/playlistediting.cpp" line="65"/>
        <source>Left out as already in the playlist: %n</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PlaylistFile</name>
    <message>
        <location filename="../playlistcore/playlistfile.cpp" line="55"/>
        <source>Line %1 is longer than any path (%2 bytes), so this is no playlist.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PlaylistMenu</name>
    <message>
        <location filename="../playlistui/playlistmenu.cpp" line="51"/>
        <source>&amp;Locate...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../playlistui/playlistmenu.cpp" line="52"/>
        <source>&amp;Find Missing Files...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../playlistui/playlistmenu.cpp" line="59"/>
        <source>&amp;Export...</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <location filename="../playlistui/playlistmenu.cpp" line="69"/>
        <source>Searching %1
Folders read: %n</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <location filename="../playlistui/playlistmenu.cpp" line="155"/>
        <source>Locate %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../playlistui/playlistmenu.cpp" line="158"/>
        <source>MP3 Files (*.mp3)</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <location filename="../playlistui/playlistmenu.cpp" line="172"/>
        <source>Other missing entries from the same folder: %n.
Files of their names are in %1.

Relink them too?</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <location filename="../playlistui/playlistmenu.cpp" line="176"/>
        <location filename="../playlistui/playlistmenu.cpp" line="180"/>
        <source>Locate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../playlistui/playlistmenu.cpp" line="189"/>
        <source>No entry of this playlist is missing.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../playlistui/playlistmenu.cpp" line="189"/>
        <location filename="../playlistui/playlistmenu.cpp" line="201"/>
        <location filename="../playlistui/playlistmenu.cpp" line="209"/>
        <source>Find Missing Files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../playlistui/playlistmenu.cpp" line="194"/>
        <source>Find Missing Files In</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../playlistui/playlistmenu.cpp" line="201"/>
        <source>Searching %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../playlistui/playlistmenu.cpp" line="211"/>
        <source>The search was cancelled. Nothing was changed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../playlistui/playlistmenu.cpp" line="215"/>
        <source>The folder %1 cannot be read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <location filename="../playlistui/playlistmenu.cpp" line="227"/>
        <source>Relinked: %n</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../playlistui/playlistmenu.cpp" line="228"/>
        <source>Left alone, several files fit equally well: %n</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../playlistui/playlistmenu.cpp" line="231"/>
        <source>Not found: %n</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <location filename="../playlistui/playlistmenu.cpp" line="242"/>
        <source>Export Playlist To</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../playlistui/playlistmenu.cpp" line="256"/>
        <location filename="../playlistui/playlistmenu.cpp" line="280"/>
        <location filename="../playlistui/playlistmenu.cpp" line="301"/>
        <source>Export</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../playlistui/playlistmenu.cpp" line="259"/>
        <source>None of the playlist&apos;s files exist, so there is nothing to export.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <location filename="../playlistui/playlistmenu.cpp" line="270"/>
        <source>Files in %1 that have the names of copies but different contents: %n.

Replace them? No keeps them and leaves those tracks out.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <location filename="../playlistui/playlistmenu.cpp" line="280"/>
        <source>Copying to %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../playlistui/playlistmenu.cpp" line="289"/>
        <source>%1 of %2 files copied
%3 of %4</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PlaylistModel</name>
    <message>
        <location filename="../playlistcore/playlistmodel.cpp" line="264"/>
        <source>The file %1 does not exist.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../playlistcore/playlistmodel.cpp" line="266"/>
        <source>The file %1 cannot be read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../playlistcore/playlistmodel.cpp" line="306"/>
        <source>Insert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../playlistcore/playlistmodel.cpp" line="316"/>
        <source>Remove</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../playlistcore/playlistmodel.cpp" line="329"/>
        <source>Move</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../playlistcore/playlistmodel.cpp" line="336"/>
        <source>Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../playlistcore/playlistmodel.cpp" line="366"/>
        <source>Remove doubles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../playlistcore/playlistmodel.cpp" line="375"/>
        <source>Remove blank lines</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../playlistcore/playlistmodel.cpp" line="407"/>
        <source>Clear Playlist</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RegularFile</name>
    <message>
        <location filename="../shellcore/regularfile.cpp" line="18"/>
        <source>It is not a file but a pipe, a device or the like.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <location filename="../shell/services/sysinfo.cpp" line="85"/>
        <source>System Information Is Unavailable At This Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../mainwindow/frmabout.cpp" line="91"/>
        <source>Raziruro Software</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../mainwindow/frmabout.cpp" line="110"/>
        <source>Duvorode builds MP3 playlists from the tracks in your folders. Join the Raziruro mailing list for news of the program, or visit Raziruro on the web.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../mainwindow/frmabout.cpp" line="114"/>
        <source>&amp;Join the Raziruro mailing list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../mainwindow/frmabout.cpp" line="115"/>
        <source>Join our mailing list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../mainwindow/frmabout.cpp" line="116"/>
        <source>&amp;Raziruro</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../mainwindow/frmabout.cpp" line="117"/>
        <source>Visit Raziruro</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../mainwindow/frmabout.cpp" line="124"/>
        <source>This program is provided &quot;as is&quot;, without warranty of any kind, express or implied. In no event shall Raziruro be liable for any damages arising from its use. Copyright © Raziruro. All rights reserved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../mainwindow/frmabout.cpp" line="129"/>
        <source>Clos&amp;e</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../mainwindow/frmabout.cpp" line="130"/>
        <source>Close this window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../mainwindow/frmabout.cpp" line="132"/>
        <source>&amp;System Info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../mainwindow/frmabout.cpp" line="133"/>
        <source>Info about your computer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../mainwindow/frmabout.cpp" line="171"/>
        <source>About </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../mainwindow/frmabout.cpp" line="172"/>
        <source>Version </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmPlaylist</name>
    <message>
        <location filename="../editor/frmplaylist.cpp" line="56"/>
        <location filename="../editor/frmplaylist.cpp" line="214"/>
        <source>Edit Playlist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../editor/frmplaylist.cpp" line="96"/>
        <source>Save changes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../editor/frmplaylist.cpp" line="97"/>
        <source>Move down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../editor/frmplaylist.cpp" line="98"/>
        <source>Add Titles to Playlist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../editor/frmplaylist.cpp" line="99"/>
        <source>Remove from Playlist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../editor/frmplaylist.cpp" line="100"/>
        <source>Move up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../editor/frmplaylist.cpp" line="101"/>
        <source>Close Editor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../editor/frmplaylist.cpp" line="141"/>
        <source>Dropped Playlist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../editor/frmplaylist.cpp" line="212"/>
        <source>Reading the playlist &quot;%1&quot;...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../editor/frmplaylist.cpp" line="212"/>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../editor/frmplaylist.cpp" line="227"/>
        <source>The playlist &quot;%1&quot; could not be read.
%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../editor/frmplaylist.cpp" line="234"/>
        <source>Playlist Title: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../editor/frmplaylist.cpp" line="272"/>
        <source>Select Titles to Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../editor/frmplaylist.cpp" line="273"/>
        <source>MP3 Files (*.mp3)|*.mp3|</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../editor/frmplaylist.cpp" line="291"/>
        <source>Save Playlist As...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../editor/frmplaylist.cpp" line="294"/>
        <source>MP3 Playlist (*.m3u)|*.m3u|</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../editor/frmplaylist.cpp" line="304"/>
        <source>The playlist &quot;%1&quot; has changed on disk since the editor read it. Replace it with the entries shown here?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../editor/frmplaylist.cpp" line="337"/>
        <source>Save changes to &quot;%1&quot;?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../editor/frmplaylist_keys.cpp" line="17"/>
        <source>Playlist entries</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../editor/frmplaylist_keys.cpp" line="17"/>
        <source>The tracks of the playlist named above, in playing order</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmVarev</name>
    <message>
        <location filename="../mainwindow/frmvarev.cpp" line="101"/>
        <source>Duvorode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../mainwindow/frmvarev.cpp" line="110"/>
        <source>Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../mainwindow/frmvarev.cpp" line="111"/>
        <source>&amp;Select All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../mainwindow/frmvarev.cpp" line="127"/>
        <source>&amp;Totals</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../mainwindow/frmvarev.cpp" line="131"/>
        <source>Track Stats</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../mainwindow/frmvarev.cpp" line="135"/>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../mainwindow/frmvarev.cpp" line="136"/>
        <source>Edit Playlist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../mainwindow/frmvarev.cpp" line="137"/>
        <source>My Playlists</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../mainwindow/frmvarev.cpp" line="138"/>
        <source>Play</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../mainwindow/frmvarev.cpp" line="139"/>
        <source>Delete Playlist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../mainwindow/frmvarev.cpp" line="141"/>
        <source>Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../mainwindow/frmvarev.cpp" line="142"/>
        <source>About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../mainwindow/frmvarev.cpp" line="143"/>
        <source>Save Playlist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../mainwindow/frmvarev.cpp" line="144"/>
        <source>Clear Playlist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../mainwindow/frmvarev.cpp" line="145"/>
        <source>Add Selected to Playlist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../mainwindow/frmvarev.cpp" line="146"/>
        <source>Remove from Playlist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../mainwindow/frmvarev.cpp" line="147"/>
        <source>Move down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../mainwindow/frmvarev.cpp" line="148"/>
        <source>Move up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../mainwindow/frmvarev.cpp" line="150"/>
        <location filename="../mainwindow/frmvarev_playlist.cpp" line="65"/>
        <location filename="../mainwindow/frmvarev_playlist.cpp" line="73"/>
        <location filename="../mainwindow/frmvarev_playlist.cpp" line="77"/>
        <source>Playlist Size: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../mainwindow/frmvarev.cpp" line="151"/>
        <location filename="../mainwindow/frmvarev_playlist.cpp" line="64"/>
        <location filename="../mainwindow/frmvarev_playlist.cpp" line="72"/>
        <location filename="../mainwindow/frmvarev_playlist.cpp" line="76"/>
        <source>Playlist Time: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../mainwindow/frmvarev.cpp" line="152"/>
        <location filename="../mainwindow/frmvarev_browse.cpp" line="89"/>
        <location filename="../mainwindow/frmvarev_browse.cpp" line="147"/>
        <source>Total Size: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../mainwindow/frmvarev.cpp" line="153"/>
        <location filename="../mainwindow/frmvarev_browse.cpp" line="88"/>
        <location filename="../mainwindow/frmvarev_browse.cpp" line="147"/>
        <source>Total Time: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../mainwindow/frmvarev.cpp" line="272"/>
        <source>Dropped Playlist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../mainwindow/frmvarev.cpp" line="344"/>
        <source>The playlists folder &quot;%1&quot; could not be created: %2.

My Playlists stays empty, and playlists are saved only where you choose.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../mainwindow/frmvarev_browse.cpp" line="29"/>
        <source>The drive %1 is not ready or cannot be read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../mainwindow/frmvarev_browse.cpp" line="36"/>
        <source>The folder %1 cannot be opened. It may have been removed, or you may not have permission to read it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../mainwindow/frmvarev_keys.cpp" line="29"/>
        <source>Drive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../mainwindow/frmvarev_keys.cpp" line="29"/>
        <source>The drive whose folders are shown below</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../mainwindow/frmvarev_keys.cpp" line="30"/>
        <source>Folders</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../mainwindow/frmvarev_keys.cpp" line="30"/>
        <source>Open a folder with Enter or a double-click to list its MP3 files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../mainwindow/frmvarev_keys.cpp" line="31"/>
        <source>Tracks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../mainwindow/frmvarev_keys.cpp" line="31"/>
        <source>The MP3 files of the open folder; tick tracks to add them to the playlist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../mainwindow/frmvarev_keys.cpp" line="32"/>
        <source>Playlist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../mainwindow/frmvarev_keys.cpp" line="32"/>
        <source>The tracks of the playlist being built, in playing order</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../mainwindow/frmvarev_keys.cpp" line="33"/>
        <source>The saved playlists; Enter opens the selected one in the editor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../mainwindow/frmvarev_keys.cpp" line="34"/>
        <source>The properties of the track last clicked</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../mainwindow/frmvarev_playlist.cpp" line="89"/>
        <source>There are no tracks in the Playlist     </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../mainwindow/frmvarev_playlist.cpp" line="89"/>
        <source>No Files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../mainwindow/frmvarev_playlist.cpp" line="96"/>
        <source>Save Playlist As...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../mainwindow/frmvarev_playlist.cpp" line="97"/>
        <source>My Play List</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../mainwindow/frmvarev_playlist.cpp" line="99"/>
        <source>MP3 Playlist (*.m3u)|*.m3u|</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../mainwindow/frmvarev_playlist.cpp" line="147"/>
        <source>The playlist &quot;%1&quot; could not be deleted: %2.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
