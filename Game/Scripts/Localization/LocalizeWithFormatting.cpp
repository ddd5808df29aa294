/*
 * Puts stored numbers into a translated text by overriding the GetChangedText step of the base
 * class's UpdateText.
 */
#include "Game/Scripts/Localization/LocalizeWithFormatting.h"

#include "Engine/Core/Format.h"
#include "Engine/Data/Type.h"

using namespace Engine;

namespace Game::Scripts::Systems::Localization {

static const Registration<LocalizeWithFormatting> REGISTRATION;

static constexpr std::size_t MAX_VALUES = 3;

void LocalizeWithFormatting::Describe(Type<LocalizeWithFormatting>& type)
{
    type.Extends<LocalizeTextComponent>().Field("values", &LocalizeWithFormatting::_values);
}

// The values are stored first because UpdateText reads them through GetChangedText.
void LocalizeWithFormatting::UpdateValue(std::vector<float> values)
{
    _values = std::move(values);
    UpdateText();
}

std::string LocalizeWithFormatting::GetChangedText(std::string localizedTerm) const
{
    // With no values or with four, the text is returned before any formatting is tried.
    if (_values.empty() || _values.size() > MAX_VALUES)
        return localizedTerm;
    try {
        return Format(localizedTerm, std::vector<FormatValue>(_values.begin(), _values.end()));
    } catch (const FormatError&) {
        // Translations are data, so a bad placeholder must not stop the label from updating.
        return localizedTerm;
    }
}

} // namespace Game::Scripts::Systems::Localization
