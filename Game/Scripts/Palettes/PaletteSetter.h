#pragma once

#include "Game/Scripts/Palettes/PaletteHolder.h"

#include "Engine/Scene/Component.h"

namespace Game::Scripts::LevelDesign {

/// Recolours the scene by overwriting the materials that its renderers share. It stands beside the LevelsContainer.
class PaletteSetter final : public Engine::Component {
public:
    static inline Engine::Ref<PaletteSetter> Instance;

    static void Describe(Engine::Type<PaletteSetter>& type);

    /// Throws std::out_of_range for a palette with too few materials.
    void SetColors(const PaletteHolder& paletteHolder);

private:
    void OnCreate() override;

    std::vector<Engine::AssetRef<Engine::Material>> _setMats;
};

} // namespace Game::Scripts::LevelDesign
