#include "windowsetup.h"

#include "imagebutton.h"
#include "listbox.h"

#include <QApplication>
#include <QFont>
#include <QFontInfo>
#include <QLabel>
#include <QShortcut>

#include <algorithm>

void NameControls(std::initializer_list<std::pair<QObject*, const char*>> names)
{
    for (const auto& [control, name] : names)
        control->setObjectName(QLatin1String(name));
}

void CaptionControl(QWidget* control, QLabel* caption, const QString& description)
{
    caption->setBuddy(control);
    CaptionControl(control, caption->text().remove(QLatin1Char('&')).trimmed(), description);
}

void CaptionControl(QWidget* control, const QString& name, const QString& description)
{
    control->setAccessibleName(name);
    control->setAccessibleDescription(description);
}

void ChainTabOrder(std::initializer_list<QWidget*> controls)
{
    QWidget* previous = nullptr;
    for (QWidget* control : controls) {
        if (previous)
            QWidget::setTabOrder(previous, control);
        previous = control;
    }
}

namespace {

// Runs act when key is pressed in list with an entry selected, or taken by the key.
void OnListKey(ListBox* list, const QKeySequence& key, NoneSelected none, const std::function<void()>& act)
{
    auto* shortcut = new QShortcut(key, list);
    shortcut->setContext(Qt::WidgetShortcut);
    QObject::connect(shortcut, &QShortcut::activated, list, [list, none, act] {
        const bool selected = none == NoneSelected::TakeFirst ? list->SelectForKey() : list->ListIndex() >= 0;
        if (selected)
            act();
    });
}

} // namespace

void PressOnListKey(ListBox* list, const QKeySequence& key, ImageButton* button, NoneSelected none)
{
    OnListKey(list, key, none, [button] { button->click(); });
}

void ConnectPlaylistKeys(ListBox* list, ImageButton* remove, ImageButton* up, ImageButton* down)
{
    OnListKey(list, QKeySequence(Qt::Key_Delete), NoneSelected::Ignore, [list, remove] {
        const int row = list->ListIndex();
        const int count = list->ListCount();
        remove->click();
        const int left = list->ListCount();
        if (left < count && left > 0 && list->ListIndex() < 0)
            list->SetListIndex(std::min(row, left - 1));
    });
    PressOnListKey(list, QKeySequence(Qt::CTRL | Qt::Key_Up), up);
    PressOnListKey(list, QKeySequence(Qt::CTRL | Qt::Key_Down), down);
}

void OnHelpKey(QWidget* window, const std::function<void()>& showHelp)
{
    // One shortcut for each mix of Shift, Ctrl and Alt, from none to all three.
    for (int mix = 0; mix < 8; ++mix) {
        Qt::KeyboardModifiers modifiers;
        modifiers.setFlag(Qt::ShiftModifier, (mix & 1) != 0);
        modifiers.setFlag(Qt::ControlModifier, (mix & 2) != 0);
        modifiers.setFlag(Qt::AltModifier, (mix & 4) != 0);
        auto* key = new QShortcut(QKeyCombination(modifiers, Qt::Key_F1), window);
        QObject::connect(key, &QShortcut::activated, window, showHelp);
    }
}

void SetInterfaceFont()
{
    // The windows are laid out for an 8-point interface font. A desktop font larger than the
    // toolkit's own 9 points was chosen by the user, so it stays and the layout grows with it.
    QFont font = QApplication::font();
    if (QFontInfo(font).pixelSize() <= 12)
        font.setPointSizeF(8.25);
    QApplication::setFont(font);
}
