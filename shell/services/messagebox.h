#pragma once

#include <QMessageBox>
#include <QString>

struct MessageRequest {
    QWidget* parent = nullptr;
    QString text;
    QString title;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons = QMessageBox::Ok;
};

class MessageBoxes {
public:
    virtual ~MessageBoxes() = default;
    virtual QMessageBox::StandardButton show(const MessageRequest& request) = 0;

    static MessageBoxes& current();
    static void install(MessageBoxes* service);
};

// A modal message box; an empty title becomes the application title.
QMessageBox::StandardButton MsgBox(QWidget* parent, const QString& text, const QString& title = {},
                                   QMessageBox::Icon icon = QMessageBox::NoIcon,
                                   QMessageBox::StandardButtons buttons = QMessageBox::Ok);

// Save and Discard get access keys where the desktop's captions have none.
void GiveAccessKeys(QMessageBox& box);

QString AppTitle();
