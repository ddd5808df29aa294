#pragma once

#include "Engine/Core/Ref.h"
#include "Engine/Data/Template.h"
#include "Engine/Scene/Component.h"

#include <cstdint>
#include <vector>

namespace Engine {
class Spline;
}

class LevelsContainer;

namespace Game::Scripts::Juice::Splines {

class SplineNodeRenderer;

/// Numbers the menu's road. The road is short but seems endless: past its loop section the same nodes are numbered
/// anew, and the player is back at the section's start. A *road index* counts nodes from the first numbered one.
class RoadController final : public Engine::Component {
public:
    static inline Engine::Ref<RoadController> Instance;

    static void Describe(Engine::Type<RoadController>& type);

    /// The road index of the level to play next.
    int EndPointIndex() const;
    /// Gives the nodes their first numbers and marks. It happens once, at the start or when it is first asked for, so
    /// that a road which starts after its follower does not undo the follower's work.
    void NumberNodesOnce();
    /// Numbers the nodes anew once the player is past the loop section.
    void ReinitRenderersIfNeeded();

    /// World units from one level to the next, along the forward axis.
    float VerticalDistance() const { return _verticalDistance; }
    /// The spline point of road index 0.
    int NodesStartOffset() const { return _nodesStartOffset; }

private:
    void OnCreate() override;
    void OnStart() override;

    void NumberNodes();
    std::int64_t LevelsPastTutorial() const;
    /// How many levels the renumbering has moved off the road's start.
    std::int64_t LevelsScrolledOff() const;

    Engine::Ref<Engine::Spline> _splineComputer;
    Engine::Ref<Engine::Transform> _nodesContainer;
    float _horizontalOffset = 0;
    float _verticalDistance = 0;
    float _tangentZOffset = 5;
    int _nodesStartOffset = 0;
    int _nodesEndOffset = 0;
    Engine::Template<SplineNodeRenderer> _commonLevelNodeRenderer;
    Engine::Template<SplineNodeRenderer> _bonusLevelNodeRenderer;
    Engine::Template<SplineNodeRenderer> _bossLevelNodeRenderer;
    Engine::Ref<LevelsContainer> _levelsContainer;
    std::vector<Engine::Ref<SplineNodeRenderer>> _renderers; ///< In road order.
    int _maxRenderers = 11;
    int _loopStartIndex = 3;
    int _loopLength = 6;
    std::vector<Engine::Ref<Engine::SceneObject>> _nodes;
    std::int64_t _rendererValueOffset = 0; ///< Only ever grows.
    bool _isNumbered = false;
};

} // namespace Game::Scripts::Juice::Splines
