#include "translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace {

constexpr char kCatalogues[] = ":/i18n";

// Installed for the life of the application, which outlives every window.
bool Install(const QLocale& locale, const QString& name, const QString& folder)
{
    auto* translator = new QTranslator(QCoreApplication::instance());
    if (!translator->load(locale, name, QStringLiteral("_"), folder)) {
        delete translator;
        return false;
    }
    QCoreApplication::installTranslator(translator);
    return true;
}

} // namespace

QStringList InstallTranslations(const QLocale& locale)
{
    QStringList found;
    // English is the texts as written; Qt's own catalogue is loaded only with ours, so that a
    // window never mixes languages.
    if (locale.language() == QLocale::English || locale.language() == QLocale::C)
        return found;
    if (!Install(locale, QStringLiteral("duvorode"), QString::fromLatin1(kCatalogues)))
        return found;
    found << QStringLiteral("duvorode");
    if (Install(locale, QStringLiteral("qtbase"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        found << QStringLiteral("qtbase");
    return found;
}
