#pragma once

#include "exportoptions.h"

#include <QDialog>

class QCheckBox;
class QDialogButtonBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

// The choices of an export: copies or only a playlist, the playlist's file name, numbering, how
// a playlist without copies names the tracks, line ends and encoding.
class ExportDialog final : public QDialog {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ExportDialog)
public:
    // last holds the choices of the last export; relativeFits says whether relative lines can
    // name every track from folder, which makes them the first choice.
    ExportDialog(const QString& folder, const QString& playlistName, const ExportOptions& last, bool relativeFits,
                 QWidget* parent = nullptr);

    ExportOptions options() const;

private:
    void cmdRoot_Click();
    void txtPrefix_Edited(const QString& text);
    void updateControls();

    QString m_folder;
    QCheckBox* chkCopy;
    QLineEdit* txtName;
    QCheckBox* chkNumber;
    QGroupBox* fraLines;
    QRadioButton* optRelative;
    QRadioButton* optRoot;
    QLineEdit* txtRoot;
    QPushButton* cmdRoot;
    QLineEdit* txtPrefix;
    QRadioButton* optSlash;
    QRadioButton* optBackslash;
    QLabel* lblProblem;
    QRadioButton* optCrLf;
    QRadioButton* optLf;
    QRadioButton* optM3u;
    QRadioButton* optM3u8;
    QDialogButtonBox* buttons;
};
