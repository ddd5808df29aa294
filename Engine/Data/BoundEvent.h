#pragma once

#include "Engine/Core/Event.h"

namespace Engine {

/// An event whose first listeners are bound in data, as a list of calls of described methods:
///
///     onClick:
///       - /Managers:UIManager.OnStartGameClick
///       - {call: "../Popup:SceneObject.SetActive", with: false}
class BoundEvent : public Event<> {};

} // namespace Engine
