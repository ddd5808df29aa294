#pragma once

#include "Game/Scripts/Core/Level.h"

#include "Engine/Data/Asset.h"
#include "Engine/Data/Template.h"

#include <cstdint>
#include <vector>

namespace Game::Scripts::LevelDesign {
class PaletteHolder;
class PaletteSetter;
} // namespace Game::Scripts::LevelDesign

/// The order of the levels: the tutorial ones once, then the common ones in pass after pass.
class LevelsContainer final : public Engine::Component {
public:
    struct PaletteByGroup {
        static void Describe(Engine::Type<PaletteByGroup>& type);

        int StartFrom = 0; ///< The group's first common level, counted from 1.
        Engine::AssetRef<Game::Scripts::LevelDesign::PaletteHolder> PaletteHolder;
    };

    static void Describe(Engine::Type<LevelsContainer>& type);

    const std::vector<Engine::Template<Level>>& Tutorials() const { return _listTutors; }
    const std::vector<Engine::Template<Level>>& Levels() const { return _listLevels; }

    /// The level for the saved index, or no template. Recolours the scene for it, and moves the saved index past what
    /// later passes skip.
    Engine::Template<Level> GetLevelPrefab();

private:
    void OnLoad() override;
    void OnCreate() override;

    Engine::Template<Level> ChooseRepeatedLevel(std::int64_t commonIndex);
    void ApplyPalette(int commonIndex);

    int _skipLevelsForLoop = 0; ///< Levels left out at the start of every pass but the first.
    std::vector<Engine::Template<Level>> _listTutors;
    std::vector<Engine::Template<Level>> _listLevels;
    std::vector<PaletteByGroup> _paletteGroups;
    Engine::Ref<Game::Scripts::LevelDesign::PaletteSetter> _paletteSetter;
};
