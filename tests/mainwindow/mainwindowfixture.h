#pragma once

#include "fakeshell.h"
#include "frmvarev.h"
#include "imagebutton.h"
#include "mp3writer.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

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

inline QByteArray ReadAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}
