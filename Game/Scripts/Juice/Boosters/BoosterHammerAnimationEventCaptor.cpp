/*
 * Turns an animation clip's call into an event that other code can subscribe to, as BoosterHammer
 * does.
 */
#include "Game/Scripts/Juice/Boosters/BoosterHammerAnimationEventCaptor.h"

#include "Engine/Data/Type.h"

namespace Game::Scripts::Juice::Boosters {

using namespace Engine;

static const Registration<BoosterHammerAnimationEventCaptor> REGISTRATION;

void BoosterHammerAnimationEventCaptor::Describe(Type<BoosterHammerAnimationEventCaptor>& type)
{
    // The clip finds the method by this text, so the two must change together.
    type.Method("OnHammerHitComplete", &BoosterHammerAnimationEventCaptor::OnHammerHitComplete);
}

void BoosterHammerAnimationEventCaptor::OnHammerHitComplete()
{
    OnHammerHitCompleteEvent.Raise();
}

} // namespace Game::Scripts::Juice::Boosters
