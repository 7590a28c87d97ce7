#pragma once

#include <QString>

class QWidget;

// What a folder picker was asked to show.
struct FolderDialogRequest {
    QWidget* parent = nullptr;
    QString title;
    QString initDir;
    // The settings key of the folder shown first next time; empty keeps none.
    QString remembers;
};

class FolderDialogs {
public:
    virtual ~FolderDialogs() = default;
    // The chosen folder; empty when the user cancelled.
    virtual QString run(const FolderDialogRequest& request) = 0;

    static FolderDialogs& current();
    static void install(FolderDialogs* service);
};

// Shows the picker in the folder it remembers (when that still exists) and remembers the choice.
QString RunFolderDialog(FolderDialogRequest request);
