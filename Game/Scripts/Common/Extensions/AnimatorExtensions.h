#pragma once

#include <string_view>

namespace Engine {
class Animator;
}

namespace Game::Scripts::Common::Extensions::inline AnimatorExtensions {

/// Seconds of the controller's first clip of that name; 0 when it has none. Throws std::logic_error without a
/// controller.
float GetClipLength(const Engine::Animator& animator, std::string_view clipName);

} // namespace Game::Scripts::Common::Extensions::inline AnimatorExtensions
