/*
 * Feeds the world-bending shaders with global values. OnStart looks up the property ids, Update
 * sends the current fields each time it runs, so a changed field shows at the next update, and
 * OnDisable takes the curvature back to zero. OnCreate publishes the component as Instance, so a
 * later one replaces an earlier one there.
 */
#include "Game/Scripts/Juice/Bending/BendControllerRadial.h"

#include "Engine/Data/Type.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Rendering/GpuBacklog.h"
#include "Engine/Scene/Transform.h"

using namespace Engine;

static const Registration<BendControllerRadial> REGISTRATION;

// Lets the curvature field hold handy numbers: 5 reaches the shader as 0.00005.
static constexpr float CURVATURE_UNIT = 0.00001f;

static constexpr std::string_view BENDING = "BEND_ON";

// The menu shows the world bent and play shows it flat, so the scene's shaders are prepared for both before it shows.
static const Preparation::Share WARM_UPS(Preparation::Stage::WarmUps,
                                         [] { return PlanWarmUps({{}, {std::string(BENDING)}}); });

void BendControllerRadial::Describe(Type<BendControllerRadial>& type)
{
    type.Field("bendOn", &BendControllerRadial::m_bendOn)
        .Field("curveOrigin", &BendControllerRadial::m_curveOrigin)
        .Field("referenceDirection", &BendControllerRadial::m_referenceDirection)
        .Field("curvature", &BendControllerRadial::m_curvature)
        .Field("xScale", &BendControllerRadial::m_xScale)
        .Field("zScale", &BendControllerRadial::m_zScale)
        .Field("flatMargin", &BendControllerRadial::m_flatMargin)
        .Field("horizonWaves", &BendControllerRadial::m_horizonWaves)
        .Field("horizonWaveFrequency", &BendControllerRadial::m_horizonWaveFrequency)
        .Method("EnableBending", &BendControllerRadial::EnableBending);
}

void BendControllerRadial::OnCreate()
{
    Instance = this;
}

void BendControllerRadial::OnStart()
{
    m_curveOriginId = ShaderGlobals::Property("_CurveOrigin");
    m_referenceDirectionId = ShaderGlobals::Property("_ReferenceDirection");
    m_curvatureId = ShaderGlobals::Property("_Curvature");
    m_scaleId = ShaderGlobals::Property("_Scale");
    m_flatMarginId = ShaderGlobals::Property("_FlatMargin");
    m_horizonWaveFrequencyId = ShaderGlobals::Property("_HorizonWaveFrequency");

    // Without an assigned origin, the main camera's transform is used. Update reads the origin and
    // the reference direction unconditionally, so both must be set by then.
    if (const Camera* camera = Camera::Main(); camera && !m_curveOrigin)
        m_curveOrigin = camera->GetTransform();
}

void BendControllerRadial::Update()
{
    m_scale = {m_xScale, 0, m_zScale};
    ShaderGlobals::SetKeyword("HORIZON_WAVES", m_horizonWaves);
    // The flag only switches the keyword; the values below are sent either way, so they are
    // current when bending is turned on.
    ShaderGlobals::SetKeyword(BENDING, m_bendOn);
    ShaderGlobals::SetVector(m_curveOriginId, {m_curveOrigin->Position(), 0});
    ShaderGlobals::SetVector(m_referenceDirectionId, {m_referenceDirection->Forward(), 0});
    ShaderGlobals::SetFloat(m_curvatureId, m_curvature * CURVATURE_UNIT);
    ShaderGlobals::SetVector(m_scaleId, {m_scale, 0});
    ShaderGlobals::SetFloat(m_flatMarginId, m_flatMargin);
    ShaderGlobals::SetFloat(m_horizonWaveFrequencyId, m_horizonWaveFrequency);
}

void BendControllerRadial::OnDisable()
{
    const bool hasStarted = m_curvatureId != ShaderProperty::None;
    // The ids come from OnStart, so a component disabled before that has sent nothing that needs
    // undoing.
    if (!hasStarted)
        return;
    // Global shader values do not go away with the component, so without this the last curvature
    // would stay in force.
    ShaderGlobals::SetVector(m_curveOriginId, Vec4(0));
    ShaderGlobals::SetFloat(m_curvatureId, 0);
}
