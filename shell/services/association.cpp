#include "association.h"

#include <QFileInfo>

#ifdef _WIN32
#include <windows.h>
#include <shlwapi.h>

bool HasAssociatedProgram(const QString& file)
{
    const QString extension = QLatin1Char('.') + QFileInfo(file).suffix();
    DWORD size = 0;
    // With no buffer the call only measures the program's path: S_FALSE means there is one.
    const HRESULT result = AssocQueryStringW(ASSOCF_INIT_IGNOREUNKNOWN, ASSOCSTR_EXECUTABLE,
                                             reinterpret_cast<LPCWSTR>(extension.utf16()), L"open", nullptr, &size);
    return (result == S_OK || result == S_FALSE) && size > 0;
}

#else

#include <QFile>
#include <QMimeDatabase>
#include <QStandardPaths>

namespace {

// Collects the desktop entries one mimeapps.list or mimeinfo.cache file offers or removes for the types.
void ReadMimeList(const QString& path, const QStringList& types, QStringList& offered, QStringList& removed)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return;
    QByteArray section;
    while (!file.atEnd()) {
        const QByteArray line = file.readLine().trimmed();
        if (line.startsWith('[')) {
            section = line;
            continue;
        }
        const qsizetype equals = line.indexOf('=');
        if (equals <= 0 || !types.contains(QString::fromUtf8(line.left(equals).trimmed())))
            continue;
        const QStringList entries = QString::fromUtf8(line.mid(equals + 1)).split(QLatin1Char(';'), Qt::SkipEmptyParts);
        if (section == "[Removed Associations]")
            removed += entries;
        else if (section == "[Default Applications]" || section == "[Added Associations]" || section == "[MIME Cache]")
            offered += entries;
    }
}

bool IsInstalled(const QString& entry, const QStringList& applicationDirs)
{
    for (const QString& dir : applicationDirs) {
        if (QFileInfo(dir + QLatin1Char('/') + entry).isFile())
            return true;
    }
    return false;
}

} // namespace

bool DesktopHasProgramFor(const QStringList& mimeTypes)
{
    const QStringList applicationDirs = QStandardPaths::standardLocations(QStandardPaths::ApplicationsLocation);
    const QStringList desktops = qEnvironmentVariable("XDG_CURRENT_DESKTOP").toLower().split(QLatin1Char(':'), Qt::SkipEmptyParts);
    QStringList lists;
    for (const QString& dir : QStandardPaths::standardLocations(QStandardPaths::GenericConfigLocation) + applicationDirs) {
        for (const QString& desktop : desktops)
            lists << dir + QLatin1Char('/') + desktop + QLatin1String("-mimeapps.list");
        lists << dir + QLatin1String("/mimeapps.list");
    }
    for (const QString& dir : applicationDirs)
        lists << dir + QLatin1String("/mimeinfo.cache");

    QStringList offered;
    QStringList removed;
    for (const QString& list : lists)
        ReadMimeList(list, mimeTypes, offered, removed);
    // A removal anywhere wins: simpler than the files' order of precedence, and errs towards our own window.
    for (const QString& entry : offered) {
        if (!removed.contains(entry) && IsInstalled(entry, applicationDirs))
            return true;
    }
    return false;
}

bool HasAssociatedProgram(const QString& file)
{
    const QMimeType type = QMimeDatabase().mimeTypeForFile(file);
    if (!type.isValid() || type.isDefault())
        return false;
    // Qt hands documents to xdg-open; without it no registered program is ever started.
    if (QStandardPaths::findExecutable(QStringLiteral("xdg-open")).isEmpty())
        return false;
    return DesktopHasProgramFor(QStringList(type.name()) + type.aliases());
}

#endif
