/*
 * Builds the export options dialog and reads it back into ExportOptions. The constructor fills the
 * controls from the last options and places the line choices in a frame, with the root settings
 * indented under their radio button. It wires each relevant control to updateControls, which
 * enables only the controls for the current choice and blocks Export while the root settings have
 * a problem. Editing the device prefix picks the separator that prefix uses, and options() reads
 * every control, disabled ones included.
 */
#include "exportdialog.h"

#include "exportlines.h"
#include "folderdialog.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>

namespace {

// Two choices side by side.
QWidget* Pair(QRadioButton* first, QRadioButton* second, bool firstOn)
{
    // The row widget owns its layout and the button group, so the pair fits into a form row as one
    // widget.
    auto* row = new QWidget;
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(first);
    layout->addWidget(second);
    layout->addStretch();
    // The group makes the two choices exclusive of each other and of no other button.
    auto* group = new QButtonGroup(row);
    group->addButton(first);
    group->addButton(second);
    (firstOn ? first : second)->setChecked(true);
    return row;
}

template <typename Control>
Control* Named(Control* control, const char* name)
{
    // Sets the name and returns the control, so the members can be built and named in the
    // initialiser list.
    control->setObjectName(QLatin1String(name));
    return control;
}

} // namespace

ExportDialog::ExportDialog(const QString& folder, const QString& playlistName, const ExportOptions& last,
                           bool relativeFits, QWidget* parent)
    : QDialog(parent),
      m_folder(folder),
      chkCopy(Named(new QCheckBox(tr("Copy the &tracks")), "chkCopy")),
      txtName(Named(new QLineEdit(playlistName.isEmpty() ? tr("Playlist") : playlistName), "txtName")),
      chkNumber(Named(new QCheckBox(tr("&Number the files in playlist order (\"01 - name.mp3\")")), "chkNumber")),
      fraLines(Named(new QGroupBox(tr("Without copies, the playlist names each track")), "fraLines")),
      optRelative(Named(new QRadioButton(tr("relati&ve to the playlist's folder (../Artist/Album/01 Song.mp3)")),
                        "optRelative")),
      optRoot(Named(new QRadioButton(tr("from a &root the device knows:")), "optRoot")),
      txtRoot(Named(new QLineEdit(last.rootFolder), "txtRoot")),
      cmdRoot(Named(new QPushButton(tr("&Browse...")), "cmdRoot")),
      txtPrefix(Named(new QLineEdit(last.rootPrefix), "txtPrefix")),
      optSlash(Named(new QRadioButton(tr("&Slash /")), "optSlash")),
      optBackslash(Named(new QRadioButton(tr("Bac&kslash \\")), "optBackslash")),
      lblProblem(Named(new QLabel, "lblProblem")),
      optCrLf(Named(new QRadioButton(tr("&CR LF (Windows, most players)")), "optCrLf")),
      optLf(Named(new QRadioButton(tr("&LF")), "optLf")),
      optM3u(Named(new QRadioButton(tr(".m3&u, names as they are")), "optM3u")),
      optM3u8(Named(new QRadioButton(tr(".m3u&8, UTF-8")), "optM3u8")),
      buttons(Named(new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel), "buttons"))
{
    setWindowTitle(tr("Export Playlist"));
    chkCopy->setChecked(last.copyTracks);
    chkNumber->setChecked(last.numbered);
    // Root lines are chosen if they were used last time, or if relative lines cannot reach every
    // track.
    const bool fromRoot = last.lines == ExportOptions::Lines::FromRoot || !relativeFits;
    (fromRoot ? optRoot : optRelative)->setChecked(true);
    // The placeholder is only a hint; an empty prefix stays empty in options().
    txtPrefix->setPlaceholderText(QStringLiteral("/sdcard/Music/"));
    buttons->button(QDialogButtonBox::Ok)->setText(tr("&Export"));
    lblProblem->setWordWrap(true);
    // Room for a mount point and its folder, at any font size.
    txtRoot->setMinimumWidth(txtRoot->fontMetrics().averageCharWidth() * 32);

    auto* target = new QLabel(QDir::toNativeSeparators(folder));
    target->setTextInteractionFlags(Qt::TextSelectableByMouse);
    auto* rootRow = new QHBoxLayout;
    rootRow->addWidget(txtRoot, 1);
    rootRow->addWidget(cmdRoot);
    auto* lines = new QVBoxLayout(fraLines);
    // An explicit group keeps the two line choices exclusive of each other, apart from the pairs
    // built by Pair.
    auto* group = new QButtonGroup(fraLines);
    group->addButton(optRelative);
    group->addButton(optRoot);
    lines->addWidget(optRelative);
    lines->addWidget(optRoot);
    auto* root = new QFormLayout;
    // The root rows are indented by two indicator widths so they sit under the radio button they
    // belong to.
    root->setContentsMargins(style()->pixelMetric(QStyle::PM_IndicatorWidth) * 2, 0, 0, 0);
    auto* rootLabel = new QLabel(tr("Root &folder on this computer:"));
    rootLabel->setBuddy(txtRoot);
    root->addRow(rootLabel, rootRow);
    root->addRow(tr("&Device's path of that folder:"), txtPrefix);
    // Any saved separator other than a backslash starts on slash.
    root->addRow(tr("Separator:"), Pair(optSlash, optBackslash, last.separator != QLatin1Char('\\')));
    lines->addLayout(root);
    lines->addWidget(lblProblem);

    auto* form = new QFormLayout(this);
    form->addRow(tr("Folder:"), target);
    form->addRow(QString(), chkCopy);
    form->addRow(tr("&Playlist name:"), txtName);
    form->addRow(QString(), chkNumber);
    form->addRow(fraLines);
    form->addRow(tr("Line ends:"), Pair(optCrLf, optLf, last.crlf));
    // .m3u is chosen when the last export was not UTF-8.
    form->addRow(tr("Playlist file:"), Pair(optM3u, optM3u8, !last.utf8));
    form->addRow(buttons);

    // Each of these can change what is enabled or whether the root settings are complete.
    connect(chkCopy, &QCheckBox::toggled, this, &ExportDialog::updateControls);
    connect(optRoot, &QRadioButton::toggled, this, &ExportDialog::updateControls);
    connect(txtRoot, &QLineEdit::textChanged, this, &ExportDialog::updateControls);
    connect(txtPrefix, &QLineEdit::textChanged, this, &ExportDialog::updateControls);
    // textEdited fires only for the user's edits, so the saved prefix never overrides the saved
    // separator.
    connect(txtPrefix, &QLineEdit::textEdited, this, &ExportDialog::txtPrefix_Edited);
    connect(cmdRoot, &QPushButton::clicked, this, &ExportDialog::cmdRoot_Click);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // Run once so the first state matches the loaded options.
    updateControls();
}

