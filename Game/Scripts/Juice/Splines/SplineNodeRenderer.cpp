/*
 * Paints and animates a spline node's number label and its coloured mesh between a default and a
 * reached look. The default colours are read from the label and the mesh in OnCreate, so that must
 * run before any painting; the reached ones come from data. MarkComplete and MarkIncomplete switch
 * at once through Paint, while NodeReached gets to the same reached colours by tweens.
 */
#include "Game/Scripts/Juice/Splines/SplineNodeRenderer.h"

#include "Engine/Data/Type.h"
#include "Engine/Rendering/Material.h"
#include "Engine/Rendering/MeshRenderer.h"
#include "Engine/Rendering/ParticleSystem.h"
#include "Engine/Text/WorldLabel.h"
#include "Engine/UI/UITweens.h"

namespace Game::Scripts::Juice::Splines {

using namespace Engine;

static const Registration<SplineNodeRenderer> REGISTRATION;

void SplineNodeRenderer::Describe(Type<SplineNodeRenderer>& type)
{
    // The two default colours are left out because OnCreate overwrites them.
    type.Field("text", &SplineNodeRenderer::_text)
        .Field("vfx", &SplineNodeRenderer::_vfx)
        .Field("recolorRenderer", &SplineNodeRenderer::_recolorRenderer)
        .Field("reachedRendererColor", &SplineNodeRenderer::_reachedRendererColor)
        .Field("reachedTextColor", &SplineNodeRenderer::_reachedTextColor)
        .Field("transitionSmoothing", &SplineNodeRenderer::_transitionSmoothing)
        .Field("bounceConfiguration", &SplineNodeRenderer::_bounceConfiguration);
}

void SplineNodeRenderer::OnCreate()
{
    _defaultRendererColor = _recolorRenderer->OwnMaterial().GetColor();
    _defaultTextColor = _text->GetColor();
}

void SplineNodeRenderer::Init(std::int64_t level)
{
    _text->SetText(std::to_string(level));
}

void SplineNodeRenderer::MarkComplete()
{
    Paint(_reachedRendererColor, _reachedTextColor);
}

void SplineNodeRenderer::MarkIncomplete()
{
    Paint(_defaultRendererColor, _defaultTextColor);
}

void SplineNodeRenderer::Paint(Color rendererColor, Color textColor)
{
    _recolorRenderer->OwnMaterial().SetColor(rendererColor);
    _text->SetColor(textColor);
}

void SplineNodeRenderer::NodeReached()
{
    if (_vfx)
        _vfx.Instantiate(&GetTransform());

    // Bound by position: the first member of SmoothingConfiguration is taken as the duration and
    // the second as the ease, so their order there matters.
    const auto [duration, ease] = _transitionSmoothing;
    Sequence(*this)
        .Append(Tweens::Tint(_recolorRenderer->OwnMaterial(), _reachedRendererColor, duration).Eased(ease))
        .Join(Tweens::Tint(*_text, _reachedTextColor, duration).Eased(ease))
        .Join(Bounce(GetTransform(), _bounceConfiguration));
}

} // namespace Game::Scripts::Juice::Splines
