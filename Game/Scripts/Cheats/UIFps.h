#pragma once

#include "Engine/Core/Ref.h"
#include "Engine/Scene/Component.h"

#include <string>

namespace Engine {
class Label;
}

namespace Game::Scripts::Cheats {

/// Shows the frame rate, taken from every fifth frame.
class UIFps final : public Engine::Component {
public:
    static void Describe(Engine::Type<UIFps>& type);

private:
    void Update() override;

    Engine::Ref<Engine::Label> _text;
    std::string _format = "Fps: {0}";
};

} // namespace Game::Scripts::Cheats
