#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <string>

// Writes a file of `size` bytes into dir: `start` placed at `offset`, zeros elsewhere (sparse
// beyond the first 4096 bytes). Returns the UTF-8 path, or an empty string on failure.
inline std::string WriteTrack(const QTemporaryDir& dir, const QString& name, const QByteArray& start,
                              qint64 size, qsizetype offset = 0)
{
    QByteArray head(static_cast<qsizetype>(qMin<qint64>(size, 4096)), '\0');
    head.replace(offset, qMin(start.size(), head.size() - offset), start.left(head.size() - offset));
    QFile file(dir.filePath(name));
    if (!file.open(QIODevice::WriteOnly) || file.write(head) != head.size() || !file.resize(size))
        return {};
    return QFile::encodeName(file.fileName()).toStdString();
}
