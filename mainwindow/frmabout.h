#pragma once

#include <QDialog>

class AboutPicture;
class QGroupBox;
class QLabel;
class QPushButton;

// The About box: title, version, the maker's web pages and the System Information tool.
class frmAbout final : public QDialog {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(frmAbout)
public:
    explicit frmAbout(QWidget* parent = nullptr);

protected:
    void changeEvent(QEvent* event) override;

private slots:
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void Command4_Click();
    void picIcon_Click();

private:
    void createControls();
    void placeControls();
    void connectControls();
    void Form_Load();
    // The texts' colours for the palette the box is shown with.
    void paintTexts();

    AboutPicture* picIcon = nullptr;
    QLabel* lblTitle = nullptr;
    QLabel* lblVersion = nullptr;
    AboutPicture* Image1 = nullptr;
    QGroupBox* Frame2 = nullptr;
    QLabel* lblDescription = nullptr;
    QPushButton* Command1 = nullptr;
    QPushButton* Command2 = nullptr;
    QGroupBox* Frame1 = nullptr;
    QLabel* lblDisclaimer = nullptr;
    QPushButton* Command3 = nullptr;
    QPushButton* Command4 = nullptr;
};
