/*
 * Forwards the pointer events of a tutorial's tap zone to one target of the UI's click
 * distributor. The three handlers differ only in the action they pass to Propagate, and the target
 * is looked up by index at each event.
 */
#include "Game/Scripts/Gameplay/TutorialCustomTapZoneClickHandler.h"

#include "Game/Scripts/Core/ClickDistributor.h"
#include "Game/Scripts/Core/UIManager.h"

#include "Engine/Data/Type.h"
#include "Engine/Scene/Transform.h"

namespace Game::Scripts::Gameplay {

using namespace Engine;

static const Registration<TutorialCustomTapZoneClickHandler> REGISTRATION;

void TutorialCustomTapZoneClickHandler::Describe(Type<TutorialCustomTapZoneClickHandler>& type)
{
    type.Field("propagateToIndex", &TutorialCustomTapZoneClickHandler::_propagateToIndex);
}

void TutorialCustomTapZoneClickHandler::Snap()
{
    // Copies the target's position once and does not follow it, so Initialize must have set the
    // index first, and a target that moves later needs another Snap.
    GetTransform().SetPosition(UIManager::Instance->GetClickDistributor().PositionOfTarget(_propagateToIndex));
}

void TutorialCustomTapZoneClickHandler::OnPointerClick(const PointerEvent& event)
{
    Propagate(PointerAction::Click, event);
}

void TutorialCustomTapZoneClickHandler::OnPointerDown(const PointerEvent& event)
{
    Propagate(PointerAction::Down, event);
}

void TutorialCustomTapZoneClickHandler::OnPointerUp(const PointerEvent& event)
{
    Propagate(PointerAction::Up, event);
}

void TutorialCustomTapZoneClickHandler::Propagate(PointerAction action, const PointerEvent& event) const
{
    UIManager::Instance->GetClickDistributor().PropagateEventTo(_propagateToIndex, event, action);
}

} // namespace Game::Scripts::Gameplay
