#include "clsMP3time.h"
#include "displayformat.h"
#include "localeseparators.h"
#include "nativepath.h"
#include "readahead.h"
#include "trackjson.h"
#include "trackreport.h"

#include <QCommandLineParser>
#include <QCoreApplication>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#else
#include <unistd.h>
#endif

namespace {

constexpr int kExitOutputLost = 3;

struct Track {
    std::string path;
    // Where the name for the report's second line starts in path.
    std::size_t nameStart = 0;
};

QString tr(const char* text)
{
    return QCoreApplication::translate("duvorode-stats", text);
}

void Err(const QString& message)
{
    const QByteArray bytes = (QCoreApplication::applicationName() + QStringLiteral(": ") + message + u'\n').toLocal8Bit();
    std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()), stderr);
}

// Standard output that remembers its first failure, so that a full disk is not a success.
class Output final {
public:
    bool write(const std::string& bytes)
    {
        if (m_failed)
            return false;
        if (std::fwrite(bytes.data(), 1, bytes.size(), stdout) != bytes.size())
            fail();
        return !m_failed;
    }
    bool finish()
    {
        if (!m_failed && std::fflush(stdout) != 0)
            fail();
        return !m_failed;
    }

private:
    void fail()
    {
        m_failed = true;
        Err(tr("cannot write to standard output: %1").arg(QString::fromLocal8Bit(std::strerror(errno))));
    }

    bool m_failed = false;
};

// What one argument names and, for a folder, its MP3 files.
struct Expanded {
    NativePathInfo info;
    bool listed = false;
    std::vector<std::string> names;
};

// Looks at the arguments several at a time: on a network share every look waits, and one
// folder's wait need not hold up the next.
std::vector<Expanded> ExpandArguments(const std::vector<std::string>& arguments)
{
    constexpr std::size_t kLookers = 16;
    std::vector<Expanded> expanded(arguments.size());
    std::atomic<std::size_t> next{0};
    const auto look = [&] {
        for (std::size_t i; (i = next++) < arguments.size();) {
            Expanded& out = expanded[i];
            out.info = InspectPath(arguments[i]);
            if (out.info.isFolder)
                out.names = ListFolderFiles(arguments[i], &out.listed);
        }
    };
    std::vector<std::thread> helpers;
    try {
        while (helpers.size() + 1 < std::min(kLookers, arguments.size()))
            helpers.emplace_back(look);
    } catch (const std::system_error&) {
        // Out of threads: those started and this one do the rest.
    }
    look();
    for (std::thread& helper : helpers)
        helper.join();
    return expanded;
}

// Expands folders to their MP3 files; paths that cannot be read stay in as failures.
std::vector<Track> CollectTracks(const std::vector<std::string>& arguments)
{
    std::vector<Track> tracks;
    const std::vector<Expanded> expanded = ExpandArguments(arguments);
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        const NativePathInfo& info = expanded[i].info;
        if (info.isFolder) {
            if (!expanded[i].listed || !info.readable) {
                Err(tr("cannot read folder %1").arg(DisplayPath(argument)));
                tracks.push_back({argument, argument.size() - NativeFileName(argument).size()});
                continue;
            }
            for (const std::string& name : expanded[i].names) {
                std::string path = JoinNativePath(argument, name);
                const std::size_t nameStart = path.size() - name.size();
                tracks.push_back({std::move(path), nameStart});
            }
            continue;
        }
        if (!info.exists)
            Err(tr("no such file: %1").arg(DisplayPath(argument)));
        else if (!info.readable)
            Err(tr("cannot read %1").arg(DisplayPath(argument)));
        tracks.push_back({argument, argument.size() - NativeFileName(argument).size()});
    }
    return tracks;
}

// Options go to the parser; every other argument is a path, kept as bytes.
void SplitArguments(const std::vector<std::string>& all, QStringList* options, std::vector<std::string>* paths)
{
    bool onlyPaths = false;
    for (const std::string& argument : all) {
        if (!onlyPaths && argument == "--") {
            onlyPaths = true;
            continue;
        }
        if (!onlyPaths && argument.size() > 1 && argument[0] == '-')
            options->append(QString::fromLocal8Bit(argument.data(), static_cast<qsizetype>(argument.size())));
        else
            paths->push_back(argument);
    }
}

