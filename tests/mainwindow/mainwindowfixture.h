#pragma once

#include "fakeshell.h"
#include "frmvarev.h"
#include "imagebutton.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <cstdio>
#include <memory>

// A documents folder and a music folder of their own, the fakes installed, and the main
// window loaded with the music folder as the process's current folder.
struct MainWindowFixture {
    QTemporaryDir root;
    QString documents = root.filePath("docs");
    QString music = root.filePath("music");
    FakeSpecialFolders folders{documents};
    FakeShellOpener opener;
    FakeMessageBoxes messages;
    FakeFileDialogs dialogs;
    std::unique_ptr<frmVarev> window;

    MainWindowFixture()
    {
        QDir().mkpath(documents);
        QDir().mkpath(music);
        QDir::setCurrent(music);
    }

    frmVarev& load()
    {
        window = std::make_unique<frmVarev>();
        window->Form_Load();
        settle(*window);
        return *window;
    }

    // Waits until the folder listing is in the lists.
    static void settle(frmVarev& w)
    {
        QVERIFY(QTest::qWaitFor([&w] { return !w.listingFolder(); }));
    }

    QString listsDir() const { return documents + "/Duvorode Lists/"; }
};

// A file of size bytes starting with the given header bytes (zeros after them).
inline bool WriteMp3(const QString& path, qint64 size, const QByteArray& header = QByteArray::fromHex("FFFB9064"))
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(header) != header.size())
        return false;
    return file.resize(size);
}

// The same, at a path given as the file system's own bytes (which need not be UTF-8).
inline bool WriteMp3AtBytes(const QByteArray& path, qint64 size)
{
    std::FILE* file = std::fopen(path.constData(), "wb");
    if (!file)
        return false;
    const bool written = std::fwrite("\xFF\xFB\x90\x64", 1, 4, file) == 4 && std::fseek(file, size - 1, SEEK_SET) == 0
                         && std::fputc(0, file) == 0;
    return std::fclose(file) == 0 && written;
}

// MPEG-1 Layer III 128 kbit/s 44100 Hz: 4,000,000 bytes play for 249 seconds.
constexpr qint64 kTrackBytes = 4000000;

inline QByteArray ReadAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}
