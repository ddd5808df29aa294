/*
 * Supplies the light and fog in force, found through component sets that the World holds. A light
 * is in its set only between OnEnable and OnDisable, so membership alone marks it as running. A
 * fog stays in its set from creation to destruction, so Current has to ask each one whether it
 * runs.
 */
#include "Engine/Rendering/Lighting.h"

#include "Engine/Data/Type.h"
#include "Engine/Scene/ComponentSet.h"
#include "Engine/Scene/World.h"

namespace Engine {

static const Registration<DirectionalLight> LIGHT_REGISTRATION;
static const Registration<Fog> FOG_REGISTRATION;

void DirectionalLight::Describe(Type<DirectionalLight>& type)
{
    type.Field("color", &DirectionalLight::_color)
        .Field("sky", &DirectionalLight::_sky)
        .Field("ground", &DirectionalLight::_ground)
        .Field("rim", &DirectionalLight::_rim);
}

Illumination DirectionalLight::Current()
{
    const auto& lights = World::Get<ComponentSet<DirectionalLight>>().Members();
    if (lights.empty())
        return {};
    const DirectionalLight& light = *lights.back();
    // The values follow the order of Illumination's members. The last four share one type, so a
    // swapped pair would still compile.
    return {light.GetTransform().Forward(), light._color, light._sky, light._ground, light._rim};
}

void DirectionalLight::OnEnable()
{
    World::Get<ComponentSet<DirectionalLight>>().Add(*this);
}

void DirectionalLight::OnDisable()
{
    World::Get<ComponentSet<DirectionalLight>>().Remove(*this);
}

void Fog::Describe(Type<Fog>& type)
{
    type.Field("color", &Fog::_color).Field("start", &Fog::_start).Field("end", &Fog::_end);
}

void Fog::Switch(bool on)
{
    // With several fogs, all are switched, though Current then returns just the first running one.
    for (Fog* fog : World::Get<ComponentSet<Fog>>().Members())
        fog->SetEnabled(on);
}

const Fog* Fog::Current()
{
    for (const Fog* fog : World::Get<ComponentSet<Fog>>().Members()) {
        if (fog->IsRunning())
            return fog;
    }
    return nullptr;
}

// Listed for its whole life, so that Switch also finds a fog that is off.
void Fog::OnCreate()
{
    World::Get<ComponentSet<Fog>>().Add(*this);
}

void Fog::OnDestroy()
{
    World::Get<ComponentSet<Fog>>().Remove(*this);
}

} // namespace Engine