int Run(int argc, char* argv[], Output& out)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(
        tr("Prints the Track Stats of MP3 files. A folder stands for its MP3 files in track list order.\n"
           "Exit status: 0 when every file was analysed, 1 when any failed, 2 for a usage error,\n"
           "3 when the output could not be written."));
    const QCommandLineOption helpOption = parser.addHelpOption();
    const QCommandLineOption versionOption = parser.addVersionOption();
    const QCommandLineOption jsonOption(QStringLiteral("json"),
                                        tr("One JSON object per file and line, with every property."));
    const QCommandLineOption totalsOption(QStringLiteral("totals"),
                                          tr("Finish with the total time and total size of the files."));
    parser.addOption(jsonOption);
    parser.addOption(totalsOption);
    parser.addPositionalArgument(QStringLiteral("PATH"), tr("An MP3 file or a folder."), QStringLiteral("PATH..."));

    QStringList options{QCoreApplication::applicationName()};
    std::vector<std::string> arguments;
    SplitArguments(NativeArguments(argc, argv), &options, &arguments);
    if (!parser.parse(options)) {
        Err(parser.errorText());
        Err(tr("try --help"));
        return 2;
    }
    if (parser.isSet(helpOption)) {
        out.write(parser.helpText().toStdString());
        return 0;
    }
    if (parser.isSet(versionOption)) {
        out.write((QCoreApplication::applicationName() + u' ' + QCoreApplication::applicationVersion() + u'\n').toStdString());
        return 0;
    }
    if (arguments.empty()) {
        Err(tr("no PATH given; try --help"));
        return 2;
    }

    const bool json = parser.isSet(jsonOption);
    const bool withTotals = parser.isSet(totalsOption);
    const DisplaySeparators sep = CurrentSeparators();
    const std::vector<Track> tracks = CollectTracks(arguments);

    std::vector<std::string> paths;
    paths.reserve(tracks.size());
    for (const Track& track : tracks)
        paths.push_back(track.path);
    ReadAheadOptions reading;
    // Formatting costs about what a warm read does, so the reading threads do it too.
    reading.onRead = [&tracks, json, sep](ReadAheadResult& result) {
        const Track& track = tracks[result.index];
        std::string& text = result.text;
        if (json) {
            AppendTrackJson(text, track.path, result.success, result.analyser);
            return;
        }
        if (result.index != 0)
            text += '\n';
        if (result.success) {
            const std::string name = DisplayPath(track.path.substr(track.nameStart)).toStdString();
            text += TrackStatsReport(result.analyser, name, sep);
        } else {
            text += "Data Not Available\n";
        }
    };
    ReadAhead reader(std::move(paths), std::move(reading));

    bool allSucceeded = true;
    // Summed in list order as the window's totals pass sums them.
    double totalSeconds = 0;
    double totalBytes = 0;
    ReadAheadResult result;
    while (reader.next(result)) {
        allSucceeded = allSucceeded && result.success;
        totalSeconds += result.analyser.seconds();
        totalBytes += static_cast<double>(result.analyser.FileSize());
        // Nobody sees the rest once the output is lost.
        if (!out.write(result.text))
            return kExitOutputLost;
    }

    if (withTotals) {
        std::string time = "Total Time: ";
        std::string size = "Total Size: ";
        // Like the window: no files, no pass, the bare captions.
        if (!tracks.empty()) {
            time += FormatTotalTime(totalSeconds, sep);
            size += FormatTotalSize(totalBytes, sep);
        }
        if (!json && !tracks.empty())
            out.write("\n");
        out.write(time + "\n" + size + "\n");
    }
    return allSucceeded ? 0 : 1;
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("duvorode-stats"));
    QCoreApplication::setApplicationVersion(QStringLiteral(DUVORODE_VERSION));
#ifdef _WIN32
    const bool terminal = _isatty(_fileno(stdout));
#else
    const bool terminal = isatty(fileno(stdout));
#endif
    // One write per 64 KiB rather than per 4 KiB: the JSON of many files is megabytes.
    static char outputBuffer[1 << 16];
    if (!terminal)
        std::setvbuf(stdout, outputBuffer, _IOFBF, sizeof outputBuffer);
#ifdef _WIN32
    // The report's lines end in CR LF already; text mode would double the CR.
    _setmode(_fileno(stdout), _O_BINARY);
#endif
    Output out;
    const int status = Run(argc, argv, out);
    return out.finish() ? status : kExitOutputLost;
}
