/*
 * Checks every entry's key on each update and raises the event bound to it when that key has just
 * gone down.
 */
#include "Game/Scripts/Creatives/CustomHotkeys.h"

#include "Engine/Data/Type.h"

using namespace Engine;

namespace Game::Scripts::Creatives {

static const Registration<CustomHotkeys> REGISTRATION;

void HotkeyToAction::Describe(Type<HotkeyToAction>& type)
{
    type.Field("key", &HotkeyToAction::Key).Field("action", &HotkeyToAction::Action);
}

void CustomHotkeys::Describe(Type<CustomHotkeys>& type)
{
    type.Field("actions", &CustomHotkeys::_actions);
}

void CustomHotkeys::Update()
{
    for (const HotkeyToAction& hotkey : _actions) {
        // The loop does not stop at a match, so entries sharing a key all fire, in list order.
        if (Input::KeyWentDown(hotkey.Key))
            hotkey.Action.Raise();
    }
}

} // namespace Game::Scripts::Creatives
