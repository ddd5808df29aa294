/*
 * Picks the level template for the saved index and recolours the scene for it. Indexes below the
 * number of tutorials pick a tutorial directly; the rest are shifted down by that number and pick
 * a common level, wrapping round once the list is used up. In the wrapped passes tutorial-typed
 * levels are stepped over, and each step is written to the saved index too, so asking for a level
 * can change the saved progress.
 */
#include "Game/Scripts/Core/LevelsContainer.h"

#include "Game/Scripts/Common/Saturating.h"
#include "Game/Scripts/Core/SavedStateManager.h"
#include "Game/Scripts/Palettes/PaletteSetter.h"

#include "Engine/Data/Type.h"

#include <algorithm>

using namespace Engine;
using Game::Scripts::Common::SaturatingAdd;
using Game::Scripts::Core::SavedStateManager;
using Game::Scripts::LevelDesign::PaletteSetter;

static const Registration<LevelsContainer> REGISTRATION;

/// How many tutorial-typed levels in a row a later pass steps over before it gives up.
static constexpr int MAX_ATTEMPTS = 15;

void LevelsContainer::PaletteByGroup::Describe(Type<PaletteByGroup>& type)
{
    type.Field("startFrom", &PaletteByGroup::StartFrom).Field("paletteHolder", &PaletteByGroup::PaletteHolder);
}

void LevelsContainer::Describe(Type<LevelsContainer>& type)
{
    type.Field("skipLevelsForLoop", &LevelsContainer::_skipLevelsForLoop)
        .Field("listTutors", &LevelsContainer::_listTutors)
        .Field("listLevels", &LevelsContainer::_listLevels)
        .Field("paletteGroups", &LevelsContainer::_paletteGroups);
}

void LevelsContainer::OnLoad()
{
    // A negative skip would move the index backwards, and a group without a holder would fail when
    // ApplyPalette dereferences it.
    if (_skipLevelsForLoop < 0)
        throw std::invalid_argument("skipLevelsForLoop must not be negative");
    for (const PaletteByGroup& group : _paletteGroups) {
        if (!group.PaletteHolder)
            throw std::invalid_argument("every palette group needs a paletteHolder");
    }
}

void LevelsContainer::OnCreate()
{
    _paletteSetter = Owner().Find<PaletteSetter>();
}

Template<Level> LevelsContainer::GetLevelPrefab()
{
    const int index = SavedStateManager::Instance->LevelIndex();
    // With 3 tutorials, saved index 2 gives -1 and so the last tutorial, while index 5 gives the
    // common level at 2.
    const int commonIndex = index - static_cast<int>(_listTutors.size());
    if (commonIndex < 0)
        return _listTutors[index];

    ApplyPalette(commonIndex);
    if (_listLevels.empty())
        return {};
    return commonIndex < std::ssize(_listLevels) ? _listLevels[commonIndex] : ChooseRepeatedLevel(commonIndex);
}

Template<Level> LevelsContainer::ChooseRepeatedLevel(std::int64_t commonIndex)
{
    const auto skip = [&commonIndex](int levels) {
        // The saved index stops at its limit while this one goes on, so that a level is found even there.
        commonIndex += levels;
        SavedStateManager& saved = *SavedStateManager::Instance;
        saved.SetLevelIndex(SaturatingAdd(saved.LevelIndex(), levels));
    };

    const std::int64_t levelCount = std::ssize(_listLevels);
    // With 10 levels and a skip of 2, index 10 opens the second pass, becomes 12 and picks the
    // level at 2. The first pass never gets here.
    if (commonIndex % levelCount == 0)
        skip(_skipLevelsForLoop);

    for (int attempt = 0; attempt < MAX_ATTEMPTS; ++attempt) {
        const Template<Level>& level = _listLevels[commonIndex % levelCount];
        if (level->GetLevelType() != LevelType::Tutorial)
            return level;
        skip(1);
    }
    // The limit on attempts keeps a list of nothing but tutorial-typed levels from looping for
    // ever.
    return {};
}

void LevelsContainer::ApplyPalette(int commonIndex)
{
    if (_paletteGroups.empty())
        return;
    if (!_paletteSetter)
        _paletteSetter = Owner().Find<PaletteSetter>();

    const int position = _listLevels.empty() ? commonIndex : commonIndex % static_cast<int>(_listLevels.size());
    // Groups must stand in ascending order of StartFrom. With starts 1, 6 and 11, position 5 fits
    // the pair 6 and 11 and takes the group that starts at 6; position 10 fits no pair and falls
    // to the last group.
    const auto holdsPosition = [position](const PaletteByGroup& group, const PaletteByGroup& next) {
        return group.StartFrom - 1 <= position && position < next.StartFrom - 1;
    };
    const auto found = std::ranges::adjacent_find(_paletteGroups, holdsPosition);
    const PaletteByGroup& group = found == _paletteGroups.end() ? _paletteGroups.back() : *found;
    _paletteSetter->SetColors(*group.PaletteHolder);
}
