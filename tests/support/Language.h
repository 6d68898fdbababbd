#pragma once
// The language of the windows a test builds. The test run is pinned to
// Japanese; a test that checks another language switches for its own
// lifetime, before it builds any window, since windows read their texts
// when built:
//
//     ScopedLanguage english(app::Language::English);
//     TfrmMain form;   // every text in English

#include <optional>

#include "app/Language.h"

// The language a run expects the application to have chosen from the
// desktop, when started with --desktop-language=ja|en: such a run is not
// pinned, so its tests meet the language the desktop's settings give.
// Nothing in the ordinary, pinned run.
std::optional<app::Language> desktopLanguageExpected();

class ScopedLanguage {
public:
    explicit ScopedLanguage(app::Language language)
        : previous_(app::language())
    {
        app::setLanguage(language);
    }
    ~ScopedLanguage() { app::setLanguage(previous_); }
    ScopedLanguage(const ScopedLanguage&) = delete;
    ScopedLanguage& operator=(const ScopedLanguage&) = delete;

private:
    app::Language previous_;
};
