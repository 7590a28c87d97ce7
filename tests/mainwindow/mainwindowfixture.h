#pragma once

#include "drivelist.h"
#include "fakeshell.h"
#include "filelistbox.h"
#include "folderlist.h"
#include "frmvarev.h"
#include "imagebutton.h"
#include "listbox.h"
#include "textbox.h"
#include "mp3writer.h"
#include "windowsetup.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>
#include <optional>

// The main window's controls with their types, each looked up once by its design name.
class MainWindowControls {
    // First, so the look-ups below can use it.
    const frmVarev& m_window;

    template <typename T>
    T* find(const char* name) const
    {
        T* control = m_window.findChild<T*>(QLatin1String(name));
        Q_ASSERT_X(control, "MainWindowControls", name);
        return control;
    }

public:
    explicit MainWindowControls(const frmVarev& w) : m_window(w) {}
    DriveList* Drive1 = find<DriveList>("Drive1");
    FolderList* Dir1 = find<FolderList>("Dir1");
    ListBox* List1 = find<ListBox>("List1");
    FileListBox* File1 = find<FileListBox>("File1");
    QCheckBox* chkSelect = find<QCheckBox>("chkSelect");
    ListBox* List2 = find<ListBox>("List2");
    ListBox* List3 = find<ListBox>("List3");
    ListBox* lstPlay = find<ListBox>("lstPlay");
    QPushButton* cmdAddTimes = find<QPushButton>("cmdAddTimes");
    ImageButton* cmdAdd = find<ImageButton>("cmdAdd");
    ImageButton* cmdRemove = find<ImageButton>("cmdRemove");
    ImageButton* cmdUp = find<ImageButton>("cmdUp");
    ImageButton* cmdDown = find<ImageButton>("cmdDown");
    ImageButton* cmdClear = find<ImageButton>("cmdClear");
    ImageButton* cmdSave = find<ImageButton>("cmdSave");
    ImageButton* imgEdit = find<ImageButton>("imgEdit");
    QLabel* Label1 = find<QLabel>("Label1");
    QLabel* Image3 = find<QLabel>("Image3");
    QLabel* lblTimeTotal = find<QLabel>("lblTimeTotal");
    QLabel* lblSize = find<QLabel>("lblSize");
    QLabel* lblTimeTotal2 = find<QLabel>("lblTimeTotal2");
    QLabel* lblSize2 = find<QLabel>("lblSize2");
    TextBox* Text1 = find<TextBox>("Text1");
    QLineEdit* txtDir = find<QLineEdit>("txtDir");
    QLineEdit* txtEditPath = find<QLineEdit>("txtEditPath");
    QPushButton* cmdAddTimes2 = find<QPushButton>("cmdAddTimes2");
    ImageButton* imgPlay = find<ImageButton>("imgPlay");
    ImageButton* imgDelete = find<ImageButton>("imgDelete");
    ImageButton* imgHelp = find<ImageButton>("imgHelp");
    ImageButton* imgClose = find<ImageButton>("imgClose");
};

// The editor's controls with their types, looked up once when it is open.
class EditorControls {
    const frmPlaylist& m_window;

    template <typename T>
    T* find(const char* name) const
    {
        T* control = m_window.findChild<T*>(QLatin1String(name));
        Q_ASSERT_X(control, "EditorControls", name);
        return control;
    }

public:
    explicit EditorControls(const frmPlaylist& w) : m_window(w) {}
    ListBox* lstPlay = find<ListBox>("lstPlay");
    QLineEdit* txtDir = find<QLineEdit>("txtDir");
    QLineEdit* txtPlaylistName = find<QLineEdit>("txtPlaylistName");
    QLineEdit* txtPath = find<QLineEdit>("txtPath");
    QLabel* lblPlaylistName = find<QLabel>("lblPlaylistName");
    QLabel* lblTracks = find<QLabel>("lblTracks");
    QLabel* lblTimeTotal2 = find<QLabel>("lblTimeTotal2");
    ImageButton* imgSave = find<ImageButton>("imgSave");
    ImageButton* cmdRemove = find<ImageButton>("cmdRemove");
    ImageButton* cmdClose = find<ImageButton>("cmdClose");
};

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
    // The loaded window's controls.
    std::optional<MainWindowControls> ui;

    MainWindowFixture()
    {
        SetInterfaceFont();
        QDir().mkpath(documents);
        QDir().mkpath(music);
        QDir::setCurrent(music);
    }

    frmVarev& load()
    {
        window = std::make_unique<frmVarev>();
        ui.emplace(*window);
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

    // Edit on the My Playlists entry at row: the editor it opened, or null.
    frmPlaylist* edit(int row = 0)
    {
        ui->lstPlay->SetListIndex(row);
        ui->imgEdit->click();
        return window->editor();
    }
};

inline QByteArray ReadAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}
