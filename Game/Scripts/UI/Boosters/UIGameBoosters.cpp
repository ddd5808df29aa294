/*
 * Turns a tap on an item into booster events that listeners act on: a started event, then a used
 * event that carries the item. Boosters 1, 3 and 4 raise both within one call, while booster 2
 * puts a hammer's flight between them and raises the second from the hit callback. The finished
 * event goes out when NotifyBoosterFinished is called.
 */
#include "Game/Scripts/UI/Boosters/UIGameBoosters.h"

#include "Game/Scripts/Core/HapticManager.h"
#include "Game/Scripts/Gameplay/BoosterData.h"
#include "Game/Scripts/Items/Core/GameItem.h"
#include "Game/Scripts/Juice/Boosters/BoosterHammer.h"
#include "Game/Scripts/UI/Boosters/NonPlayableObjectAlert.h"

#include "Engine/Data/Type.h"
#include "Engine/Scene/Transform.h"
#include "Engine/UI/UIGroup.h"

namespace Game::Scripts::UI::Boosters {

using namespace Engine;
using Items::GameItem;
using Juice::Boosters::BoosterHammer;

static const Registration<UIGameBoosters> REGISTRATION;

void UIGameBoosters::Describe(Type<UIGameBoosters>& type)
{
    type.Extends<UIBoosters>()
        .Field("myCg", &UIGameBoosters::_myCg)
        .Field("boosterHammer", &UIGameBoosters::_boosterHammer);
}

void UIGameBoosters::OnAwake()
{
    Instance = this;
}

void UIGameBoosters::NotifyBoosterFinished(BoosterType type)
{
    BoosterFinished.Raise(type);
}

// Accepts an interactable item and refuses the rest: a missing item silently, another one with an
// alert if the selected booster's data asks for it.
bool UIGameBoosters::ValidateClickedObject(GameItem* clickedObject)
{
    if (!clickedObject)
        return false;
    if (clickedObject->IsInteractable())
        return true;

    const Gameplay::BoosterData& data = *DataForType(SelectedBooster);
    if (data.RequiresPopup())
        Alert().Show(data.AlertText());
    return false;
}

void UIGameBoosters::ExecuteBooster1Logic(GameItem* clickedObject)
{
    ExecuteAtOnce(BoosterType::Booster_1, clickedObject);
}

// Needs an item, unlike the other three boosters: its activation time and position are read at
// once.
void UIGameBoosters::ExecuteBooster2Logic(GameItem* clickedObject)
{
    const Ref item(clickedObject);
    // The activation time is taken before the flight, so that the callback can tell this stay on
    // the field from a later one of the same object.
    const auto onHit = [this, item, since = item->ActivationTime()] {
        Core::HapticManager::Instance->Play(HapticPulse::MediumImpact);
        // While the hammer flew, its target may have merged away and even come back from the pool as another fruit.
        BoosterUsed.Raise(BoosterType::Booster_2, item && item->IsOnFieldSince(since) ? item.Get() : nullptr);
    };

    BoosterStarted.Raise(BoosterType::Booster_2);
    // The group ignores the pointer until the hit has played out. It answers again before the
    // hammer flies home.
    _myCg->SetTakesPointer(false);
    // Read once: the hammer flies to where the item was when tapped, even if it moves on.
    const Vec3 position = item->GetTransform().Position();
    Sequence(*this)
        .Append(_boosterHammer->MoveToPosition(position, BoosterHammer::BoosterHammerFadeState::Appear))
        .AppendCallback([this, onHit] { _boosterHammer->TriggerHit(onHit); })
        .AppendInterval(_boosterHammer->HitDuration())
        .AppendCallback([this] { _myCg->SetTakesPointer(true); })
        .Append(_boosterHammer->MoveToInitPosition());
}

void UIGameBoosters::ExecuteBooster3Logic(GameItem* clickedObject)
{
    ExecuteAtOnce(BoosterType::Booster_3, clickedObject);
}

void UIGameBoosters::ExecuteBooster4Logic(GameItem* clickedObject)
{
    ExecuteAtOnce(BoosterType::Booster_4, clickedObject);
}

// Passes a null item through to the listeners.
void UIGameBoosters::ExecuteAtOnce(BoosterType type, GameItem* item)
{
    BoosterStarted.Raise(type);
    BoosterUsed.Raise(type, item);
}

} // namespace Game::Scripts::UI::Boosters
