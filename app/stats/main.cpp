#include "clsMP3time.h"
#include "displayformat.h"
#include "dirsearch.h"
#include "localeseparators.h"
#include "totalspass.h"
#include "trackjson.h"
#include "trackreport.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>

#include <cstdio>
#include <string>
#include <vector>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#endif

namespace {

struct Track {
    QString path;
    QString displayName;
};

QString tr(const char* text)
{
    return QCoreApplication::translate("duvorode-stats", text);
}

void Out(const std::string& bytes)
{
    std::fwrite(bytes.data(), 1, bytes.size(), stdout);
}

void Err(const QString& message)
{
    const QByteArray bytes = (QCoreApplication::applicationName() + QStringLiteral(": ") + message + u'\n').toLocal8Bit();
    std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()), stderr);
}

// The analyser takes UTF-8 on Windows and the file system's own bytes elsewhere.
std::string NativePath(const QString& path)
{
#ifdef _WIN32
    return path.toStdString();
#else
    return QFile::encodeName(path).toStdString();
#endif
}

// Expands folders to their MP3 files; paths that cannot be read stay in as failures.
std::vector<Track> CollectTracks(const QStringList& arguments)
{
    std::vector<Track> tracks;
    for (const QString& argument : arguments) {
        const QFileInfo info(argument);
        if (info.isDir()) {
            const QDir dir(argument);
            if (!info.isReadable() || !dir.isReadable()) {
                Err(tr("cannot read folder %1").arg(argument));
                tracks.push_back({argument, info.fileName()});
                continue;
            }
            for (const QString& name : SearchFiles(argument, QStringLiteral("*.mp3")))
                tracks.push_back({dir.filePath(name), name});
            continue;
        }
        if (!info.exists())
            Err(tr("no such file: %1").arg(argument));
        else if (!info.isReadable())
            Err(tr("cannot read %1").arg(argument));
        tracks.push_back({argument, info.fileName()});
    }
    return tracks;
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("duvorode-stats"));
#ifdef _WIN32
    // The report's lines end in CR LF already; text mode would double the CR.
    _setmode(_fileno(stdout), _O_BINARY);
#endif

    QCommandLineParser parser;
    parser.setApplicationDescription(
        tr("Prints the Track Stats of MP3 files. A folder stands for its MP3 files in track list order.\n"
           "Exit status: 0 when every file was analysed, 1 when any failed, 2 for a usage error."));
    const QCommandLineOption helpOption = parser.addHelpOption();
    const QCommandLineOption jsonOption(QStringLiteral("json"),
                                        tr("One JSON object per file and line, with every property."));
    const QCommandLineOption totalsOption(QStringLiteral("totals"),
                                          tr("Finish with the total time and total size of the files."));
    parser.addOption(jsonOption);
    parser.addOption(totalsOption);
    parser.addPositionalArgument(QStringLiteral("PATH"), tr("An MP3 file or a folder."), QStringLiteral("PATH..."));

    if (!parser.parse(QCoreApplication::arguments())) {
        Err(parser.errorText());
        Err(tr("try --help"));
        return 2;
    }
    if (parser.isSet(helpOption)) {
        Out(parser.helpText().toStdString());
        return 0;
    }
    const QStringList arguments = parser.positionalArguments();
    if (arguments.isEmpty()) {
        Err(tr("no PATH given; try --help"));
        return 2;
    }

    const bool json = parser.isSet(jsonOption);
    const DisplaySeparators sep = CurrentSeparators();
    const std::vector<Track> tracks = CollectTracks(arguments);

    bool allSucceeded = true;
    clsMP3time analyser;
    for (std::size_t i = 0; i < tracks.size(); ++i) {
        const Track& track = tracks[i];
        analyser.FileName(NativePath(track.path));
        const bool success = analyser.refresh();
        allSucceeded = allSucceeded && success;
        if (json) {
            Out(QJsonDocument(TrackJson(track.path, success, analyser)).toJson(QJsonDocument::Compact).toStdString());
            Out("\n");
            continue;
        }
        if (i != 0)
            Out("\n");
        Out(success ? TrackStatsReport(analyser, track.displayName.toStdString(), sep) : "Data Not Available\n");
    }

    if (parser.isSet(totalsOption)) {
        std::string time = "Total Time: ";
        std::string size = "Total Size: ";
        // Like the window: no files, no pass, the bare captions.
        if (!tracks.empty()) {
            std::vector<std::string> paths;
            paths.reserve(tracks.size());
            for (const Track& track : tracks)
                paths.push_back(NativePath(track.path));
            RunningTotals totals;
            RunTotalsPass(paths, {}, &totals);
            time += FormatTotalTime(totals.seconds, sep);
            size += FormatTotalSize(totals.bytes, sep);
        }
        if (!json && !tracks.empty())
            Out("\n");
        Out(time + "\n" + size + "\n");
    }
    std::fflush(stdout);
    return allSucceeded ? 0 : 1;
}
