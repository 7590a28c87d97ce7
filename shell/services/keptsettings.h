#pragma once

#include <QPoint>
#include <QRect>
#include <QString>
#include <QVariant>

#include <optional>
#include <string>

class QSettings;
class QWidget;

// What the user expects kept between runs. Nothing is read or written until the program names
// its store, so windows made by tests never touch a real settings file. A store that could not
// be read (damaged, unreadable) gives the defaults, and a damaged one is written anew.
class KeptSettings final {
public:
    // nullptr keeps nothing.
    static void use(QSettings* store);
    static QVariant value(const QString& key);
    static void setValue(const QString& key, const QVariant& value);
};

// A folder remembered under key, when it still exists.
QString RememberedFolder(const QString& key);
void RememberFolder(const QString& key, const QString& folder);
std::string RememberedNativeFolder(const QString& key);
void RememberNativeFolder(const QString& key, const std::string& folder);

// Where a window of frame rect saved at a top-left point may go again: there, when the whole
// title bar's height of its top edge lies on one of the screens, else nowhere.
std::optional<QPoint> PlaceOnScreens(QPoint saved, const QRect& frame, const QList<QRect>& screens);

// A window's position (its size is its own) under key; false when none is kept or it would be off screen.
bool RestoreWindowPosition(QWidget* window, const QString& key);
void SaveWindowPosition(const QWidget* window, const QString& key);
