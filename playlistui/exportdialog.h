#pragma once

#include "exportjob.h"

#include <QDialog>

class QCheckBox;
class QDialogButtonBox;
class QLineEdit;
class QRadioButton;

// The choices of an export: the playlist's file name, numbering, line ends and encoding.
class ExportDialog final : public QDialog {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ExportDialog)
public:
    ExportDialog(const QString& folder, const QString& playlistName, QWidget* parent = nullptr);

    ExportOptions options() const;

private:
    QString m_folder;
    QLineEdit* txtName;
    QCheckBox* chkNumber;
    QRadioButton* optCrLf;
    QRadioButton* optLf;
    QRadioButton* optM3u;
    QRadioButton* optM3u8;
    QDialogButtonBox* buttons;
};
