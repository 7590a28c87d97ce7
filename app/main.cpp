/*
 * Starts the playlist builder. A run that only asks for help or version text is answered by a
 * windowless application. Any other run sets up the GUI application and first offers its file
 * arguments and working folder to a program already running for the same lists folder, exiting if
 * that one accepts. Otherwise this process creates the settings, the main window and the local
 * server that takes later starts' requests. It then opens what its own arguments name and runs the
 * event loop, storing the browser's folder when the loop ends.
 */
#include "frmvarev.h"
#include "getspec.h"
#include "keptsettings.h"
#include "listsfolder.h"
#include "nativepath.h"
#include "singleinstance.h"
#include "startarguments.h"
#include "startup.h"
#include "termination.h"
#include "translations.h"
#include "windowsetup.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QSettings>

#include <cstring>
#include <memory>

namespace {

constexpr char kBrowserFolder[] = "Browser/Folder";

void SetNames()
{
    QCoreApplication::setOrganizationName(QStringLiteral("Raziruro"));
    QCoreApplication::setApplicationName(QStringLiteral("Duvorode"));
    QCoreApplication::setApplicationVersion(QStringLiteral(DUVORODE_VERSION));
}

void DescribeOptions(QCommandLineParser& parser)
{
    parser.setApplicationDescription(QCoreApplication::translate(
        "main", "Builds MP3 playlists from the tracks in your folders. A folder opens in the folder browser, a "
                "playlist of the lists folder opens in the playlist editor, and MP3 files and other playlists "
                "are added to the playlist being built. When Duvorode is running already, it takes them."));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addPositionalArgument(QStringLiteral("files"),
                                 QCoreApplication::translate("main", "MP3 files, playlists or a folder."),
                                 QStringLiteral("[FILE|FOLDER...]"));
}

// --help and --version need no windowing system, so they are answered before one is sought.
bool OnlyAsksForText(int argc, char* argv[])
{
    // Arguments after "--" are file names even when they look like options, so the scan stops
    // there.
    for (int i = 1; i < argc; ++i) {
        const char* argument = argv[i];
        if (std::strcmp(argument, "--") == 0)
            return false;
        for (const char* option : {"-h", "--help", "-?", "--help-all", "-v", "--version"}) {
            if (std::strcmp(argument, option) == 0)
                return true;
        }
    }
    return false;
}

// The arguments that name files and folders, as bytes; QApplication has taken out its own options.
std::vector<std::string> FileArguments(int argc, char* argv[])
{
    std::vector<std::string> files;
    bool onlyFiles = false;
    for (std::string& argument : NativeArguments(argc, argv)) {
        // Only the first "--" is dropped; before it, anything starting with '-' (a lone "-" too)
        // counts as an option and is left out, while empty strings are kept.
        if (!onlyFiles && argument == "--")
            onlyFiles = true;
        else if (onlyFiles || argument.empty() || argument.front() != '-')
            files.push_back(std::move(argument));
    }
    return files;
}

std::string WorkingDir()
{
    return CleanNativePath(".");
}

} // namespace

int main(int argc, char* argv[])
{
    if (OnlyAsksForText(argc, argv)) {
        QCoreApplication app(argc, argv);
        SetNames();
        InstallTranslations();
        QCommandLineParser parser;
        DescribeOptions(parser);
        // process prints the help or version text and ends the process itself, so no window code
        // runs.
        parser.process(app);
        return 0;
    }

    QApplication app(argc, argv);
    SetNames();
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/images/duvorode.svg")));
    InstallTranslations();
    QCommandLineParser parser;
    DescribeOptions(parser);
    parser.process(app);
    SetInterfaceFont();

    const QString listsFolder = ListsFolderPath(GetSpecialFolder(CSIDL_PERSONAL, nullptr));
    const QString instance = InstanceName(listsFolder);
    HandedOver asked{WorkingDir(), FileArguments(argc, argv)};
    // True only when the running program answered, so the request is then its to open and this
    // start ends.
    if (HandOverToRunning(instance, asked))
        return 0;

    QSettings settings;
    // KeptSettings is given a pointer to this stack object, so it is set back to null before
    // settings goes out of scope.
    KeptSettings::use(&settings);

    frmVarev window;
    // Declared after window so it is destroyed first, and no handed-over request can reach a
    // destroyed window through the reference the lambda holds.
    InstanceServer server;
    server.listen(instance);
    const std::string lists = NativePath(listsFolder);
    QObject::connect(&server, &InstanceServer::handedOver, &window, [&window, lists](const HandedOver& request) {
        const StartRequest files = ReadStartArguments(request.arguments, request.workingDir, lists);
        OpenStartFolder(window, files);
        OpenStartFiles(window, files);
        BringToFront(window);
    });

    // This start's own arguments are read only after the handover failed, against the same lists
    // folder as later requests.
    const StartRequest files = ReadStartArguments(asked.arguments, asked.workingDir, lists);
    // A folder on the command line wins over the one the browser showed last.
    if (files.folder.empty()) {
        if (const std::string last = RememberedNativeFolder(QString::fromLatin1(kBrowserFolder)); !last.empty())
            window.openFolder(last);
    }
    OpenStartFolder(window, files);
    window.Form_Load();
    OpenStartFiles(window, files);
    CloseOnTerminationSignals(&window);

    const int status = QApplication::exec();
    // Stored after the loop returns, so the next start reopens the folder that was shown last.
    RememberNativeFolder(QString::fromLatin1(kBrowserFolder), window.folder());
    KeptSettings::use(nullptr);
    return status;
}