void ExportDialog::cmdRoot_Click()
{
    FolderDialogRequest request;
    request.parent = this;
    request.title = tr("Device Root Folder");
    // Browsing starts at the typed root, or at the export folder when none is typed.
    request.initDir = txtRoot->text().isEmpty() ? m_folder : txtRoot->text();
    const QString chosen = FolderDialogs::current().run(request);
    // A cancelled choice leaves the field alone; a chosen one reaches updateControls through
    // textChanged.
    if (!chosen.isEmpty())
        txtRoot->setText(QDir::toNativeSeparators(chosen));
}

void ExportDialog::txtPrefix_Edited(const QString& text)
{
    // A prefix written with one kind of separator wants the same between the folders below it.
    const bool slash = text.contains(QLatin1Char('/'));
    const bool backslash = text.contains(QLatin1Char('\\'));
    if (slash != backslash)
        (slash ? optSlash : optBackslash)->setChecked(true);
}

void ExportDialog::updateControls()
{
    const bool copy = chkCopy->isChecked();
    // The root settings matter only without copies and with root lines chosen.
    const bool fromRoot = !copy && optRoot->isChecked();
    chkNumber->setEnabled(copy);
    fraLines->setEnabled(!copy);
    for (QWidget* control : std::initializer_list<QWidget*>{txtRoot, cmdRoot, txtPrefix, optSlash, optBackslash})
        control->setEnabled(fromRoot);
    QString problem;
    // An empty root is reported first; the prefix is checked only once a root is given.
    if (fromRoot && txtRoot->text().trimmed().isEmpty())
        problem = tr("Choose the folder on this computer that the device sees as its root.");
    else if (fromRoot)
        problem = RootPrefixProblem(txtPrefix->text());
    lblProblem->setText(problem);
    lblProblem->setVisible(!problem.isEmpty());
    // Export stays disabled while a problem shows; copying never has one.
    buttons->button(QDialogButtonBox::Ok)->setEnabled(problem.isEmpty());
}

ExportOptions ExportDialog::options() const
{
    ExportOptions options;
    options.folder = m_folder;
    // Name, root and prefix are trimmed; the other fields are taken as they are.
    options.playlistName = txtName->text().trimmed();
    options.copyTracks = chkCopy->isChecked();
    options.numbered = chkNumber->isChecked();
    options.crlf = optCrLf->isChecked();
    options.utf8 = optM3u8->isChecked();
    // Disabled controls are read too, so an export that copies still passes on its line settings.
    options.lines = optRoot->isChecked() ? ExportOptions::Lines::FromRoot : ExportOptions::Lines::Relative;
    options.rootFolder = txtRoot->text().trimmed();
    options.rootPrefix = txtPrefix->text().trimmed();
    // Anything other than backslash gives slash.
    options.separator = optBackslash->isChecked() ? QLatin1Char('\\') : QLatin1Char('/');
    return options;
}
