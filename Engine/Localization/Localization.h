#pragma once

#include "Engine/Core/Event.h"

#include <string>
#include <string_view>
#include <vector>

/// Translations, from the files "Languages/<code>" (`type: TermTable`, `terms: {term: translation}`).
/// The language starts as WorldOptions::Language.
namespace Engine::Localization {

/// In the current language, else in English, else the term itself. The text is in reading order: labels shape it and
/// put right-to-left runs in display order themselves, after any formatting.
std::string Translate(std::string_view term);

/// Every text that Translate gives in the current language, in no particular order.
std::vector<std::string> Translations();

/// A code such as "es".
const std::string& Language();

/// A language without a table gives English. Raises LanguageChanged when the language thereby changes.
void SetLanguage(std::string_view code);

Event<>& LanguageChanged();

} // namespace Engine::Localization
