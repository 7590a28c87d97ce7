#pragma once

#include <QStringList>

#include <string>
#include <vector>

// What the files and folders named on the command line (or handed over by a second start) ask for.
struct StartRequest {
    std::string folder;          // opened in the folder browser
    std::string listedPlaylist;  // a playlist of the lists folder, opened in the editor
    // MP3 files and other players' playlists, in their order, added to the playlist being built.
    std::vector<std::string> tracks;
    bool tracksHavePlaylists = false;
    // One sentence for each argument that was left out.
    QStringList problems;
};

// Relative arguments are taken from workingDir; listsFolder is where the program keeps its own
// playlists. "file://" addresses, as some file managers pass them, count as their paths.
StartRequest ReadStartArguments(const std::vector<std::string>& arguments, const std::string& workingDir,
                                const std::string& listsFolder);

// The one message for the arguments left out; empty when none was.
QString StartProblemsMessage(const QStringList& problems);
