#pragma once

#include "Engine/Core/Event.h"

#include <string>
#include <string_view>

/// Translations, from the files "Languages/<code>" (`type: TermTable`, `terms: {term: translation}`).
/// The language starts as WorldOptions::Language.
namespace Engine::Localization {

/// In the current language, else in English, else the term itself. The text is in reading order: labels shape it and
/// put right-to-left runs in display order themselves, after any formatting.
std::string Translate(std::string_view term);

/// A code such as "es".
const std::string& Language();

/// A language without a table gives English. Raises LanguageChanged when the language thereby changes.
void SetLanguage(std::string_view code);

Event<>& LanguageChanged();

} // namespace Engine::Localization
