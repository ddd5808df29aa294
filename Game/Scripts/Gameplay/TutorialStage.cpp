/*
 * Runs one tutorial overlay from arming to hiding. TriggerStageActivation stores the progress
 * action, prepares the booster and tap zone, and calls ActivateStage at once or after a delay.
 * ActivateStage shows the parts, locks the input until EnableControls runs, and aims the hand.
 * Hiding through UpdateVisible cancels whatever is still pending. The input lock belongs to the
 * shared Player, so _locksInput records whether this stage has one to lift.
 */
#include "Game/Scripts/Gameplay/TutorialStage.h"

#include "Game/Scripts/Boosters/UIBoosterButton.h"
#include "Game/Scripts/Common/Saturating.h"
#include "Game/Scripts/Core/SavedStateManager.h"
#include "Game/Scripts/Gameplay/BoosterData.h"
#include "Game/Scripts/Gameplay/CameraController.h"
#include "Game/Scripts/Gameplay/Player.h"
#include "Game/Scripts/Gameplay/TutorialCustomTapZoneClickHandler.h"
#include "Game/Scripts/Settings/BoostersCollection.h"
#include "Game/Scripts/Settings/SettingsFacade.h"
#include "Game/Scripts/UI/Boosters/UIGameBoosters.h"

#include "Engine/Data/Type.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/UITransform.h"
#include "Engine/UI/Canvas.h"

