#pragma once

#include <chrono>
#include <cstddef>
#include <memory>
#include <string_view>

namespace Engine {

/// Follows the loading of a scene. Copies share one load.
///
/// The game's preparation is done over the next frames, a piece at a time (see Preparation), unless it was begun
/// ahead, and the file is read.
/// The scene then replaces every root object that is not kept across scenes,
/// at the start of a frame. A scene that cannot be loaded logs why, and its load is never done.
class SceneLoad {
public:
    /// Starts loading "Scenes/<name>".
    static SceneLoad Start(std::string_view name);

    /// Begins the preparation that the next load would begin, so that it goes on in the frames before it: the next
    /// load then waits only for what is left of it. Does nothing while a preparation is under way.
    static void PrepareAhead();

    /// Hands over what the preparation's workers have made until the deadline, when the frame would otherwise sleep;
    /// does nothing when the loads wait for their workers, so that they last as many frames as ever.
    static void HandOverUntil(std::chrono::steady_clock::time_point deadline);

    /// Keeps room in what the preparation's workers may hold for bytes that are held besides for a while, such as a
    /// texture that is being replaced; 0 gives it back. Does nothing while no preparation is under way.
    static void HoldRoom(std::size_t bytes);

    /// Replaces the scene inside the call. Throws DataError.
    static void Now(std::string_view name);

    /// Rises to 0.9 while the file is read and the preparation done, and is 1 once the scene is active.
    float Progress() const { return *_progress; }
    bool IsDone() const { return *_progress >= 1; }

private:
    std::shared_ptr<float> _progress = std::make_shared<float>();
};

} // namespace Engine
