#pragma once

#include <QMainWindow>
#include <QTextBrowser>

#include <memory>

class ChmFile;
class QAction;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QTabWidget;
class QTreeWidget;
class QTreeWidgetItem;

// Shows the pages of a help file, fetching each page, picture and style sheet from inside it.
class HelpBrowser final : public QTextBrowser {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(HelpBrowser)
public:
    HelpBrowser(std::unique_ptr<ChmFile> file, QWidget* parent);
    ~HelpBrowser() override;

    const ChmFile& file() const { return *m_file; }
    // The address of a page inside the file, from a path such as "/index.html" or "editor.html".
    static QUrl pageUrl(const QString& path);

    QVariant loadResource(int type, const QUrl& name) override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    // Pictures wider than the pane are shown at its width, their shape kept.
    void fitPictures();

    std::unique_ptr<ChmFile> m_file;
};

// The program's own help window: contents, index and the topic, with Back and Forward. It
// opens over the window it was asked from.
class HelpViewer final : public QMainWindow {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(HelpViewer)
public:
    HelpViewer(std::unique_ptr<ChmFile> file, const QString& helpFile, QWidget* parent);

    const QString& helpFile() const { return m_helpFile; }

private slots:
    void tvwContents_Click(QTreeWidgetItem* item);
    void txtIndex_Change(const QString& text);
    void lstIndex_Click(QListWidgetItem* item);
    void txtIndex_Enter();
    void brwTopic_Link(const QUrl& url);
    void brwTopic_SourceChange(const QUrl& url);

private:
    void createControls(std::unique_ptr<ChmFile> file);
    void placeControls();
    void connectControls();
    void Form_Load();

    QString m_helpFile;
    QAction* cmdBack = nullptr;
    QAction* cmdForward = nullptr;
    QAction* cmdHome = nullptr;
    QTabWidget* tabNavigation = nullptr;
    QTreeWidget* tvwContents = nullptr;
    QLineEdit* txtIndex = nullptr;
    QListWidget* lstIndex = nullptr;
    HelpBrowser* brwTopic = nullptr;
};

// Opens the program's help file: with the desktop's program for its type when there is one,
// otherwise in the program's own help window. A missing or unreadable file is reported to owner.
void ShowHelp(QWidget* owner);

// The same for a given help file; returns the help window when the file was shown in one.
HelpViewer* ShowHelp(QWidget* owner, const QString& helpFile);
