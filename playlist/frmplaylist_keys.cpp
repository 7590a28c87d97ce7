// The keyboard path through the editor: the Tab order and the keys of its list.
#include "frmplaylist.h"

#include "focusring.h"
#include "imagebutton.h"

#include <QAbstractItemView>
#include <QKeySequence>

#include <array>

namespace {

template <typename T = QWidget>
T* named(const QWidget* window, const char* name)
{
    T* control = window->findChild<T*>(QLatin1String(name));
    Q_ASSERT_X(control, "frmPlaylist::connectKeys", name);
    return control;
}

} // namespace

void frmPlaylist::connectKeys()
{
    // The list, then the buttons beside it from the top down.
    const std::array order = {"lstPlay", "cmdUp", "cmdDown", "cmdRemove", "imgAdd", "imgSave", "cmdClose"};
    for (std::size_t i = 1; i < order.size(); ++i)
        setTabOrder(named(this, order[i - 1]), named(this, order[i]));

    auto* list = named<QAbstractItemView>(this, "lstPlay");
    PressOnListKey(list, QKeySequence(Qt::Key_Delete), named<ImageButton>(this, "cmdRemove"));
    PressOnListKey(list, QKeySequence(Qt::CTRL | Qt::Key_Up), named<ImageButton>(this, "cmdUp"));
    PressOnListKey(list, QKeySequence(Qt::CTRL | Qt::Key_Down), named<ImageButton>(this, "cmdDown"));
    new FocusRing(this);
}
