/*
 * Starts a system-information tool, or tells the user none is available. TryStartSysInfo looks
 * first for a path kept in the registry, then for a folder holding the tool, and outside Windows
 * for a known tool on the search path. Every start goes through StartProgram, which rejects empty
 * paths, to the replaceable ProgramStarter service.
 */
#include "sysinfo.h"

#include "messagebox.h"
#include "nativepath.h"
#include "registry.h"
#include "servicehook.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

namespace {

class RealProgramStarter final : public ProgramStarter {
public:
    bool start(const QString& program) override
    {
        // The path is run directly, never through a shell.
        return QProcess::startDetached(program, {});
    }
};

using Hook = ServiceHook<ProgramStarter, RealProgramStarter>;

// The tool at the folder's "MSINFO32.EXE", found as a file search finds it (letter case ignored).
QString ProgramInFolder(const QString& folder)
{
    const QFileInfo expected(JoinPath(folder, QLatin1String(kSysInfoProgramName)));
    const QStringList found = SearchFiles(expected.absolutePath(), expected.fileName());
    return found.isEmpty() ? QString() : JoinPath(folder, found.first());
}

bool TryStartSysInfo()
{
    QString path;
    // Once this value is read, its start result is final and the folder key is not tried. A value
    // of another type leaves path empty, which StartProgram turns into false.
    if (GetKeyValue(RegistryRoot::LocalMachine, QLatin1String(kSysInfoPathKey),
                    QLatin1String(kSysInfoPathValue), path))
        return StartProgram(path);

    QString folder;
    if (GetKeyValue(RegistryRoot::LocalMachine, QLatin1String(kSysInfoFolderKey), QLatin1String(kSysInfoFolderValue),
                    folder)) {
        const QString program = ProgramInFolder(folder);
        return !program.isEmpty() && StartProgram(program);
    }
#ifdef Q_OS_WIN
    return false;
#else
    // Without a registry, a system-information tool on the search path stands in.
    return StartProgram(FindSystemInformationProgram());
#endif
}

} // namespace

ProgramStarter& ProgramStarter::current() { return Hook::current(); }
void ProgramStarter::install(ProgramStarter* service) { Hook::install(service); }

bool StartProgram(const QString& program)
{
    return !program.isEmpty() && ProgramStarter::current().start(program);
}

QString FindSystemInformationProgram()
{
    // Hardware and system reports first, then the desktops' system monitors.
    static const char* const candidates[] = {
        "hardinfo2",          "hardinfo",           "kinfocenter",       "gnome-system-monitor",
        "plasma-systemmonitor", "ksysguard",        "mate-system-monitor", "xfce4-taskmanager",
        "lxtask",
    };
    // The first candidate found on the search path wins. If none is found the text is empty, which
    // StartProgram refuses.
    for (const char* name : candidates) {
        const QString path = QStandardPaths::findExecutable(QLatin1String(name));
        if (!path.isEmpty())
            return path;
    }
    return {};
}

void StartSysInfo(QWidget* owner)
{
    if (TryStartSysInfo())
        return;
    MsgBox(owner, QCoreApplication::translate("frmAbout", "System Information Is Unavailable At This Time"),
           AppTitle(), QMessageBox::NoIcon, QMessageBox::Ok);
}
