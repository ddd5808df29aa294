#pragma once

#include "Game/Scripts/Core/UIElement.h"
#include "Game/Scripts/Localization/LocalizeTextComponent.h"

namespace Engine {
class Animator;
class Button;
} // namespace Engine

/// Names the lost level's lose condition, hides itself after a while and restarts the level.
class UILoseScreen final : public UIElement {
public:
    static void Describe(Engine::Type<UILoseScreen>& type);

    /// Starts afresh, whatever an earlier showing had got to.
    void Show() override;
    void OnBtnClick();
    /// Animation event at the end of the hide clip.
    void OnEndHideAnim();

private:
    void OnCreate() override;
    void OnDestroy() override;

    Engine::Ref<Engine::Animator> _animator;
    Engine::Ref<Engine::Button> _btnRetry;
    Engine::Ref<Engine::SceneObject> _textMoves;
    Engine::Ref<Game::Scripts::Systems::Localization::LocalizeTextComponent> _finalText;
    std::string _noMovesText = "NO MOVES LEFT";
    std::string _noTimeText = "NO TIME LEFT";

    Engine::RoutineId _pendingRestart = Engine::RoutineId::None;
};
