#pragma once

#include "Game/Scripts/Localization/LocalizeTextComponent.h"

#include <vector>

namespace Game::Scripts::Systems::Localization {

/// A localised label with one to three numbers in its placeholders. With any other count, or a translation that they
/// do not fit, the translation is shown as it is.
class LocalizeWithFormatting final : public LocalizeTextComponent {
public:
    static void Describe(Engine::Type<LocalizeWithFormatting>& type);

    /// Translates at once.
    void UpdateValue(std::vector<float> values);

private:
    std::string GetChangedText(std::string localizedTerm) const override;

    std::vector<float> _values;
};

} // namespace Game::Scripts::Systems::Localization
