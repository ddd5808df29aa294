/*
 * Writes the frame rate to a label on every fifth frame. A delta of zero is skipped to avoid
 * dividing by it, and fractions are cut: 0.016 seconds gives 62.
 */
#include "Game/Scripts/Cheats/UIFps.h"

#include "Engine/Core/Format.h"
#include "Engine/Core/Time.h"
#include "Engine/Data/Type.h"
#include "Engine/UI/Label.h"

using namespace Engine;

namespace Game::Scripts::Cheats {

static const Registration<UIFps> REGISTRATION;

static constexpr int FRAMES_PER_READING = 5;

void UIFps::Describe(Type<UIFps>& type)
{
    type.Field("text", &UIFps::_text).Field("format", &UIFps::_format);
}

void UIFps::Update()
{
    if (Time::Frame() % FRAMES_PER_READING == 0 && Time::Delta() > 0)
        _text->SetText(Format(_format, {static_cast<int>(1 / Time::Delta())}));
}

} // namespace Game::Scripts::Cheats
