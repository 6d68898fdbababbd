#pragma once
// The language the table speaks. Japanese is the language the texts are
// written in; English comes from the translation built into the program.
// The choice is made once at start, before any window is built: windows
// read their texts when they are built and do not follow a later switch.

#include <QString>
#include <QStringList>
#include <optional>

namespace app {

enum class Language { Japanese, English };

// English when the first of the desktop's UI languages is English;
// Japanese for Japanese, for C/POSIX, for no language at all and for every
// other language, since those players read the original texts best.
Language languageForUiLanguages(const QStringList& uiLanguages);

// The same for QLocale::system().uiLanguages().
Language systemLanguage();

// "ja" or "en", case and surrounding blanks aside; a region ("en-GB",
// "ja_JP") is allowed. Nothing for anything else.
std::optional<Language> languageFromName(const QString& name);

// Installs the program's translation and Qt's own for the language, and
// makes its locale the default (Japanese/Japan, English/United States), so
// any window can ask QLocale().language() which language is in force.
// Needs the application object; replaces whatever was installed before.
void setLanguage(Language language);

// The language last set; Japanese before any was set.
Language language();

} // namespace app
