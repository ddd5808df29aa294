/*
 * Maps each UI state to a list of elements and switches those elements as the state changes. Init
 * gathers the elements of all views into one list, and ChangeState shows the ones that the new
 * state names and hides the rest of that list. Init therefore has to run before the first
 * ChangeState. The button handlers only pass clicks on to the GameManager.
 */
#include "Game/Scripts/Core/UIManager.h"

#include "Game/Scripts/Core/ClickDistributor.h"
#include "Game/Scripts/Core/GameManager.h"
#include "Game/Scripts/Items/ItemsDropping/DropPickView.h"
#include "Game/Scripts/Juice/Bending/BendControllerRadial.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/Names.h"
#include "Engine/Data/Type.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/UI/UIGroup.h"

#include <algorithm>
#include <stdexcept>

using namespace Engine;

static const Registration<UIManager> REGISTRATION;

void UIStateViewData::Describe(Type<UIStateViewData>& type)
{
    type.Field("title", &UIStateViewData::title)
        .Field("uIState", &UIStateViewData::uIState)
        .Field("activeElements", &UIStateViewData::activeElements);
}

void UIManager::Describe(Type<UIManager>& type)
{
    type.Field("stateViews", &UIManager::_stateViews)
        .Field("mainMenuCanvasGroup", &UIManager::_mainMenuCanvasGroup)
        .Field("clickDistributor", &UIManager::_clickDistributor)
        .Field("rootGroups", &UIManager::_rootGroups)
        .Field("dropPickView", &UIManager::_dropPickView)
        .Field("boostersRoot", &UIManager::_boostersRoot)
        .Field("mergeLine", &UIManager::_mergeLine)
        .Method("OnStartGameClick", &UIManager::OnStartGameClick)
        .Method("OnEndScreenBtnClick", &UIManager::OnEndScreenBtnClick)
        .Method("OnTestWinLoseClick", &UIManager::OnTestWinLoseClick);
}

void UIManager::OnLoad()
{
    // Titles are derived from the states on every load, so a title edited by hand is overwritten.
    for (UIStateViewData& view : _stateViews)
        view.title = NameOf(view.uIState);
}

void UIManager::OnCreate()
{
    Instance = this;
}

void UIManager::Init()
{
    _uiElements.clear();
    for (const UIStateViewData& view : _stateViews) {
        for (const Ref<UIElement>& element : view.activeElements) {
            // An element may belong to several views, but is kept once.
            if (std::ranges::count(_uiElements, element) > 0)
                continue;
            _uiElements.push_back(element);
            // Switches the object off directly, so no override of Hide runs before the first state
            // is entered.
            element->Owner().SetActive(false);
        }
    }
    ChangeState(UIState::Start);
}

void UIManager::ChangeState(UIState state)
{
    // The lookup comes first because it throws for a state without a view, and then nothing has
    // changed yet.
    _requestedViewData = ViewOf(state);
    if (state == UIState::Start)
        BendControllerRadial::Instance->EnableBending(true);
    _nextState = state;

    // Starts from all elements and strikes out those shown. With A, B and C managed and a view of
    // A and C, only B is hidden. An element shared by the old and new states is thus never
    // switched off in between.
    _stateDisabledUiElements = _uiElements;
    for (const Ref<UIElement>& element : _requestedViewData.activeElements) {
        element->Show();
        std::erase(_stateDisabledUiElements, element);
    }
    for (const Ref<UIElement>& element : _stateDisabledUiElements)
        element->Hide();

    // Set only after the elements have switched, and before the event, so listeners find both
    // state getters in agreement.
    _currentState = state;
    EnterStateEvent.Raise(state);
}

void UIManager::AltHideCurrentState()
{
    for (const Ref<UIElement>& element : ViewOf(_currentState).activeElements)
        element->AltHide();
}

void UIManager::AltShowCurrentState()
{
    for (const Ref<UIElement>& element : ViewOf(_currentState).activeElements)
        element->AltShow();
}

void UIManager::SetUiClickability(bool isClickable)
{
    Log::Info("[UI] SetInteractable: {}", isClickable ? "True" : "False");
    for (const Ref<UIGroup>& group : _rootGroups)
        group->SetInteractable(isClickable);
}

void UIManager::SwitchUIVisibility()
{
    // Full opacity becomes 0 and 0 becomes full; a value in between is mirrored, such as 0.3 to
    // 0.7.
    _mainMenuCanvasGroup->SetAlpha(1 - _mainMenuCanvasGroup->Alpha());
}

void UIManager::OnStartGameClick()
{
    GameManager::Instance->OnLevelStarted();
}

void UIManager::OnEndScreenBtnClick()
{
    GameManager::Instance->UserTriggeredTransitionToNextLevel();
}

void UIManager::OnTestWinLoseClick(bool isWin)
{
    if (isWin)
        GameManager::Instance->Win();
    else
        GameManager::Instance->Lose();
}

const UIStateViewData& UIManager::ViewOf(UIState state) const
{
    // If two views name the same state, the first one is used.
    const auto view = std::ranges::find(_stateViews, state, &UIStateViewData::uIState);
    if (view == _stateViews.end())
        throw std::logic_error("No view for UI state " + NameOf(state));
    return *view;
}

UIElement* UIManager::FindElement(const std::type_info& type) const
{
    for (const Ref<UIElement>& managed : _uiElements) {
        // Compares the exact dynamic type, so an element of a class derived from the requested one
        // is not found. This match is what makes the static_cast in ElementByType valid.
        if (UIElement* element = managed.Get(); element && typeid(*element) == type)
            return element;
    }
    return nullptr;
}
