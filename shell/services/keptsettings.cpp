/*
 * Keeps settings in the one QSettings store named by use, and builds folder memory and window
 * placement on it. Reads go through Usable, so a missing or unreadable store gives an empty
 * QVariant, while writes need only a store. Remembered values are checked for their type, and
 * folders for still existing, before they are returned.
 */
#include "keptsettings.h"

#include "nativepath.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>
#include <QSettings>
#include <QWidget>

namespace {

QSettings* s_store = nullptr;

bool Usable()
{
    return s_store != nullptr && s_store->status() == QSettings::NoError;
}

} // namespace

void KeptSettings::use(QSettings* store) { s_store = store; }

QVariant KeptSettings::value(const QString& key)
{
    return Usable() ? s_store->value(key) : QVariant();
}

void KeptSettings::setValue(const QString& key, const QVariant& value)
{
    // A damaged file is replaced by what this run keeps; an unreadable one is left alone by QSettings.
    if (s_store != nullptr)
        s_store->setValue(key, value);
}

QString RememberedFolder(const QString& key)
{
    const QVariant kept = KeptSettings::value(key);
    // A missing key gives an invalid QVariant, which fails this type check just as a value of the
    // wrong type does.
    if (kept.typeId() != QMetaType::QString)
        return {};
    const QString folder = kept.toString();
    return !folder.isEmpty() && QFileInfo(folder).isDir() ? folder : QString();
}

void RememberFolder(const QString& key, const QString& folder)
{
    if (!folder.isEmpty())
        KeptSettings::setValue(key, folder);
}

std::string RememberedNativeFolder(const QString& key)
{
    const QVariant kept = KeptSettings::value(key);
    if (kept.typeId() != QMetaType::QByteArray)
        return {};
    const QByteArray bytes = kept.toByteArray();
    // The path is kept as raw bytes rather than text, and it is returned only when InspectPath
    // reports a folder.
    std::string folder(bytes.constData(), static_cast<std::size_t>(bytes.size()));
    const NativePathInfo info = InspectPath(folder);
    return !folder.empty() && info.isFolder ? folder : std::string();
}

void RememberNativeFolder(const QString& key, const std::string& folder)
{
    if (!folder.empty())
        KeptSettings::setValue(key, QByteArray(folder.data(), static_cast<qsizetype>(folder.size())));
}

std::optional<QPoint> PlaceOnScreens(QPoint saved, const QRect& frame, const QList<QRect>& screens)
{
    // The strip the user drags the window by must be reachable.
    const int grip = std::max(1, std::min(frame.height(), 24));
    // The grip is the frame's height capped at 24 and at least 1. For an 800 by 600 frame saved at
    // (1850, 50) on a 1920-wide screen starting at x 0, the strip is 800 by 24. Only 70 pixels of
    // it lie on the screen, fewer than min(800, 100), so the position is refused there.
    const QRect top(saved, QSize(frame.width(), grip));
    for (const QRect& screen : screens) {
        const QRect shown = screen.intersected(top);
        if (shown.height() == grip && shown.width() >= std::min(frame.width(), 100))
            return saved;
    }
    return std::nullopt;
}

bool RestoreWindowPosition(QWidget* window, const QString& key)
{
    const QVariant kept = KeptSettings::value(key + QStringLiteral("/position"));
    if (kept.typeId() != QMetaType::QPoint)
        return false;
    QList<QRect> screens;
    for (const QScreen* screen : QGuiApplication::screens())
        screens << screen->availableGeometry();
    const std::optional<QPoint> place = PlaceOnScreens(kept.toPoint(), window->frameGeometry(), screens);
    if (!place)
        return false;
    window->move(*place);
    return true;
}

void SaveWindowPosition(const QWidget* window, const QString& key)
{
    KeptSettings::setValue(key + QStringLiteral("/position"), window->pos());
}
