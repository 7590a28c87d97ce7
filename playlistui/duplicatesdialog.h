#pragma once

#include "duplicates.h"

#include <QDialog>

#include <vector>

class PlaylistModel;
class QLabel;
class QPushButton;
class QTreeWidget;

// The duplicates found in a playlist, one branch per group with its entries in playlist order;
// the first of each ticked group is kept and the others go with "Remove Later Copies".
class DuplicatesDialog final : public QDialog {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(DuplicatesDialog)
public:
    // missing: entries left out because their files cannot be read.
    DuplicatesDialog(std::vector<DuplicateGroup> groups, const PlaylistModel& model, int missing,
                     QWidget* parent = nullptr);

    // The rows "Remove Later Copies" removes with the groups ticked now.
    std::vector<int> laterCopies() const;

signals:
    void removeRequested(const std::vector<int>& rows);

private:
    std::vector<bool> chosen() const;
    void updateCount();
    void cmdRemove_Click();

    std::vector<DuplicateGroup> m_groups;
    QLabel* lblSummary;
    QTreeWidget* tvwDuplicates;
    QLabel* lblRemove;
    QPushButton* cmdRemove;
    QPushButton* cmdClose;
};
