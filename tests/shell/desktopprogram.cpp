// Asks the desktop for a program for the MIME types given, in a process of its own: GIO reads
// the XDG folders once per process, and each case of the test has its own.
#include "association.h"

#include <QCoreApplication>
#include <QStringList>

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    return DesktopHasProgramFor(QCoreApplication::arguments().mid(1)) ? 0 : 1;
}
