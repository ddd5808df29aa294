/*
 * Forwards pointer events to listed buttons and reports their positions, with both calls relying
 * on one checked lookup.
 */
#include "Game/Scripts/Core/ClickDistributor.h"

#include "Engine/Data/Type.h"
#include "Engine/UI/Button.h"

namespace Game::Scripts::Core {

using namespace Engine;

static const Registration<ClickDistributor> REGISTRATION;

void ClickDistributor::Describe(Type<ClickDistributor>& type)
{
    type.Field("distributeForButtons", &ClickDistributor::_distributeForButtons);
}

void ClickDistributor::PropagateEventTo(int index, const PointerEvent& event, PointerAction action) const
{
    if (const Button* button = ButtonAt(index))
        Pointers::Send(button->Owner(), action, event);
}

Vec3 ClickDistributor::PositionOfTarget(int index) const
{
    const Button* button = ButtonAt(index);
    return button ? button->GetTransform().Position() : Vec3(0);
}

Button* ClickDistributor::ButtonAt(int index) const
{
    // The size is signed, so a negative index compares correctly. With three buttons, 0 to 2 find
    // one, while -1 and 3 give null.
    return index >= 0 && index < std::ssize(_distributeForButtons) ? _distributeForButtons[index].Get() : nullptr;
}

} // namespace Game::Scripts::Core
