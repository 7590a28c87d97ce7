#pragma once

#include <QString>
#include <QStringList>

class QWidget;

constexpr int OFN_OVERWRITEPROMPT = 0x2;
constexpr int OFN_HIDEREADONLY = 0x4;
constexpr int OFN_ALLOWMULTISELECT = 0x200;
constexpr int OFN_SHAREAWARE = 0x4000;
constexpr int OFN_EXPLORER = 0x80000;

// What a file dialog was asked to show.
struct FileDialogRequest {
    enum Kind { Save, Open };
    Kind kind = Open;
    QWidget* parent = nullptr;
    QString title;
    QString initDir;
    QString fileName;
    QString filter;      // Qt form: "MP3 Playlist (*.m3u)"
    QString defaultExt;
    bool overwritePrompt = false;
    bool multiSelect = false;
    // The settings key of the folder this dialog opens in next time, such as "AddTitles"; empty keeps none.
    QString remembers;
};

class FileDialogs {
public:
    virtual ~FileDialogs() = default;
    // The chosen full paths; empty when the user cancelled.
    virtual QStringList run(const FileDialogRequest& request) = 0;

    static FileDialogs& current();
    static void install(FileDialogs* service);
};

// Shows the dialog in the folder it remembers (when that still exists) and remembers where the
// choice was made.
QStringList RunFileDialog(FileDialogRequest request);

// The Save As and multi-select Open dialog of a window. Properties stay between uses.
class CommonDialog final {
public:
    explicit CommonDialog(QWidget* owner) : m_owner(owner) {}

    QString DialogTitle;
    QString Filter;      // "description|pattern|" pairs
    int Flags = 0;
    QString InitDir;
    QString DefaultExt;
    // Before: the proposed name. After: the chosen full path (the first, when several were chosen).
    QString FileName;
    QString FileTitle;
    // Every chosen full path, in the dialog's order.
    QStringList FileNames;
    // See FileDialogRequest::remembers; for the next show only, as other uses of the instance have their own folders.
    QString Remembers;

    // False when the user cancelled.
    bool ShowSave();
    bool ShowOpen();

    // "A|a|B|b|" -> "A;;B" in Qt's filter syntax.
    static QString qtFilter(const QString& filter);

private:
    bool show(FileDialogRequest::Kind kind);

    QWidget* m_owner;
};
