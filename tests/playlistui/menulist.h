#pragma once

#include "listbox.h"
#include "playlistediting.h"
#include "playlistmenu.h"
#include "playlistmodel.h"

#include <QUndoStack>
#include <QVBoxLayout>
#include <QWidget>

#include <memory>

// A playlist shown in a list of a window of its own, with its context menu, wired as both
// windows wire theirs; the window is shown.
struct MenuList {
    explicit MenuList(PlaylistModel::Tidy tidy, PlaylistMenu::PlaylistName playlistName = {})
        : window(std::make_unique<QWidget>()),
          list(new ListBox(window.get())),
          editing(new PlaylistEditing(tidy, FileText, window.get())),
          model(editing->model()),
          undo(editing->undoStack())
    {
        list->setListModel(model);
        list->setGreyedRole(PlaylistModel::MissingRole);
        (new QVBoxLayout(window.get()))->addWidget(list);
        new PlaylistMenu(list, editing, std::move(playlistName));
        window->resize(400, 300);
        window->show();
    }

    std::unique_ptr<QWidget> window;
    ListBox* list;
    PlaylistEditing* editing;
    PlaylistModel* model;
    QUndoStack* undo;
};
