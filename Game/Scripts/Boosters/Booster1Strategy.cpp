/*
 * Plays one randomly chosen shake animation on the merge field and holds the UI lock while it
 * runs. Resolve must come first, since the use step reads the settings, the level components and
 * the level adapter it stores. The length of the step comes from the settings, not from the
 * animation clip.
 */
#include "Game/Scripts/Boosters/Booster1Strategy.h"

#include "Game/Scripts/Core/InstanceContainer.h"
#include "Game/Scripts/Items/Core/ItemsSettings.h"
#include "Game/Scripts/Level/ILevelAdapter.h"
#include "Game/Scripts/Level/LevelComponents.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Random.h"
#include "Engine/Tasks/Waits.h"

namespace Game::Scripts::Boosters {

using namespace Engine;

void Booster1Strategy::Resolve(Core::InstanceContainer& container)
{
    _levelComponents = container.Get<Levels::LevelComponents>().get();
    _itemsSettings = container.Get<Items::ItemsSettings>();
    _levelAdapter = container.Get<Levels::ILevelAdapter>();
}

BoosterStep Booster1Strategy::UseBoosterLogic(Ref<Items::GameItem>, CancellationToken cancellation)
{
    _levelAdapter->SetUiLock(true);
    PlayRandomShake();

    // Delay gives false when it is cancelled. The lock is released on both paths, but the
    // booster's end is reported only after a full wait.
    const bool waited = co_await Delay(_itemsSettings->Booster1DurationSeconds, cancellation);
    if (waited)
        _levelAdapter->NotifyBoosterFinished(BoosterType::Booster_1);
    _levelAdapter->SetUiLock(false);
    co_return waited ? Success() : Outcome::Cancelled();
}

void Booster1Strategy::PlayRandomShake() const
{
    const int variant = Random::Range(0, _itemsSettings->Booster1ShakeAnimationsAmount);
    // The number is appended to the base name, so variant 2 plays the state "Shake2". The animator
    // needs a state for each number that can be drawn.
    const std::string state = fmt::format("{}{}", BASE_SHAKE_CLIP_NAME, variant);
    if (const Ref<Animator>& animator = _levelComponents->MergeFieldAnimator()) {
        Log::Info("Playing level animation: {}", state);
        animator->Play(state);
    } else {
        Log::Info("Can't play clip because animator is null!");
    }
}

} // namespace Game::Scripts::Boosters
