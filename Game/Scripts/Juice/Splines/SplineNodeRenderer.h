#pragma once

#include "Game/Scripts/Juice/JuiceConfigurations.h"

#include "Engine/Core/Math.h"
#include "Engine/Core/Ref.h"
#include "Engine/Data/Template.h"
#include "Engine/Scene/Component.h"

#include <cstdint>

namespace Engine {
class MeshRenderer;
class ParticleSystem;
class WorldLabel;
} // namespace Engine

namespace Game::Scripts::Juice::Splines {

/// The numbered marker of one level on the road.
class SplineNodeRenderer final : public Engine::Component {
public:
    static void Describe(Engine::Type<SplineNodeRenderer>& type);

    /// Wide, because the road counts on beyond the last level index that can be saved.
    void Init(std::int64_t level);
    void MarkComplete();
    void MarkIncomplete();
    /// Turns to the reached colours with a bounce and a burst.
    void NodeReached();

private:
    void OnCreate() override;

    void Paint(Engine::Color rendererColor, Engine::Color textColor);

    Engine::Ref<Engine::WorldLabel> _text;
    Engine::Template<Engine::ParticleSystem> _vfx;
    Engine::Ref<Engine::MeshRenderer> _recolorRenderer;
    Engine::Color _reachedRendererColor;
    Engine::Color _reachedTextColor;
    SmoothingConfiguration _transitionSmoothing;
    BounceConfiguration _bounceConfiguration;
    Engine::Color _defaultRendererColor;
    Engine::Color _defaultTextColor;
};

} // namespace Game::Scripts::Juice::Splines
