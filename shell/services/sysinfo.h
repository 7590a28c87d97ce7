#pragma once

#include <QString>

class QWidget;

// Where the system keeps the location of its System Information tool.
inline constexpr char kSysInfoPathKey[] = "SOFTWARE\\Microsoft\\Shared Tools\\MSINFO";
inline constexpr char kSysInfoPathValue[] = "PATH";
inline constexpr char kSysInfoFolderKey[] = "SOFTWARE\\Microsoft\\Shared Tools Location";
inline constexpr char kSysInfoFolderValue[] = "MSINFO";
inline constexpr char kSysInfoProgramName[] = "MSINFO32.EXE";

// Starts a program by its path, with no arguments and without waiting for it.
class ProgramStarter {
public:
    virtual ~ProgramStarter() = default;
    // False when the program could not be started.
    virtual bool start(const QString& program) = 0;

    static ProgramStarter& current();
    static void install(ProgramStarter* service);
};

// An empty path never starts anything.
bool StartProgram(const QString& program);

// The first system-information or system-monitor program on the search path; empty when none.
QString FindSystemInformationProgram();

// Starts the System Information tool, or tells the user it is unavailable.
void StartSysInfo(QWidget* owner);
