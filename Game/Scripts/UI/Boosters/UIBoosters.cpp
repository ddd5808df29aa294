/*
 * Takes a booster from button press to effect. Select stores the type, shows a hint if the data
 * asks for one, and then either uses the booster at once or leaves it to Update, which looks for a
 * T under the next pointer press. Both routes meet in Use, which validates the target, charges
 * through Pay, and only then hands over to the derived class's logic. SelectedBooster and
 * _hintVisible carry the state between these steps. Buttons and data are separate lists matched by
 * booster type, so a usable type needs an entry in both.
 */
#include "Game/Scripts/UI/Boosters/UIBoosters.h"

#include "Game/Scripts/Boosters/UIBoosterButton.h"
#include "Game/Scripts/Common/Saturating.h"
#include "Game/Scripts/Core/GameManager.h"
#include "Game/Scripts/Core/HapticManager.h"
#include "Game/Scripts/Core/Level.h"
#include "Game/Scripts/Core/LevelsContainer.h"
#include "Game/Scripts/Core/SavedStateManager.h"
#include "Game/Scripts/Gameplay/BoosterData.h"
#include "Game/Scripts/Gameplay/CameraController.h"
#include "Game/Scripts/Gameplay/GameTimer.h"
#include "Game/Scripts/Items/Core/GameItem.h"
#include "Game/Scripts/UI/Boosters/BoosterPopup.h"
#include "Game/Scripts/UI/Boosters/NonPlayableObjectAlert.h"
#include "Game/Scripts/UI/UICoins.h"

#include "Engine/Animation/ClipPlayer.h"
#include "Engine/Core/Names.h"
#include "Engine/Data/Type.h"
#include "Engine/Input/Input.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Scene/SceneObject.h"

#include <algorithm>

