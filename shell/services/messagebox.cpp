/*
 * Shows modal message boxes through a replaceable MessageBoxes service. MsgBox fills a
 * MessageRequest, putting in the application title when none is given, and the current service
 * shows it. The real service builds a QMessageBox, adds access keys to its Save and Discard
 * buttons and returns the clicked standard button.
 */
#include "messagebox.h"

#include "servicehook.h"

#include <QAbstractButton>
#include <QCoreApplication>

#include <utility>

namespace {

class RealMessageBoxes final : public MessageBoxes {
public:
    QMessageBox::StandardButton show(const MessageRequest& request) override
    {
        // Owned by its window, the box is centred over it.
        QMessageBox box(request.icon, request.title, request.text, request.buttons, request.parent);
        GiveAccessKeys(box);
        // For a box with standard buttons, exec gives the clicked button's value.
        const auto answer = static_cast<QMessageBox::StandardButton>(box.exec());
        // Focus goes back to the parent's window after the box closes, but only while that parent
        // is shown.
        if (request.parent && request.parent->isVisible())
            request.parent->window()->activateWindow();
        return answer;
    }
};

using Hook = ServiceHook<MessageBoxes, RealMessageBoxes>;

} // namespace

MessageBoxes& MessageBoxes::current() { return Hook::current(); }
void MessageBoxes::install(MessageBoxes* service) { Hook::install(service); }

void GiveAccessKeys(QMessageBox& box)
{
    // The toolkit's own captions for these have no access key on every desktop.
    const std::pair<QMessageBox::StandardButton, const char*> keyed[] = {
        {QMessageBox::Save, QT_TRANSLATE_NOOP("MessageBox", "&Save")},
        {QMessageBox::Discard, QT_TRANSLATE_NOOP("MessageBox", "&Discard")},
    };
    for (const auto& [which, caption] : keyed) {
        // A caption that already has an '&' keeps it; otherwise the marked caption is translated
        // at run time under the same context.
        if (QAbstractButton* button = box.button(which); button && !button->text().contains(QLatin1Char('&')))
            button->setText(QCoreApplication::translate("MessageBox", caption));
    }
}

QString AppTitle() { return QStringLiteral("VE3 Redizivi"); }

QMessageBox::StandardButton MsgBox(QWidget* parent, const QString& text, const QString& title,
                                   QMessageBox::Icon icon, QMessageBox::StandardButtons buttons)
{
    MessageRequest request;
    request.parent = parent;
    request.text = text;
    request.title = title.isEmpty() ? AppTitle() : title;
    request.icon = icon;
    request.buttons = buttons;
    return MessageBoxes::current().show(request);
}
