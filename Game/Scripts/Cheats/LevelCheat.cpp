/*
 * Steps the saved level index and shows it on a label. Both steps go through ChangeIndex, which
 * stores the new value and then calls Refresh, so the label shows what the manager holds. From 4,
 * Increase stores 5 and reads it back.
 */
#include "Game/Scripts/Cheats/LevelCheat.h"

#include "Game/Scripts/Common/Extensions/ActorExtensions.h"
#include "Game/Scripts/Common/Saturating.h"
#include "Game/Scripts/Core/SavedStateManager.h"

#include "Engine/Data/Type.h"
#include "Engine/UI/Label.h"

using namespace Game::Scripts;
using Core::SavedStateManager;

static const Engine::Registration<LevelCheat> REGISTRATION;

static constexpr float FIRST_REFRESH_SECONDS = 3;

void LevelCheat::Describe(Engine::Type<LevelCheat>& type)
{
    type.Field("label", &LevelCheat::_label)
        .Method("Increase", &LevelCheat::Increase)
        .Method("Decrease", &LevelCheat::Decrease)
        .Method("Refresh", &LevelCheat::Refresh);
}

void LevelCheat::OnStart()
{
    Common::Extensions::CoroutineWithDelay(*this, [this] { Refresh(); }, FIRST_REFRESH_SECONDS);
}

void LevelCheat::Increase()
{
    ChangeIndex(1);
}

void LevelCheat::Decrease()
{
    ChangeIndex(-1);
}

// Needs the manager to be there, while Refresh does nothing without it. The saturating sum keeps a
// step at the integer limit from overflowing.
void LevelCheat::ChangeIndex(int change)
{
    SavedStateManager& saved = *SavedStateManager::Instance;
    saved.SetLevelIndex(Common::SaturatingAdd(saved.LevelIndex(), change));
    Refresh();
}

void LevelCheat::Refresh()
{
    if (SavedStateManager::Instance)
        _label->SetText(std::to_string(SavedStateManager::Instance->LevelIndex()));
}
