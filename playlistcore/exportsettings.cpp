/*
 * Keeps the last export's choices in QSettings under "export/" keys. LoadExportOptions reads each
 * with a fallback to ExportOptions' defaults, and SaveExportOptions writes them, the line-naming
 * keys only when no copies are made. playlistName is neither read nor written.
 */
#include "exportsettings.h"

#include <QSettings>

namespace {

// A value of the wrong kind, as a damaged file gives, is no choice.
bool Flag(const QSettings& settings, const char* key, bool fallback)
{
    // The value is compared as text, so only "true" and "false" count; a number such as 1, an
    // empty value or a missing key gives fallback.
    const QVariant value = settings.value(QLatin1String(key));
    const QString text = value.toString();
    if (text == QLatin1String("true"))
        return true;
    if (text == QLatin1String("false"))
        return false;
    return fallback;
}

} // namespace

ExportOptions LoadExportOptions()
{
    const QSettings settings;
    const ExportOptions defaults;
    ExportOptions options;
    options.folder = settings.value(QStringLiteral("export/folder")).toString();
    options.copyTracks = Flag(settings, "export/copyTracks", defaults.copyTracks);
    options.numbered = Flag(settings, "export/numbered", defaults.numbered);
    options.crlf = Flag(settings, "export/crlf", defaults.crlf);
    options.utf8 = Flag(settings, "export/utf8", defaults.utf8);
    const QString lines = settings.value(QStringLiteral("export/lines")).toString();
    // Any value but "root", a missing one included, gives Relative.
    options.lines = lines == QLatin1String("root") ? ExportOptions::Lines::FromRoot : ExportOptions::Lines::Relative;
    options.rootFolder = settings.value(QStringLiteral("export/rootFolder")).toString();
    // A missing prefix gives "/".
    options.rootPrefix = settings.value(QStringLiteral("export/rootPrefix"), QStringLiteral("/")).toString();
    const QString separator = settings.value(QStringLiteral("export/separator")).toString();
    // Only a stored "\" gives a backslash; anything else gives "/".
    options.separator = separator == QLatin1String("\\") ? QLatin1Char('\\') : QLatin1Char('/');
    return options;
}

void SaveExportOptions(const ExportOptions& options)
{
    QSettings settings;
    settings.beginGroup(QStringLiteral("export"));
    // folder is saved whatever it holds, empty included.
    settings.setValue(QStringLiteral("folder"), options.folder);
    settings.setValue(QStringLiteral("copyTracks"), options.copyTracks);
    settings.setValue(QStringLiteral("numbered"), options.numbered);
    settings.setValue(QStringLiteral("crlf"), options.crlf);
    settings.setValue(QStringLiteral("utf8"), options.utf8);
    settings.endGroup();
    // How lines name the tracks is a choice only when no copies are made.
    if (options.copyTracks)
        return;
    // The early return above leaves these keys as they were, so a copying export keeps what the
    // last export without copies chose.
    settings.beginGroup(QStringLiteral("export"));
    settings.setValue(QStringLiteral("lines"),
                      options.lines == ExportOptions::Lines::FromRoot ? QStringLiteral("root") : QStringLiteral("relative"));
    settings.setValue(QStringLiteral("rootFolder"), options.rootFolder);
    settings.setValue(QStringLiteral("rootPrefix"), options.rootPrefix);
    settings.setValue(QStringLiteral("separator"), QString(options.separator));
    settings.endGroup();
}
