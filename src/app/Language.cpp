#include "app/Language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QPointer>
#include <QTranslator>

namespace app {
namespace {

Language current = Language::Japanese;
// Owned by the application object, so they go with it.
QPointer<QTranslator> ownTranslator;
QPointer<QTranslator> qtTranslator;

void drop(QPointer<QTranslator>& t)
{
    if (!t)
        return;
    QCoreApplication::removeTranslator(t);
    delete t;
}

// A translator loaded from path/file, installed; nothing when the file is
// missing (Qt's own Japanese is a recommended package only, and then the
// dialog buttons simply stay in Qt's English).
QTranslator* install(const QString& file, const QString& directory)
{
    auto* t = new QTranslator(QCoreApplication::instance());
    if (t->load(file, directory) && QCoreApplication::installTranslator(t))
        return t;
    delete t;
    return nullptr;
}

} // namespace

Language languageForUiLanguages(const QStringList& uiLanguages)
{
    if (uiLanguages.isEmpty())
        return Language::Japanese;
    return QLocale(uiLanguages.first()).language() == QLocale::English ? Language::English : Language::Japanese;
}

Language systemLanguage()
{
    return languageForUiLanguages(QLocale::system().uiLanguages());
}

std::optional<Language> languageFromName(const QString& name)
{
    const QString tag = name.trimmed().toLower();
    const QString base = tag.section(QLatin1Char('-'), 0, 0).section(QLatin1Char('_'), 0, 0);
    // A region needs a language before it: "-en" or "en-" is no name.
    if (base.isEmpty() || tag.endsWith(QLatin1Char('-')) || tag.endsWith(QLatin1Char('_')))
        return std::nullopt;
    if (base == QLatin1String("ja"))
        return Language::Japanese;
    if (base == QLatin1String("en"))
        return Language::English;
    return std::nullopt;
}

void setLanguage(Language language)
{
    drop(ownTranslator);
    drop(qtTranslator);
    if (language == Language::English) {
        // Qt's own texts are English already.
        ownTranslator = install(QStringLiteral("orvalle_en"), QStringLiteral(":/i18n"));
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    } else {
        // The program's texts are Japanese already; Qt's buttons need theirs.
        qtTranslator = install(QStringLiteral("qtbase_ja"), QLibraryInfo::path(QLibraryInfo::TranslationsPath));
        QLocale::setDefault(QLocale(QLocale::Japanese, QLocale::Japan));
    }
    current = language;
}

Language language()
{
    return current;
}

} // namespace app
