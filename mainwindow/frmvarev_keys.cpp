// The keyboard path through the main window: the Tab order and the keys of its two lists.
#include "frmvarev.h"

#include "focusring.h"
#include "imagebutton.h"

#include <QAbstractItemView>
#include <QKeySequence>
#include <QLabel>

#include <array>

namespace {

template <typename T = QWidget>
T* named(const QWidget* window, const char* name)
{
    T* control = window->findChild<T*>(QLatin1String(name));
    Q_ASSERT_X(control, "frmVarev::connectKeys", name);
    return control;
}

} // namespace

void frmVarev::connectKeys()
{
    // Column by column, each top to bottom, as the window reads; Help and About close the round.
    const std::array order = {"Drive1",  "Dir1",    "List1",     "chkSelect", "Text1",   "cmdAdd",   "List2",
                              "cmdUp",   "cmdDown", "cmdRemove", "cmdClear",  "cmdSave", "lstPlay",  "imgDelete",
                              "imgPlay", "imgEdit", "imgClose",  "imgHelp",   "Command1"};
    for (std::size_t i = 1; i < order.size(); ++i)
        setTabOrder(named(this, order[i - 1]), named(this, order[i]));

    auto* playlist = named<QAbstractItemView>(this, "List2");
    PressOnListKey(playlist, QKeySequence(Qt::Key_Delete), named<ImageButton>(this, "cmdRemove"));
    PressOnListKey(playlist, QKeySequence(Qt::CTRL | Qt::Key_Up), named<ImageButton>(this, "cmdUp"));
    PressOnListKey(playlist, QKeySequence(Qt::CTRL | Qt::Key_Down), named<ImageButton>(this, "cmdDown"));
    auto* saved = named<QAbstractItemView>(this, "lstPlay");
    for (const Qt::Key enter : {Qt::Key_Return, Qt::Key_Enter})
        PressOnListKey(saved, QKeySequence(enter), named<ImageButton>(this, "imgEdit"));
    new FocusRing(this);
    // A screen reader names My Playlists and Track Stats by the captions under them.
    saved->setAccessibleName(named<QLabel>(this, "Label2")->text());
    named(this, "Text1")->setAccessibleName(named<QLabel>(this, "Label3")->text());
}
