#pragma once

#include "Game/Scripts/Boosters/BoosterType.h"
#include "Game/Scripts/UI/TweenAnimated/TweenAnimatedUIElement.h"

#include "Engine/Core/Event.h"
#include "Engine/Core/Ref.h"
#include "Engine/Data/Asset.h"

#include <vector>

namespace Game::Scripts::Boosters {
class UIBoosterButton;
}

namespace Game::Scripts::Gameplay {
class BoosterData;
}

namespace Game::Scripts::UI::Boosters {

class BoosterPopup;
class NonPlayableObjectAlert;

/// A bar of booster buttons. It keeps the selection, finds the tapped T where a booster needs one, and takes a saved
/// use or coins for it. What a booster then does is up to the derived class.
///
/// The members are defined in the source file, which instantiates them for each T in use.
template <class T>
class UIBoosters : public TweenAnimated::TweenAnimatedUIElement {
public:
    using BoosterType = Scripts::Boosters::BoosterType;
    using UIBoosterButton = Scripts::Boosters::UIBoosterButton;

    struct BoosterTypeToData {
        static void Describe(Engine::Type<BoosterTypeToData>& type);

        Scripts::Boosters::BoosterType BoosterType{};
        Engine::AssetRef<Gameplay::BoosterData> BoosterData;
    };

    static void Describe(Engine::Type<UIBoosters>& type);

    /// A use has been paid for, and its logic is about to start.
    Engine::Event<> BoosterUsedEvent;
    Engine::Event<> BoosterSelectedEvent;
    /// The player has called the selection off.
    Engine::Event<> BoosterReseted;
    /// Selected and not yet used.
    BoosterType SelectedBooster = BoosterType::None;

    /// The bar has to go on watching for taps behind its own hint.
    bool SetActiveOnAlts() const override { return false; }
    /// Past the tutorial levels, also lays out, locks and refreshes the buttons.
    void Show() override;

    /// While this is off, nothing can be selected.
    bool IsBoostersEnabled() const { return _isBoostersEnabled; }
    void SetIsBoostersEnabled(bool enabled) { _isBoostersEnabled = enabled; }

    /// Boosters 1 and 4 are used at once; 2 and 3 wait for a tap.
    void SelectBooster1() { Select(BoosterType::Booster_1); }
    void SelectBooster2() { Select(BoosterType::Booster_2); }
    void SelectBooster3() { Select(BoosterType::Booster_3); }
    void SelectBooster4() { Select(BoosterType::Booster_4); }
    /// Calls the selection off, except on a tutorial level.
    void ResetBoosters(bool silentReset);

    /// One more saved use. The button celebrates, but keeps its text until the next refresh.
    void AddBooster(BoosterType type);
    void UpdateBoostersAmounts();

    /// Both throw std::logic_error when the bar has none for the type.
    UIBoosterButton& ButtonForType(BoosterType type) const;
    const Engine::AssetRef<Gameplay::BoosterData>& DataForType(BoosterType type) const;
    /// The button's transform, or the bar's own when there is no such button.
    Engine::Transform& GetBoosterRoot(BoosterType type) const;

protected:
    /// Each object may be null.
    virtual bool ValidateClickedObject(T* clickedObject) = 0;
    virtual void ExecuteBooster1Logic(T* clickedObject) = 0;
    virtual void ExecuteBooster2Logic(T* clickedObject) = 0;
    virtual void ExecuteBooster3Logic(T* clickedObject) = 0;
    virtual void ExecuteBooster4Logic(T* clickedObject) = 0;
    virtual void OnAwake() {}

    NonPlayableObjectAlert& Alert() const { return *_nonPlayableObjectAlert; }

private:
    void OnCreate() override;
    void OnStart() override;
    void Update() override;

    void OnLose();
    void Select(BoosterType type);
    void ShowHint(const Gameplay::BoosterData& data);
    void Use(BoosterType type, T* clickedObject);
    void Execute(BoosterType type, T* clickedObject);
    void ClearSelection();
    UIBoosterButton* FindButton(BoosterType type) const;

    std::vector<Engine::Ref<UIBoosterButton>> _boosterButtons;
    std::vector<BoosterTypeToData> _boostersData;
    Engine::Ref<Engine::Transform> _spreadLayout; ///< The buttons' parent once they are laid out.
    Engine::Ref<BoosterPopup> _boosterPopup;
    Engine::Ref<NonPlayableObjectAlert> _nonPlayableObjectAlert;
    bool _hintVisible = false;
    bool _isBoostersEnabled = true;
};

} // namespace Game::Scripts::UI::Boosters
