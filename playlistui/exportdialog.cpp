#include "exportdialog.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {

// Two choices side by side, the first one on.
QWidget* Pair(QRadioButton* first, QRadioButton* second)
{
    auto* row = new QWidget;
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(first);
    layout->addWidget(second);
    layout->addStretch();
    auto* group = new QButtonGroup(row);
    group->addButton(first);
    group->addButton(second);
    first->setChecked(true);
    return row;
}

} // namespace

ExportDialog::ExportDialog(const QString& folder, const QString& playlistName, QWidget* parent)
    : QDialog(parent),
      m_folder(folder),
      txtName(new QLineEdit(playlistName.isEmpty() ? tr("Playlist") : playlistName)),
      chkNumber(new QCheckBox(tr("&Number the files in playlist order (\"01 - name.mp3\")"))),
      optCrLf(new QRadioButton(tr("&CR LF (Windows, most players)"))),
      optLf(new QRadioButton(tr("&LF"))),
      optM3u(new QRadioButton(tr(".m3&u, names as they are"))),
      optM3u8(new QRadioButton(tr(".m3u&8, UTF-8"))),
      buttons(new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel))
{
    setWindowTitle(tr("Export Playlist"));
    txtName->setObjectName(QStringLiteral("txtName"));
    chkNumber->setObjectName(QStringLiteral("chkNumber"));
    optCrLf->setObjectName(QStringLiteral("optCrLf"));
    optLf->setObjectName(QStringLiteral("optLf"));
    optM3u->setObjectName(QStringLiteral("optM3u"));
    optM3u8->setObjectName(QStringLiteral("optM3u8"));
    buttons->setObjectName(QStringLiteral("buttons"));
    chkNumber->setChecked(true);
    buttons->button(QDialogButtonBox::Ok)->setText(tr("&Export"));

    auto* target = new QLabel(QDir::toNativeSeparators(folder));
    target->setTextInteractionFlags(Qt::TextSelectableByMouse);
    auto* form = new QFormLayout(this);
    form->addRow(tr("Copy the tracks to:"), target);
    form->addRow(tr("&Playlist name:"), txtName);
    form->addRow(QString(), chkNumber);
    form->addRow(tr("Line ends:"), Pair(optCrLf, optLf));
    form->addRow(tr("Playlist file:"), Pair(optM3u, optM3u8));
    form->addRow(buttons);

    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

ExportOptions ExportDialog::options() const
{
    ExportOptions options;
    options.folder = m_folder;
    options.playlistName = txtName->text().trimmed();
    options.numbered = chkNumber->isChecked();
    options.crlf = optCrLf->isChecked();
    options.utf8 = optM3u8->isChecked();
    return options;
}
