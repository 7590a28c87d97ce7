#pragma once

#include "fakeshell.h"
#include "filelistbox.h"
#include "folderlist.h"
#include "frmvarev.h"
#include "imagebutton.h"
#include "listbox.h"

#include <QLabel>
#include <QPushButton>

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

    // The controls the tests drive, looked up once when the window is loaded.
    struct Controls {
        ListBox* List1 = nullptr;
        ListBox* List2 = nullptr;
        ListBox* List3 = nullptr;
        ListBox* lstPlay = nullptr;
        FileListBox* File1 = nullptr;
        FolderList* Dir1 = nullptr;
        QLabel* lblTimeTotal = nullptr;
        QLabel* lblTimeTotal2 = nullptr;
        QLabel* lblSize2 = nullptr;
        QPushButton* cmdAddTimes = nullptr;
        ImageButton* cmdAdd = nullptr;
        ImageButton* cmdRemove = nullptr;
        ImageButton* cmdUp = nullptr;
        ImageButton* cmdDown = nullptr;
        ImageButton* cmdClear = nullptr;
        ImageButton* cmdSave = nullptr;
        ImageButton* imgEdit = nullptr;
    } controls;

    MainWindowFixture()
    {
        QDir().mkpath(documents);
        QDir().mkpath(music);
        QDir::setCurrent(music);
    }

    frmVarev& load()
    {
        window = std::make_unique<frmVarev>();
        const auto find = [this](auto*& control, const char* name) {
            control = window->findChild<std::remove_reference_t<decltype(*control)>*>(QLatin1String(name));
        };
        Controls& c = controls;
        find(c.List1, "List1");
        find(c.List2, "List2");
        find(c.List3, "List3");
        find(c.lstPlay, "lstPlay");
        find(c.File1, "File1");
        find(c.Dir1, "Dir1");
        find(c.lblTimeTotal, "lblTimeTotal");
        find(c.lblTimeTotal2, "lblTimeTotal2");
        find(c.lblSize2, "lblSize2");
        find(c.cmdAddTimes, "cmdAddTimes");
        find(c.cmdAdd, "cmdAdd");
        find(c.cmdRemove, "cmdRemove");
        find(c.cmdUp, "cmdUp");
        find(c.cmdDown, "cmdDown");
        find(c.cmdClear, "cmdClear");
        find(c.cmdSave, "cmdSave");
        find(c.imgEdit, "imgEdit");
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
