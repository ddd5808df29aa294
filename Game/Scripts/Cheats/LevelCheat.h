#pragma once

#include "Engine/Core/Ref.h"
#include "Engine/Scene/Component.h"

namespace Engine {
class Label;
}

/// Shows the saved level index and steps it, without starting a level.
class LevelCheat final : public Engine::Component {
public:
    static void Describe(Engine::Type<LevelCheat>& type);

    void Increase();
    void Decrease();

private:
    void OnStart() override;

    void ChangeIndex(int change);
    void Refresh();

    Engine::Ref<Engine::Label> _label;
};
