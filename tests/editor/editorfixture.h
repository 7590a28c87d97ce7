#pragma once

#include "fakeshell.h"
#include "frmplaylist.h"
#include "imagebutton.h"
#include "listbox.h"
#include "mp3writer.h"
#include "windowsetup.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>

// A lists folder and a music folder of their own, the fakes installed, and the editor opened on
// a playlist written there; its controls are looked up once, by their types.
struct EditorFixture {
    QTemporaryDir root;
    QString listsDir = root.filePath("Duvorode Lists") + QLatin1Char('/');
    QString music = root.filePath("Music");
    FakeFileDialogs dialogs;
    FakeMessageBoxes messages;
    QPointer<frmPlaylist> editor;

    struct Controls {
        ListBox* lstPlay = nullptr;
        QLineEdit* txtDir = nullptr;
        QLineEdit* txtPlaylistName = nullptr;
        QLineEdit* txtPath = nullptr;
        QLabel* lblPlaylistName = nullptr;
        QLabel* lblTracks = nullptr;
        QLabel* lblSize2 = nullptr;
        QLabel* lblTimeTotal2 = nullptr;
        ImageButton* imgSave = nullptr;
        ImageButton* cmdDown = nullptr;
        ImageButton* imgAdd = nullptr;
        ImageButton* cmdRemove = nullptr;
        ImageButton* cmdUp = nullptr;
        ImageButton* cmdClose = nullptr;
    } controls;

    EditorFixture()
    {
        SetInterfaceFont();
        QDir().mkpath(listsDir);
        QDir().mkpath(music);
    }
    ~EditorFixture() { delete editor.data(); }

    // A new editor, not loaded yet.
    frmPlaylist* create()
    {
        delete editor.data();
        editor = new frmPlaylist;
        const auto find = [this](auto*& control, const char* name) {
            control = editor->findChild<std::remove_reference_t<decltype(*control)>*>(QLatin1String(name));
        };
        Controls& c = controls;
        find(c.lstPlay, "lstPlay");
        find(c.txtDir, "txtDir");
        find(c.txtPlaylistName, "txtPlaylistName");
        find(c.txtPath, "txtPath");
        find(c.lblPlaylistName, "lblPlaylistName");
        find(c.lblTracks, "lblTracks");
        find(c.lblSize2, "lblSize2");
        find(c.lblTimeTotal2, "lblTimeTotal2");
        find(c.imgSave, "imgSave");
        find(c.cmdDown, "cmdDown");
        find(c.imgAdd, "imgAdd");
        find(c.cmdRemove, "cmdRemove");
        find(c.cmdUp, "cmdUp");
        find(c.cmdClose, "cmdClose");
        return editor;
    }

    // Writes a playlist of the given bytes to the lists folder, opens the editor on it and
    // waits for its totals; nullptr when any step fails.
    frmPlaylist* open(const QByteArray& fileBytes, const QString& name = QStringLiteral("Mix"))
    {
        const QString path = listsDir + name + ".m3u";
        if (!WriteBytes(path, fileBytes))
            return nullptr;
        create();
        if (!editor->LoadPlaylist(listsDir, path, name))
            return nullptr;
        if (!QTest::qWaitFor([this] { return !editor->totalsRunning(); }))
            return nullptr;
        return editor;
    }

    // A track of the music folder, made on first use.
    QString track(const QString& name) const
    {
        const QString path = music + "/" + name;
        if (!QFile::exists(path))
            WriteMp3(path, kTrackBytes);
        return path;
    }

    QStringList entries() const { return controls.lstPlay->Items(); }

    static bool WriteBytes(const QString& path, const QByteArray& bytes)
    {
        QFile file(path);
        return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
    }
};
