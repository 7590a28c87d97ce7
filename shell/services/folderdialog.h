#pragma once

#include <QString>

class QWidget;

// What a folder picker was asked to show.
struct FolderDialogRequest {
    QWidget* parent = nullptr;
    QString title;
    QString initDir;
};

class FolderDialogs {
public:
    virtual ~FolderDialogs() = default;
    // The chosen folder; empty when the user cancelled.
    virtual QString run(const FolderDialogRequest& request) = 0;

    static FolderDialogs& current();
    static void install(FolderDialogs* service);
};
