/*
 * Decides each frame whether a fruit has stayed too high for too long, and keeps the finish line's
 * animation in step. Update walks the tracked fruit, UpdateTimer classifies each by GetLineState
 * and keeps its entry in _losingItems, and the animator step reads those entries. Resolve must
 * come before the first tracked update. While tracking is off, timers and animator bools stay as
 * they were.
 */
#include "Game/Scripts/Level/LevelFillingTracker.h"

#include "Game/Scripts/Core/InstanceContainer.h"
#include "Game/Scripts/Items/Core/GameItem.h"
#include "Game/Scripts/Level/LevelComponents.h"
#include "Game/Scripts/Level/LevelFillingSettings.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Scene/Transform.h"

#include <algorithm>

namespace Game::Scripts::Levels {

using namespace Engine;

using Items::GameItem;
using std::chrono::milliseconds;

void LevelFillingTracker::Resolve(Core::InstanceContainer& container)
{
    _fillingSettings = container.Get<LevelFillingSettings>();
    _levelComponents = container.Get<LevelComponents>().get();
}

void LevelFillingTracker::Dispose()
{
    _losingItems.clear();
    _trackableItems.clear();
}

void LevelFillingTracker::TrackItem(GameItem& item)
{
    _trackableItems.emplace_back(item);
}

void LevelFillingTracker::UntrackItem(GameItem& item)
{
    if (const auto first = std::ranges::find(_trackableItems, Ref<GameItem>(item)); first != _trackableItems.end())
        _trackableItems.erase(first);
    // The key is a bare pointer that no update touches once the fruit is untracked, so an entry
    // left behind would keep the line lit.
    _losingItems.erase(&item);
}

LevelFillingTracker::LineState LevelFillingTracker::GetLineState(const GameItem& item) const
{
    const float line = _levelComponents->LevelFinish()->Position().y;
    const float y = item.GetTransform().Position().y;
    // With the line at 10, a reach of 1 and a fruit height of 0.5, y = 8.5 gives None, 9 Near, 10
    // Crossed and 10.5 Passed. Passed is tested before Crossed because it meets that condition
    // too.
    if (line > y + _fillingSettings->BlinkingLineDistanceToItem)
        return LineState::None;
    if (line <= y - item.ItemSize().y)
        return LineState::Passed;
    return y >= line ? LineState::Crossed : LineState::Near;
}

void LevelFillingTracker::Update()
{
    if (!_isTrackingEnabled)
        return;

    const UtcTime now = Time::UtcNow();
    for (const Ref<GameItem>& item : _trackableItems) {
        if (UpdateTimer(*item, now)) {
            LevelFilled.Raise();
            // A listener may untrack fruit, which would invalidate this loop's iterators.
            break;
        }
    }
    UpdateLineAnimator();
}

bool LevelFillingTracker::UpdateTimer(const GameItem& item, UtcTime now)
{
    if (item.ActivationTime() + milliseconds(_fillingSettings->DelayAfterActivationBeforeStartTrackingMS) > now)
        return false;

    const LineState state = GetLineState(item);
    if (state == LineState::None) {
        _losingItems.erase(&item);
        return false;
    }

    const auto [entry, isNew] = _losingItems.try_emplace(&item, LineTimer{.Start = now});
    LineTimer& timer = entry->second;
    // The clock starts on entering the reach, not on passing the line: with 3000 ms, a fruit in
    // reach since 0 that passes at 3500 fills the level at once. Leaving the reach erases the
    // entry, so the count starts anew.
    if (!isNew && state == LineState::Passed && now >= timer.Start + milliseconds(_fillingSettings->TrackingTimeMS))
        return true;

    timer.Elapsed = now - timer.Start;
    timer.State = state;
    return false;
}

void LevelFillingTracker::UpdateLineAnimator() const
{
    const Ref<Animator>& animator = _levelComponents->LevelFinishAnimator();
    if (!animator)
        return;

    // Relies on the order of LineState, so that Passed counts as well. Stored entries are at least
    // Near, which is why a non-empty map without a crossed one means Near.
    const bool isCrossed =
        std::ranges::any_of(_losingItems, [](const auto& entry) { return entry.second.State >= LineState::Crossed; });
    animator->SetBool(SHOW_NEAR_LINE, !isCrossed && !_losingItems.empty());
    animator->SetBool(SHOW_FILLED_LINE, isCrossed);
}

} // namespace Game::Scripts::Levels
