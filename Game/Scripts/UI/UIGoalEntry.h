#pragma once

#include "Game/Scripts/Gameplay/LevelGoal.h"

#include "Engine/Core/Ref.h"
#include "Engine/Scene/Component.h"

#include <string>

namespace Engine {
class Image;
class Label;
class UIGroup;
} // namespace Engine

namespace Game::Scripts::UI {

/// One goal on the goals panel: its picture, its count and a mark once it is complete.
class UIGoalEntry final : public Engine::Component {
public:
    static void Describe(Engine::Type<UIGoalEntry>& type);

    void UpdateState(const Gameplay::LevelGoal& goal, int completeAmount, int neededAmount);

private:
    Engine::Ref<Engine::Image> _image;
    Engine::Ref<Engine::UIGroup> _completeCg;
    Engine::Ref<Engine::Label> _text;
    std::string _textFormat; ///< Takes the amount done and the amount needed.
};

} // namespace Game::Scripts::UI
