/*
 * Locks and unlocks the player's input by switching the blocking collider and the matching flag
 * together.
 */
#include "Game/Scripts/Gameplay/Player.h"

#include "Engine/Data/Type.h"
#include "Engine/Physics/Collider.h"

using namespace Engine;

static const Registration<Player> REGISTRATION;

void Player::Describe(Type<Player>& type)
{
    type.Field("inputBlocker", &Player::_inputBlocker)
        .Method("LockInputs", &Player::LockInputs)
        .Method("UnlockInputs", &Player::UnlockInputs);
}

void Player::OnCreate()
{
    Instance = this;
}

void Player::LockInputs()
{
    _inputBlocker->SetEnabled(true);
    _controlsActive = false;
}

// Locks are not counted: one call here undoes however many LockInputs calls came before it.
void Player::UnlockInputs()
{
    _inputBlocker->SetEnabled(false);
    _controlsActive = true;
}
