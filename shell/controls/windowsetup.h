#pragma once

#include <QString>

#include <functional>
#include <initializer_list>
#include <utility>

class ImageButton;
class ListBox;
class QKeySequence;
class QLabel;
class QObject;
class QWidget;

// Each control takes its design name as its object name, so tests can find it.
void NameControls(std::initializer_list<std::pair<QObject*, const char*>> names);
template <typename Control>
Control* Named(Control* control, const char* name)
{
    NameControls({{control, name}});
    return control;
}

// What a screen reader says for a control: the caption beside it (which also becomes the
// caption's buddy) or a name of its own where there is none, and what the control is for.
void CaptionControl(QWidget* control, QLabel* caption, const QString& description);
void CaptionControl(QWidget* control, const QString& name, const QString& description);

// The Tab order of a window, control after control.
void ChainTabOrder(std::initializer_list<QWidget*> controls);

// What a list key does when no entry is selected: nothing, or act on the first entry.
enum class NoneSelected { Ignore, TakeFirst };

// Presses button when key is pressed in list while one of its entries is selected, so a key
// does exactly what the button does.
void PressOnListKey(ListBox* list, const QKeySequence& key, ImageButton* button,
                    NoneSelected none = NoneSelected::Ignore);
// Delete, Ctrl+Up and Ctrl+Down in a playlist press its Remove, Up and Down buttons; after
// Delete the entry that took the removed one's place is selected, so Delete again goes on.
void ConnectPlaylistKeys(ListBox* list, ImageButton* remove, ImageButton* up, ImageButton* down);

// F1 anywhere in the window, whatever Shift, Ctrl and Alt, shows its help.
void OnHelpKey(QWidget* window, const std::function<void()>& showHelp);

// The interface font the windows are laid out for, set for the whole application: 8.25 points,
// or the desktop's font where that is larger than the toolkit's default.
void SetInterfaceFont();
