#pragma once

#include "commondialog.h"
#include "folderdialog.h"
#include "getspec.h"
#include "messagebox.h"
#include "shexit.h"

#include <QList>
#include <QPointer>
#include <QStringList>
#include <QWidget>

// Test doubles for the platform services: each records what it was asked and answers
// with what the test queued. Installed for the lifetime of the object.

class FakeSpecialFolders final : public SpecialFolders {
public:
    explicit FakeSpecialFolders(QString documents) : documents(std::move(documents)) { install(this); }
    ~FakeSpecialFolders() override { install(nullptr); }
    QString GetSpecialFolder(int csidl, QWidget*) override
    {
        asked << csidl;
        return documents;
    }
    QString documents;
    QList<int> asked;
};

class FakeShellOpener final : public ShellOpener {
public:
    struct Call {
        QPointer<QWidget> owner;
        QString target;
    };
    FakeShellOpener() { install(this); }
    ~FakeShellOpener() override { install(nullptr); }
    void open(QWidget* owner, const QString& target) override { calls.append({owner, target}); }
    bool canOpen(const QString& file) override
    {
        asked << file;
        return programs;
    }
    QList<Call> calls;
    QStringList asked;
    // A fake desktop has a program for every file type unless the test says otherwise.
    bool programs = true;
};

class FakeMessageBoxes final : public MessageBoxes {
public:
    FakeMessageBoxes() { install(this); }
    ~FakeMessageBoxes() override { install(nullptr); }
    QMessageBox::StandardButton show(const MessageRequest& request) override
    {
        shown.append(request);
        ownerVisible.append(request.parent && request.parent->window()->isVisible());
        return answers.isEmpty() ? QMessageBox::Ok : answers.takeFirst();
    }
    QList<MessageRequest> shown;
    // Whether the owner's window was on screen when the box came up.
    QList<bool> ownerVisible;
    QList<QMessageBox::StandardButton> answers;
};

class FakeFileDialogs final : public FileDialogs {
public:
    FakeFileDialogs() { install(this); }
    ~FakeFileDialogs() override { install(nullptr); }
    QStringList run(const FileDialogRequest& request) override
    {
        requests.append(request);
        // An empty answer, or none queued, is Cancel.
        return answers.isEmpty() ? QStringList() : answers.takeFirst();
    }
    QList<FileDialogRequest> requests;
    QList<QStringList> answers;
};

class FakeFolderDialogs final : public FolderDialogs {
public:
    FakeFolderDialogs() { install(this); }
    ~FakeFolderDialogs() override { install(nullptr); }
    QString run(const FolderDialogRequest& request) override
    {
        requests.append(request);
        // An empty answer, or none queued, is Cancel.
        return answers.isEmpty() ? QString() : answers.takeFirst();
    }
    QList<FolderDialogRequest> requests;
    QStringList answers;
};
