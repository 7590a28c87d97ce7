#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <cstdio>
#include <string>

// The header of an MPEG-1 Layer III frame at 128 kbit/s, 44100 Hz, joint stereo.
inline const QByteArray kMp3FrameHeader = QByteArray::fromHex("FFFB9064");

// MPEG-1 Layer III 128 kbit/s 44100 Hz: 4,000,000 bytes play for 249 seconds.
constexpr qint64 kTrackBytes = 4000000;

// Writes a file of size bytes at a path given as the file system's own bytes (which need not
// be UTF-8): start placed at offset, zeros elsewhere (sparse beyond the first 4096 bytes).
inline bool WriteMp3AtBytes(const QByteArray& path, qint64 size, const QByteArray& start = kMp3FrameHeader,
                            qsizetype offset = 0)
{
    QByteArray head(static_cast<qsizetype>(qMin<qint64>(size, 4096)), '\0');
    if (offset < head.size())
        head.replace(offset, qMin(start.size(), head.size() - offset), start.left(head.size() - offset));
    std::FILE* file = std::fopen(path.constData(), "wb");
    if (!file)
        return false;
    bool written = std::fwrite(head.constData(), 1, static_cast<std::size_t>(head.size()), file)
                   == static_cast<std::size_t>(head.size());
    // The last byte makes the file its full length; what lies between stays a hole.
    if (written && size > head.size())
        written = std::fseek(file, static_cast<long>(size - 1), SEEK_SET) == 0 && std::fputc(0, file) == 0;
    return std::fclose(file) == 0 && written;
}

// The same at a path given as text.
inline bool WriteMp3(const QString& path, qint64 size, const QByteArray& start = kMp3FrameHeader)
{
    return WriteMp3AtBytes(QFile::encodeName(path), size, start);
}

// The same into dir; returns the path as bytes, or an empty string on failure.
inline std::string WriteTrack(const QTemporaryDir& dir, const QString& name, const QByteArray& start, qint64 size,
                              qsizetype offset = 0)
{
    const QByteArray path = QFile::encodeName(dir.filePath(name));
    return WriteMp3AtBytes(path, size, start, offset) ? path.toStdString() : std::string();
}

// 417-byte frames of kMp3FrameHeader: 38.28 of them play for a second.
constexpr int kFrameBytes = 417;

// Writes frames whole frames, each a header and zeros, after an ID3v2.3 tag with the title and
// artist given (Latin-1; no tag when both are empty) at a path given as the file system's bytes.
inline bool WriteTaggedMp3AtBytes(const QByteArray& path, const QByteArray& title, const QByteArray& artist, int frames)
{
    QByteArray frameData;
    const auto textFrame = [&frameData](const char* id, const QByteArray& text) {
        if (text.isEmpty())
            return;
        const qsizetype size = text.size() + 1;   // the encoding byte, 0 for Latin-1
        frameData += id;
        frameData += char((size >> 24) & 0xFF);
        frameData += char((size >> 16) & 0xFF);
        frameData += char((size >> 8) & 0xFF);
        frameData += char(size & 0xFF);
        frameData += QByteArray(2, '\0');
        frameData += '\0';
        frameData += text;
    };
    textFrame("TIT2", title);
    textFrame("TPE1", artist);
    QByteArray bytes;
    if (!frameData.isEmpty()) {
        const qsizetype size = frameData.size();
        bytes = QByteArray("ID3\x03\x00\x00", 6);
        // The tag's size as four 7-bit groups.
        for (int shift = 21; shift >= 0; shift -= 7)
            bytes += char((size >> shift) & 0x7F);
        bytes += frameData;
    }
    QByteArray frame(kFrameBytes, '\0');
    frame.replace(0, kMp3FrameHeader.size(), kMp3FrameHeader);
    for (int i = 0; i < frames; ++i)
        bytes += frame;
    QFile file(QFile::decodeName(path));
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}
