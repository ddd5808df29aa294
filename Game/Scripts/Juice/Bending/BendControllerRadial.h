#pragma once

#include "Engine/Core/Math.h"
#include "Engine/Core/Ref.h"
#include "Engine/Rendering/ShaderGlobals.h"
#include "Engine/Scene/Component.h"

/// Tells every shader, each frame, how the world curves away around an origin. One lives in the game scene.
class BendControllerRadial final : public Engine::Component {
public:
    static inline Engine::Ref<BendControllerRadial> Instance;

    static void Describe(Engine::Type<BendControllerRadial>& type);

    void EnableBending(bool value) { m_bendOn = value; }

private:
    void OnCreate() override;
    void OnStart() override;
    void Update() override;
    void OnDisable() override;

    bool m_bendOn = true;
    Engine::Ref<Engine::Transform> m_curveOrigin;        ///< By default the main camera.
    Engine::Ref<Engine::Transform> m_referenceDirection; ///< Its forward axis counts.
    float m_curvature = 0;                               ///< In hundred-thousandths.
    float m_xScale = 1;
    float m_zScale = 1;
    float m_flatMargin = 0; ///< How far around the origin the world stays flat.
    bool m_horizonWaves = false;
    float m_horizonWaveFrequency = 0;
    Engine::ShaderProperty m_curveOriginId{};
    Engine::ShaderProperty m_referenceDirectionId{};
    Engine::ShaderProperty m_curvatureId{};
    Engine::ShaderProperty m_scaleId{};
    Engine::ShaderProperty m_flatMarginId{};
    Engine::ShaderProperty m_horizonWaveFrequencyId{};
    Engine::Vec3 m_scale;
};