namespace Game::Scripts::UI::Boosters {

using namespace Engine;
using Core::SavedStateManager;
using Gameplay::BoosterData;
using Scripts::Boosters::BoosterType;

static constexpr float TAP_REACH = 100; ///< World units.

static SceneObject* ObjectUnderPointer()
{
    const Ray ray = CameraController::Instance->GetCamera().ScreenRay(Input::PointerPosition());
    const auto hit = Physics::CastRay(ray, TAP_REACH);
    // Null when the ray meets nothing within TAP_REACH. Update treats that the same as hitting an
    // object without a T.
    return hit ? hit->Target : nullptr;
}

/// Takes a saved use, or the price when none is left. False, and nothing taken, when the player has neither.
static bool Pay(BoosterType type, int price)
{
    SavedStateManager& saved = *SavedStateManager::Instance;
    if (saved.BoosterUses(type) <= 0) {
        // A balance equal to the price is enough: at a price of 100, 100 coins pass and 99 are
        // refused before anything has changed.
        if (saved.Coins() < price)
            return false;
        saved.SetCoins(Common::SaturatingAdd(saved.Coins(), -price));
        UICoins::Instance->UpdateText();
    }
    saved.SetBoosterUses(type, Common::SaturatingAdd(saved.BoosterUses(type), -1));
    return true;
}

template <class T>
void UIBoosters<T>::BoosterTypeToData::Describe(Type<BoosterTypeToData>& type)
{
    type.Field("boosterType", &BoosterTypeToData::BoosterType).Field("boosterData", &BoosterTypeToData::BoosterData);
}

template <class T>
void UIBoosters<T>::Describe(Type<UIBoosters>& type)
{
    type.template Extends<TweenAnimatedUIElement>()
        .Field("boosterButtons", &UIBoosters::_boosterButtons)
        .Field("boostersData", &UIBoosters::_boostersData)
        .Field("spreadLayout", &UIBoosters::_spreadLayout)
        .Field("boosterPopup", &UIBoosters::_boosterPopup)
        .Field("nonPlayableObjectAlert", &UIBoosters::_nonPlayableObjectAlert)
        .Method("SetIsBoostersEnabled", &UIBoosters::SetIsBoostersEnabled)
        .Method("SelectBooster1", &UIBoosters::SelectBooster1)
        .Method("SelectBooster2", &UIBoosters::SelectBooster2)
        .Method("SelectBooster3", &UIBoosters::SelectBooster3)
        .Method("SelectBooster4", &UIBoosters::SelectBooster4)
        .Method("ResetBoosters", &UIBoosters::ResetBoosters)
        .Method("AddBooster", &UIBoosters::AddBooster);
}

template <class T>
void UIBoosters<T>::OnCreate()
{
    // The popup's Hide would fade and also call AltShowCurrentState, although no Show has come
    // before it. OnAwake follows, so the derived class starts with the hint already hidden.
    _boosterPopup->HideInstantly();
    OnAwake();
}

template <class T>
void UIBoosters<T>::OnStart()
{
    Gameplay::GameTimer::Instance->NoTimeLeftEvent.Subscribe(this, &UIBoosters::OnLose);
    // Bound to ClearSelection and not ResetBoosters, so leaving a tutorial level clears the
    // selection too, and BoosterReseted is not raised.
    GameManager::Instance->LevelLeft.Subscribe(this, &UIBoosters::ClearSelection);
}

template <class T>
void UIBoosters<T>::OnLose()
{
    _boosterPopup->Hide();
}

template <class T>
void UIBoosters<T>::Show()
{
    const int levelIndex = SavedStateManager::Instance->LevelIndex();
    // Level indices start at zero: with three tutorials, 0 to 2 skip this block and 3 is the first
    // to lay out the buttons.
    if (levelIndex >= std::ssize(GameManager::Instance->GetLevelsContainer().Tutorials())) {
        for (const auto& [type, data] : _boostersData) {
            // Throws when _boostersData lists a type that has no button on the bar.
            UIBoosterButton& button = ButtonForType(type);
            button.GetTransform().SetParent(_spreadLayout.Get(), Keep::Local);
            // A booster with an unlock index of 5 is locked on level index 4 and open from 5 on.
            button.SetLocked(levelIndex < data->UnlockLevelIndex(), data->UnlockLevelIndex());
            button.UpdateBooster(data);
        }
    }
    TweenAnimatedUIElement::Show();
}

template <class T>
void UIBoosters<T>::Select(BoosterType type)
{
    if (!_isBoostersEnabled)
        return;
    // Played before the level is checked, so a press that selects nothing further down still gives
    // a pulse.
    Core::HapticManager::Instance->Play(HapticPulse::LightImpact);
    const auto level = GameManager::Instance->CurLevel();
    if (!level || level->HasEnded() || SelectedBooster == type)
        return;

    // Silent, so swapping one booster for another raises BoosterSelectedEvent without a
    // BoosterReseted before it.
    ResetBoosters(/*silentReset=*/true);
    SelectedBooster = type;
    ShowHint(*DataForType(type));
    // Raised once the selection is stored, so handlers can read SelectedBooster, and before any
    // immediate use, so it comes ahead of BoosterUsedEvent.
    BoosterSelectedEvent.Raise();
    // No object is passed, so if the data requires one, ValidateClickedObject gets null. When
    // validation or payment fails, Use returns early and the type stays selected.
    if (type == BoosterType::Booster_1 || type == BoosterType::Booster_4)
        Use(type, nullptr);
}

template <class T>
void UIBoosters<T>::ShowHint(const BoosterData& data)
{
    if (!data.RequiresPopup())
        return;
    _boosterPopup->Initialize(data);
    _boosterPopup->Show();
    _hintVisible = true;
}

template <class T>
void UIBoosters<T>::Update()
{
    if (SelectedBooster == BoosterType::None || !Input::Pointer().WentDown)
        return;

    const SceneObject* hit = ObjectUnderPointer();
    T* clickedObject = hit ? hit->Find<T>() : nullptr;
    // A press that finds no T asks for a cancel. On a T, Booster_4 does nothing, while a Booster_1
    // that is still selected gets another try, this time with the object.
    if (!clickedObject)
        ResetBoosters(/*silentReset=*/false);
    else if (SelectedBooster != BoosterType::Booster_4)
        Use(SelectedBooster, clickedObject);
}

template <class T>
void UIBoosters<T>::Use(BoosterType type, T* clickedObject)
{
    const BoosterData& data = *DataForType(type);
    // Validation comes before payment, so a rejected target costs nothing and the player can tap
    // again.
    if (data.RequiresClickedObject() && !ValidateClickedObject(clickedObject))
        return;
    if (!Pay(type, data.PurchasePrice()))
        return;

    // Has to follow Pay, which changes the saved count.
    ButtonForType(type).UpdateBoosterUses();
    ResetBoosters(/*silentReset=*/true);
    BoosterUsedEvent.Raise();
    // The type is passed along because the reset above may already have set SelectedBooster to
    // None.
    Execute(type, clickedObject);
}

template <class T>
void UIBoosters<T>::Execute(BoosterType type, T* clickedObject)
{
    switch (type) {
    case BoosterType::Booster_1:
        return ExecuteBooster1Logic(clickedObject);
    case BoosterType::Booster_2:
        return ExecuteBooster2Logic(clickedObject);
    case BoosterType::Booster_3:
        return ExecuteBooster3Logic(clickedObject);
    case BoosterType::Booster_4:
        return ExecuteBooster4Logic(clickedObject);
    case BoosterType::None:
        return;
    }
}

template <class T>
void UIBoosters<T>::ResetBoosters(bool silentReset)
{
    // A tutorial does not let the player back out of the booster that it is teaching.
    const auto level = GameManager::Instance->CurLevel();
    if (level && level->GetLevelType() == LevelType::Tutorial)
        return;

    // Cleared before the event, so handlers of BoosterReseted find no booster selected.
    ClearSelection();
    if (!silentReset)
        BoosterReseted.Raise();
}

template <class T>
void UIBoosters<T>::ClearSelection()
{
    SelectedBooster = BoosterType::None;
    // The popup's Hide also brings the UI state back, so it runs here only if ShowHint has shown
    // the popup. The exchange keeps a second call from repeating it.
    if (std::exchange(_hintVisible, false))
        _boosterPopup->Hide();
    // Needs no such guard, as the alert checks its own _isShown.
    _nonPlayableObjectAlert->Hide();
}

template <class T>
void UIBoosters<T>::AddBooster(BoosterType type)
{
    if (type == BoosterType::None)
        return;
    SavedStateManager& saved = *SavedStateManager::Instance;
    saved.SetBoosterUses(type, Common::SaturatingAdd(saved.BoosterUses(type), 1));
    ButtonForType(type).Owner().template Get<ClipPlayer>().Play();
}

template <class T>
void UIBoosters<T>::UpdateBoostersAmounts()
{
    for (const auto& button : _boosterButtons)
        button->UpdateBoosterUses();
}

// The trailing return type lets UIBoosterButton be looked up as the class's own alias.
template <class T>
auto UIBoosters<T>::FindButton(BoosterType type) const -> UIBoosterButton*
{
    for (const auto& button : _boosterButtons) {
        // The first match wins, so a second button of the same type is never returned.
        if (button->GetBoosterType() == type)
            return button.Get();
    }
    return nullptr;
}

template <class T>
auto UIBoosters<T>::ButtonForType(BoosterType type) const -> UIBoosterButton&
{
    if (UIBoosterButton* button = FindButton(type))
        return *button;
    throw std::logic_error("The booster bar has no button for " + NameOf(type));
}

template <class T>
const AssetRef<BoosterData>& UIBoosters<T>::DataForType(BoosterType type) const
{
    const auto entry = std::ranges::find(_boostersData, type, &BoosterTypeToData::BoosterType);
    // An entry without data counts as missing, so callers can dereference the result without a
    // check. The reference points into _boostersData and lasts only while that vector is
    // unchanged.
    if (entry == _boostersData.end() || !entry->BoosterData)
        throw std::logic_error("The booster bar has no data for " + NameOf(type));
    return entry->BoosterData;
}

template <class T>
Transform& UIBoosters<T>::GetBoosterRoot(BoosterType type) const
{
    // Uses FindButton because ButtonForType would throw where this method falls back to the bar.
    const UIBoosterButton* button = FindButton(type);
    return button ? button->GetTransform() : GetTransform();
}

// The member definitions are visible only in this source, so another T needs its own line here or
// its users will not link.
template class UIBoosters<Items::GameItem>;

} // namespace Game::Scripts::UI::Boosters
