#pragma once

#include "Game/Scripts/Core/UIElement.h"
#include "Game/Scripts/Core/UIState.h"

#include "Engine/Core/Event.h"
#include "Engine/Core/Ref.h"

#include <string>
#include <typeinfo>
#include <vector>

namespace Engine {
class UIGroup;
}

namespace Game::Scripts::Core {
class ClickDistributor;
}

namespace Game::Scripts::Items {
class DropPickView;
}

/// The elements that one state shows, in the order in which they are shown.
struct UIStateViewData {
    static void Describe(Engine::Type<UIStateViewData>& type);

    std::string title; ///< The state's name, for whoever inspects the scene.
    UIState uIState = UIState::Start;
    std::vector<Engine::Ref<UIElement>> activeElements;
};

/// The game scene's UI state machine, and the hub through which gameplay reaches the UI.
class UIManager final : public Engine::Component {
public:
    static inline Engine::Ref<UIManager> Instance;

    static void Describe(Engine::Type<UIManager>& type);

    /// Raised after every change, also into the state that was already current.
    Engine::Event<UIState> EnterStateEvent;

    /// Takes charge of every view's elements, switches them off and enters Start.
    void Init();
    /// Shows the state's elements, then hides all others. Throws std::logic_error for a state without a view.
    /// No element may change the state from its Show or Hide.
    void ChangeState(UIState state);
    /// While elements are being shown and hidden, this is already the state being entered.
    UIState NextState() const { return _nextState; }
    /// While elements are being shown and hidden, this is still the state being left.
    UIState CurrentState() const { return _currentState; }
    void AltHideCurrentState();
    void AltShowCurrentState();

    /// The first managed element that is exactly a T, or null.
    template <class T>
    T* ElementByType() const
    {
        return static_cast<T*>(FindElement(typeid(T)));
    }

    void SetUiClickability(bool isClickable);
    /// Inverts the main menu's opacity.
    void SwitchUIVisibility();

    Game::Scripts::Core::ClickDistributor& GetClickDistributor() const { return *_clickDistributor; }
    Game::Scripts::Items::DropPickView& GetDropPickView() const { return *_dropPickView; }
    Engine::SceneObject& BoostersRoot() const { return *_boostersRoot; }
    Engine::SceneObject& MergeLine() const { return *_mergeLine; }

    void OnStartGameClick();
    void OnEndScreenBtnClick();
    void OnTestWinLoseClick(bool isWin);

private:
    void OnLoad() override;
    void OnCreate() override;

    const UIStateViewData& ViewOf(UIState state) const;
    UIElement* FindElement(const std::type_info& type) const;

    std::vector<UIStateViewData> _stateViews;
    Engine::Ref<Engine::UIGroup> _mainMenuCanvasGroup;
    Engine::Ref<Game::Scripts::Core::ClickDistributor> _clickDistributor;
    std::vector<Engine::Ref<Engine::UIGroup>> _rootGroups;
    Engine::Ref<Game::Scripts::Items::DropPickView> _dropPickView;
    Engine::Ref<Engine::SceneObject> _boostersRoot;
    Engine::Ref<Engine::SceneObject> _mergeLine;

    UIState _nextState = UIState::Start;
    UIState _currentState = UIState::Start;
    UIStateViewData _requestedViewData;
    std::vector<Engine::Ref<UIElement>> _stateDisabledUiElements; ///< Those that the last change did not show.
    std::vector<Engine::Ref<UIElement>> _uiElements; ///< Every view's elements, each once, in first-seen order.
};
