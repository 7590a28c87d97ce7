#include "listsfolder.h"

#include "rawdir.h"

#include <QDir>
#include <QFileInfo>

#include <filesystem>
#include <system_error>

namespace {
const QString kListsFolderName = QStringLiteral("Duvorode Lists");
}

QString ListsFolderPath(const QString& documents)
{
    QString base = documents;
    if (base.endsWith(QDir::separator()))
        base.chop(1);
    return base + QDir::separator() + kListsFolderName;
}

QString ListsFolderText(const QString& documents)
{
    return ListsFolderPath(documents) + QDir::separator();
}

QString EnsureListsFolder(const QString& path)
{
    if (QFileInfo::exists(path) || QFileInfo(path).isSymLink())
        return {};
    std::error_code error;
    const QByteArray utf8 = path.toUtf8();
    const std::u8string name(reinterpret_cast<const char8_t*>(utf8.constData()), static_cast<std::size_t>(utf8.size()));
    std::filesystem::create_directory(std::filesystem::path(name), error);
    if (error)
        return QString::fromLocal8Bit(error.message());
    return {};
}

QStringList PlaylistNames(const QString& listsFolderText)
{
    QStringList names = SearchFiles(listsFolderText, QStringLiteral("*.m3u"));
    for (QString& name : names)
        name.chop(4);
    return names;
}
