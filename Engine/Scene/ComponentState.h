#pragma once

#include <cstdint>

namespace Engine {

class SceneObject;

namespace Detail {

class SceneGraph;
struct ComponentFactory;

/// An argument that keeps a public constructor for the SceneGraph's use.
class SceneGraphOnly {
    friend class SceneGraph;
    explicit SceneGraphOnly() = default;
};

/// Where a component stands in its life. The SceneGraph moves it along.
struct ComponentState {
    enum class Stage : std::uint8_t { Loaded, Creating, Created, Started };

    SceneObject* Owner = nullptr;
    std::uint64_t Order = 0; ///< Components start and update in the order in which they were attached.
    Stage Reached = Stage::Loaded;
    bool IsEnabled = true;
    bool IsRunning = false;
    bool IsDoomed = false; ///< Its destruction is under way, or over.
    bool HasUpdate = false;
    bool HasLateUpdate = false;
    bool HasStartedRoutines = false;
};

} // namespace Detail
} // namespace Engine
