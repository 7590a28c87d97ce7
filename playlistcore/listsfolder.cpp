/*
 * Builds the lists folder's path under the documents folder, creates that folder when no entry has
 * its name, lists its .m3u files and deletes one of them. Listing and deleting work on the file
 * system's bytes (QFile::encodeName, then std::u8string for std::filesystem), so an action reaches
 * the exact file that was listed.
 */
#include "listsfolder.h"

#include "nativepath.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <filesystem>
#include <system_error>

namespace {
const QString kListsFolderName = QStringLiteral("Duvorode Lists");
}

QString ListsFolderPath(const QString& documents)
{
    QString base = documents;
    // A trailing separator is dropped so none is doubled: "/home/u/" gives "/home/u/Duvorode
    // Lists". An empty documents text gives "/Duvorode Lists".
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
    // QFileInfo::exists follows links, so a link whose target is gone reads as absent; the
    // isSymLink test keeps that link from being replaced.
    if (QFileInfo::exists(path) || QFileInfo(path).isSymLink())
        return {};
    std::error_code error;
    const QByteArray utf8 = path.toUtf8();
    const std::u8string name(reinterpret_cast<const char8_t*>(utf8.constData()), static_cast<std::size_t>(utf8.size()));
    // create_directory makes one level only, so a missing parent comes back as an error with its
    // reason.
    std::filesystem::create_directory(std::filesystem::path(name), error);
    if (error)
        return QString::fromLocal8Bit(error.message());
    return {};
}

std::vector<ListedPlaylist> PlaylistNames(const QString& listsFolderText)
{
    std::vector<QString> shown;
    const std::vector<std::string> files =
        ListFolderFilesEndingIn(QFile::encodeName(listsFolderText).toStdString(), ".m3u", nullptr, &shown);
    std::vector<ListedPlaylist> listed;
    listed.reserve(files.size());
    for (std::size_t i = 0; i < files.size(); ++i)
        listed.push_back({shown[i].chopped(4), QByteArray::fromStdString(files[i])});
    return listed;
}

QByteArray ListedPlaylistPath(const QString& listsFolderText, const QByteArray& file)
{
    return QByteArray::fromStdString(JoinNativePath(QFile::encodeName(listsFolderText).toStdString(), file.toStdString()));
}

QString DeletePlaylistFile(const QByteArray& path)
{
    std::error_code error;
    const std::u8string name(reinterpret_cast<const char8_t*>(path.constData()), static_cast<std::size_t>(path.size()));
    // remove returns false without an error when nothing was there; that case is given a reason
    // too, so the caller never sees success for it.
    if (!std::filesystem::remove(std::filesystem::path(name), error) && !error)
        error = std::make_error_code(std::errc::no_such_file_or_directory);
    return error ? QString::fromLocal8Bit(error.message()) : QString();
}
