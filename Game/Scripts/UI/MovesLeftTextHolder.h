#pragma once

#include "Engine/Core/Math.h"
#include "Engine/Core/Ref.h"
#include "Engine/Scene/Component.h"

#include <string>

namespace Engine {
class Label;
class UIGroup;
class UITransform;
} // namespace Engine

namespace Game::Scripts::UI {

/// A counter's text, together with the group and the rectangle on the same object.
class MovesLeftTextHolder final : public Engine::Component {
public:
    Engine::Label& Text() const { return *_text; }
    Engine::UIGroup& CanvasGroup() const { return *_cg; }
    Engine::UITransform& RectTransform() const { return *_rectTransform; }

    const std::string& Value() const;
    void SetValue(std::string value);
    void SetLook(Engine::Vec3 scale, float alpha);

private:
    void OnLoad() override;

    Engine::Ref<Engine::Label> _text;
    Engine::Ref<Engine::UIGroup> _cg;
    Engine::Ref<Engine::UITransform> _rectTransform;
};

} // namespace Game::Scripts::UI
