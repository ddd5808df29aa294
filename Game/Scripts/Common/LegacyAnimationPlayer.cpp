/*
 * Exposes a single bindable method that plays a ClipPlayer, looked up once at creation.
 */
#include "Game/Scripts/Common/LegacyAnimationPlayer.h"

#include "Engine/Animation/ClipPlayer.h"
#include "Engine/Data/Type.h"

namespace Game::Scripts::Common {

using namespace Engine;

static const Registration<LegacyAnimationPlayer> REGISTRATION;

void LegacyAnimationPlayer::Describe(Type<LegacyAnimationPlayer>& type)
{
    type.Method("Play", &LegacyAnimationPlayer::Play);
}

void LegacyAnimationPlayer::OnCreate()
{
    _animation = Owner().Find<ClipPlayer>();
}

void LegacyAnimationPlayer::Play()
{
    // Needs OnCreate to have run and found a ClipPlayer on the owner.
    _animation->Play();
}

} // namespace Game::Scripts::Common
