/*
 * Looks terms up in tables loaded by language code, first the current language's and then the
 * English one. The world holds the choice, which passes through SupportedLanguage both at the
 * start and on a change, so its code is one that had a table, or English.
 */
#include "Engine/Localization/Localization.h"

#include "Engine/Data/Type.h"
#include "Engine/Scene/World.h"

#include <algorithm>
#include <map>
#include <ranges>
#include <set>

namespace Engine {
namespace {

constexpr std::string_view ENGLISH = "en";

/// One language's translations.
struct TermTable final : Asset {
    static void Describe(Type<TermTable>& type) { type.Field("terms", &TermTable::Terms); }

    std::map<std::string, std::string> Terms;
};

const Registration<TermTable> REGISTRATION;

AssetRef<TermTable> LoadTable(std::string_view code)
{
    return Assets::Load<TermTable>("Languages/" + std::string(code));
}

std::string SupportedLanguage(std::string_view code)
{
    // English itself is not checked: without its table, Translate falls through to the bare terms.
    return std::string(LoadTable(code) ? code : ENGLISH);
}

struct LanguageChoice {
    std::string Code = SupportedLanguage(World::Current().Options().Language);
    Event<> Changed;
};

} // namespace

std::string Localization::Translate(std::string_view term)
{
    const std::string key(term);
    for (const std::string_view code : {std::string_view(Language()), ENGLISH}) {
        if (const auto table = LoadTable(code); table && table->Terms.contains(key))
            return table->Terms.at(key);
    }
    return key;
}

std::vector<std::string> Localization::Translations()
{
    std::set<std::string> terms;
    // Terms of both tables count, since one that the current language lacks shows in English; the
    // set keeps a shared term from coming twice.
    for (const std::string_view code : {std::string_view(Language()), ENGLISH}) {
        if (const auto table = LoadTable(code))
            std::ranges::copy(std::views::keys(table->Terms), std::inserter(terms, terms.end()));
    }
    std::vector<std::string> texts;
    std::ranges::transform(terms, std::back_inserter(texts), Translate);
    return texts;
}

const std::string& Localization::Language()
{
    return World::Get<LanguageChoice>().Code;
}

void Localization::SetLanguage(std::string_view code)
{
    const std::string supported = SupportedLanguage(code);
    // The new code is stored before the event, so listeners already get the new translations. From
    // "en", an unknown code resolves to "en" again and raises nothing.
    if (std::exchange(World::Get<LanguageChoice>().Code, supported) != supported)
        LanguageChanged().Raise();
}

Event<>& Localization::LanguageChanged()
{
    return World::Get<LanguageChoice>().Changed;
}

} // namespace Engine
