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

#include <QMimeDatabase>
#include <QStandardPaths>

// GLib's headers use names Qt defines as macros.
#undef signals
#include <gio/gio.h>

bool DesktopHasProgramFor(const QStringList& mimeTypes)
{
    // GIO applies the XDG rules in their order of precedence: the desktop's own lists before the
    // generic ones, the user's before the system's, removals only below where they are made.
    for (const QString& type : mimeTypes) {
        GAppInfo* program = g_app_info_get_default_for_type(type.toUtf8().constData(), FALSE);
        if (program != nullptr) {
            g_object_unref(program);
            return true;
        }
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