namespace Game::Scripts::Gameplay {

using namespace Engine;
using Boosters::BoosterType;
using Core::SavedStateManager;
using UI::Boosters::UIGameBoosters;

static const Registration<TutorialStage> REGISTRATION;

/// From a booster button's pivot to where the hand points, in canvas units.
static constexpr Vec3 BOOSTER_BUTTON_OFFSET{-50, 80, 0};

void TutorialStage::Describe(Type<TutorialStage>& type)
{
    type.Field("stageHand", &TutorialStage::_stageHand)
        .Field("cutOutMask", &TutorialStage::_cutOutMask)
        .Field("cutoutParent", &TutorialStage::_cutoutParent)
        .Field("hintParent", &TutorialStage::_hintParent)
        .Field("disableCutoutMask", &TutorialStage::_disableCutoutMask)
        .Field("disableHand", &TutorialStage::_disableHand)
        .Field("disableHintText", &TutorialStage::_disableHintText)
        .Field("snapHandTarget", &TutorialStage::_snapHandTarget)
        .Field("stageDelay", &TutorialStage::_stageDelay)
        .Field("enableControlsDelay", &TutorialStage::_enableControlsDelay)
        .Field("booster", &TutorialStage::_booster)
        .Field("boosterType", &TutorialStage::_boosterType)
        .Field("customTapZoneEnabled", &TutorialStage::_customTapZoneEnabled)
        .Field("tapZoneTargetIndex", &TutorialStage::_tapZoneTargetIndex)
        .Field("customTapZone", &TutorialStage::_customTapZone)
        .Method("ActivateStage", &TutorialStage::ActivateStage)
        .Method("EnableControls", &TutorialStage::EnableControls)
        .Method("ProgressStage", &TutorialStage::ProgressStage);
}

void TutorialStage::TriggerStageActivation(std::function<void()> progressAction)
{
    _progressAction = std::move(progressAction);
    if (_booster)
        PrepareBooster();
    if (_customTapZoneEnabled) {
        // The index has to be set before Snap, which uses it to find the button's position.
        _customTapZone->Owner().SetActive(true);
        _customTapZone->Initialize(_tapZoneTargetIndex);
        _customTapZone->Snap();
    }

    // Without a delay the overlay is already showing when this method returns.
    if (_stageDelay > 0)
        CallLater("ActivateStage", _stageDelay);
    else
        ActivateStage();
}

void TutorialStage::PrepareBooster()
{
    UIGameBoosters& bar = *UIGameBoosters::Instance;
    // A restarted tutorial arms the stage again, and a second subscription would skip a stage.
    if (!std::exchange(_followsBoosterBar, true)) {
        // Both events lead to ProgressStage, whatever the booster's type, so selecting a booster
        // and then using it calls the action twice if the stage is still armed with it.
        bar.BoosterUsedEvent.Subscribe(this, &TutorialStage::ProgressStage);
        bar.BoosterSelectedEvent.Subscribe(this, &TutorialStage::ProgressStage);
    }

    auto& button = bar.ButtonForType(_boosterType);
    // Replaces any target set in the data, and has to happen before ActivateStage reads it.
    _snapHandTarget = button.Owner();
    AddExtraBoosterUseForTutorial();
    // Refreshed after the grant, since the saved number of uses may just have risen.
    button.UpdateBoosterUses();
    button.SetLocked(false, 0);
}

void TutorialStage::AddExtraBoosterUseForTutorial()
{
    if (_boosterType == BoosterType::None)
        return;

    const auto& catalogue = Settings::SettingsFacade::Instance()->GetBoostersCollection().BoostersData();
    // None has returned above, and the other types are numbered one ahead of the catalogue: a type
    // with value 3 reads entry 2.
    const int initAmount = catalogue.at(static_cast<int>(_boosterType) - 1)->InitAmount();
    const int uses = SavedStateManager::Instance->BoosterUses(_boosterType);
    // With an initial amount of 2, a player holding 0, 1 or 2 uses gets one more, and one holding
    // 3 gets none. Arming the stage repeatedly therefore stops adding once the count is above the
    // initial amount. The saturating sum keeps a count at the top of its range from overflowing.
    if (uses <= initAmount)
        SavedStateManager::Instance->SetBoosterUses(_boosterType, Common::SaturatingAdd(uses, 1));
}

void TutorialStage::ActivateStage()
{
    UpdateVisible(true);
    _cutoutParent->Owner().SetActive(!_disableCutoutMask);
    _stageHand->Owner().SetActive(!_disableHand);
    _hintParent->Owner().SetActive(!_disableHintText);

    // Set together with the lock, so that hiding the stage during the delay knows there is a lock
    // to lift. With no delay, the lock is lifted again within this call.
    _locksInput = true;
    Player::Instance->LockInputs();
    if (_enableControlsDelay > 0)
        CallLater("EnableControls", _enableControlsDelay);
    else
        EnableControls();

    if (_snapHandTarget)
        PointAt(*_snapHandTarget);
}

void TutorialStage::PointAt(const SceneObject& target)
{
    Vec3 position = target.GetTransform().Position();
    // A target without a UITransform stands in the world, so its position is projected to the
    // screen. Only the hand moves then; the cut-out mask stays where it was.
    if (!target.Find<UITransform>()) {
        _stageHand->SetPosition(CameraController::Instance->GetCamera().WorldToScreen(position));
        return;
    }

    if (_booster) {
        const Canvas* canvas = target.FindInParents<Canvas>();
        // The offset is in canvas units and the position is already scaled, so a scale factor of 2
        // turns (-50, 80) into (-100, 160). A button outside a canvas uses the offset as it is.
        position += BOOSTER_BUTTON_OFFSET * (canvas ? canvas->ScaleFactor() : 1);
    }
    _cutOutMask->SetPosition(position);
    _stageHand->SetPosition(position);
}

void TutorialStage::EnableControls()
{
    _locksInput = false;
    Player::Instance->UnlockInputs();
}

void TutorialStage::ProgressStage()
{
    // A copy, since the action may arm this stage anew.
    if (const auto action = _progressAction)
        action();
}

void TutorialStage::UpdateVisible(bool value)
{
    Owner().SetActive(value);
    if (value)
        return;

    // Covers both delays: a stage hidden before it has shown will not appear later, and one hidden
    // while it blocks the input loses its pending EnableControls.
    CancelDelayedCalls();
    // Replaces the unlock just cancelled: with a delay of 2 s and hiding after 0.5 s, the input
    // would otherwise stay locked. A stage that holds no lock leaves the Player alone, as another
    // may have locked it.
    if (_locksInput)
        EnableControls();
}

} // namespace Game::Scripts::Gameplay
