#include "Game/Scripts/UI/MovesLeftTextHolder.h"

#include "Engine/Data/Type.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/UITransform.h"
#include "Engine/UI/Label.h"
#include "Engine/UI/UIGroup.h"

using namespace Engine;

namespace Game::Scripts::UI {

static const Registration<MovesLeftTextHolder> REGISTRATION;

// Not left until creation: extra texts are also made under a counter that is switched off.
void MovesLeftTextHolder::OnLoad()
{
    _text = Owner().Find<Label>();
    _cg = Owner().Find<UIGroup>();
    _rectTransform = Owner().Find<UITransform>();
}

const std::string& MovesLeftTextHolder::Value() const
{
    return _text->Text();
}

void MovesLeftTextHolder::SetValue(std::string value)
{
    _text->SetText(std::move(value));
}

void MovesLeftTextHolder::SetLook(Vec3 scale, float alpha)
{
    GetTransform().SetLocalScale(scale);
    _cg->SetAlpha(alpha);
}

} // namespace Game::Scripts::UI
