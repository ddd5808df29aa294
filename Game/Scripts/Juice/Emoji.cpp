/*
 * Keeps a sprite hidden until Play puts it at the target and starts its animation, either after a
 * set delay or when something else calls Play.
 */
#include "Game/Scripts/Juice/Emoji.h"

#include "Game/Scripts/Common/Extensions/ActorExtensions.h"
#include "Game/Scripts/Gameplay/CameraController.h"

#include "Engine/Animation/ClipPlayer.h"
#include "Engine/Data/Type.h"

using namespace Engine;

namespace Game::Scripts::Juice {

static const Registration<Emoji> REGISTRATION;

void Emoji::Describe(Type<Emoji>& type)
{
    type.Field("target", &Emoji::_target)
        .Field("sprite", &Emoji::_sprite)
        .Field("timeToEnableAfterStart", &Emoji::_timeToEnableAfterStart)
        .Field("animation", &Emoji::_animation)
        .Method("Play", &Emoji::Play);
}

void Emoji::OnCreate()
{
    // The delay runs on this component, not on the sprite, which is switched off next.
    if (_timeToEnableAfterStart > 0)
        Common::Extensions::CoroutineWithDelay(*this, [this] { Play(); }, _timeToEnableAfterStart);
    _sprite->SetActive(false);
}

void Emoji::Update()
{
    // Copying the camera's rotation keeps the sprite parallel to the screen, rather than aimed at
    // the camera's position.
    GetTransform().SetRotation(CameraController::Instance->GetCamera().GetTransform().Rotation());
}

void Emoji::Play()
{
    _sprite->SetActive(true);
    GetTransform().SetPosition(_target->Position());
    _animation->Play();
}

} // namespace Game::Scripts::Juice
