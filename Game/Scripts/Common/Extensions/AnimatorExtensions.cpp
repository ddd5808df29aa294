/*
 * Finds a clip's length by walking the controller's clips. Names must match exactly, and a result
 * of 0 may mean either a missing clip or an empty one.
 */
#include "Game/Scripts/Common/Extensions/AnimatorExtensions.h"

#include "Engine/Animation/Animator.h"

#include <stdexcept>

namespace Game::Scripts::Common::Extensions::inline AnimatorExtensions {

using namespace Engine;

float GetClipLength(const Animator& animator, std::string_view clipName)
{
    if (!animator.Controller())
        throw std::logic_error("An animator without a controller has no clips");
    for (const auto& clip : animator.Controller()->Clips()) {
        if (clip->ClipName() == clipName)
            return clip->Length();
    }
    return 0;
}

} // namespace Game::Scripts::Common::Extensions::inline AnimatorExtensions
