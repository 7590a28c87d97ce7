/*
 * Builds the duplicates dialog: a tree with one tickable branch per group and one leaf per entry,
 * the first leaf marked kept and the rest marked later copies. Every itemChanged recounts the
 * later copies of the ticked groups through LaterCopies and keeps the count label and the Remove
 * button in step. Remove emits removeRequested with those rows and accepts the dialog.
 */
#include "duplicatesdialog.h"

#include "nativepath.h"
#include "playlistmodel.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// The %n form lets a translation choose the plural for the entry count.
QString GroupText(DuplicateKind kind, int entries)
{
    switch (kind) {
    case DuplicateKind::SameFile:
        return DuplicatesDialog::tr("The same file: %n entries", nullptr, entries);
    case DuplicateKind::SameContent:
        return DuplicatesDialog::tr("The same contents: %n entries", nullptr, entries);
    case DuplicateKind::SameTags:
        return DuplicatesDialog::tr("The same title and artist: %n entries", nullptr, entries);
    }
    // Reached only for a kind outside the three cases, which gives an empty label.
    return {};
}

} // namespace

DuplicatesDialog::DuplicatesDialog(std::vector<DuplicateGroup> groups, const PlaylistModel& model, int missing,
                                   QWidget* parent)
    : QDialog(parent),
      m_groups(std::move(groups)),
      lblSummary(new QLabel(this)),
      tvwDuplicates(new QTreeWidget(this)),
      lblRemove(new QLabel(this)),
      cmdRemove(new QPushButton(tr("&Remove Later Copies"), this)),
      cmdClose(new QPushButton(tr("Close"), this))
{
    // Object names make each widget findable with findChild.
    setObjectName(QStringLiteral("dlgDuplicates"));
    setWindowTitle(tr("Find Duplicates"));
    lblSummary->setObjectName(QStringLiteral("lblSummary"));
    tvwDuplicates->setObjectName(QStringLiteral("tvwDuplicates"));
    lblRemove->setObjectName(QStringLiteral("lblRemove"));
    cmdRemove->setObjectName(QStringLiteral("cmdRemove"));
    cmdClose->setObjectName(QStringLiteral("cmdClose"));

    // The group count is cast to int because %n takes an int.
    QString summary = tr("Groups of entries that hold the same track: %n", nullptr, static_cast<int>(m_groups.size()));
    if (missing > 0)
        summary += QLatin1Char('\n') + tr("Entries whose files are missing were left out: %n", nullptr, missing);
    lblSummary->setText(summary);
    tvwDuplicates->setColumnCount(4);
    tvwDuplicates->setHeaderLabels({tr("Entry"), tr("Name"), tr("File"), tr("Copy")});
    tvwDuplicates->setRootIsDecorated(true);
    tvwDuplicates->setUniformRowHeights(true);
    // Where the list names entries by their paths, a column of paths would say it twice.
    bool namesArePaths = true;
    for (const DuplicateGroup& group : m_groups) {
        // The group label spans all four columns, since a branch stands for no single entry.
        auto* branch = new QTreeWidgetItem(tvwDuplicates, {GroupText(group.kind, static_cast<int>(group.rows.size()))});
        branch->setFirstColumnSpanned(true);
        // Branches can be ticked but not selected. Each starts ticked, so by default every group
        // gives up its later copies.
        branch->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
        branch->setCheckState(0, Qt::Checked);
        for (std::size_t i = 0; i < group.rows.size(); ++i) {
            // The rows of a group come in playlist order, so i == 0 is the kept entry.
            const int row = group.rows[i];
            // The Name column shows the model's display text for the row, the same text the
            // playlist shows.
            const QString name = model.index(row).data().toString();
            const QString path = DisplayPath(model.at(row).path);
            // A single entry whose name differs from its path is enough to keep the File column.
            namesArePaths = namesArePaths && name == path;
            // Entries are numbered from 1 for the user, so row 0 shows as 1.
            new QTreeWidgetItem(branch, {QString::number(row + 1), name, path, i == 0 ? tr("Kept") : tr("Later copy")});
        }
    }
    // Column 2 is File.
    tvwDuplicates->setColumnHidden(2, namesArePaths);
    tvwDuplicates->expandAll();
    tvwDuplicates->header()->setSectionResizeMode(QHeaderView::ResizeToContents);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(lblRemove, 1);
    buttons->addWidget(cmdRemove);
    buttons->addWidget(cmdClose);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lblSummary);
    layout->addWidget(tvwDuplicates, 1);
    layout->addLayout(buttons);
    resize(680, 360);

    // Connected after the tree is filled, so building the tree triggers no recount; the call to
    // updateCount below sets the first count.
    connect(tvwDuplicates, &QTreeWidget::itemChanged, this, &DuplicatesDialog::updateCount);
    connect(cmdRemove, &QPushButton::clicked, this, &DuplicatesDialog::cmdRemove_Click);
    connect(cmdClose, &QPushButton::clicked, this, &QDialog::reject);
    // Enter presses Remove.
    cmdRemove->setDefault(true);
    updateCount();
}

std::vector<bool> DuplicatesDialog::chosen() const
{
    std::vector<bool> ticked;
    for (int i = 0; i < tvwDuplicates->topLevelItemCount(); ++i)
        ticked.push_back(tvwDuplicates->topLevelItem(i)->checkState(0) == Qt::Checked);
    return ticked;
}

std::vector<int> DuplicatesDialog::laterCopies() const
{
    return LaterCopies(m_groups, chosen());
}

void DuplicatesDialog::updateCount()
{
    // Recomputed from the ticks each time; only the count is kept.
    const int count = static_cast<int>(laterCopies().size());
    lblRemove->setText(tr("Later copies to remove: %n", nullptr, count));
    cmdRemove->setEnabled(count > 0);
}

void DuplicatesDialog::cmdRemove_Click()
{
    const std::vector<int> rows = laterCopies();
    // With no row chosen, nothing is emitted and the dialog stays open.
    if (rows.empty())
        return;
    // Emitted before accept closes the dialog.
    emit removeRequested(rows);
    accept();
}
