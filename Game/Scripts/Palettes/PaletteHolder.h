#pragma once

#include "Engine/Data/Asset.h"
#include "Engine/Rendering/Material.h"

#include <vector>

namespace Game::Scripts::LevelDesign {

/// One colour scheme for the scene.
class PaletteHolder final : public Engine::Asset {
public:
    static void Describe(Engine::Type<PaletteHolder>& type);

    /// Paired by position with the PaletteSetter's materials.
    const std::vector<Engine::AssetRef<Engine::Material>>& PaletteMats() const { return _paletteMats; }

private:
    std::vector<Engine::AssetRef<Engine::Material>> _paletteMats;
};

} // namespace Game::Scripts::LevelDesign
