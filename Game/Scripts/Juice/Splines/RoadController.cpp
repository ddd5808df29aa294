/*
 * Keeps a fixed row of road nodes in step with the saved level by giving them new numbers instead
 * of building new nodes. ReinitRenderersIfNeeded raises _rendererValueOffset, LevelsScrolledOff
 * follows from it, and NumberNodes then rewrites every node. Ask for EndPointIndex after the
 * renumbering, because the offset changes its answer.
 */
#include "Game/Scripts/Juice/Splines/RoadController.h"

#include "Game/Scripts/Core/LevelsContainer.h"
#include "Game/Scripts/Core/SavedStateManager.h"
#include "Game/Scripts/Juice/Splines/SplineNodeRenderer.h"

#include "Engine/Data/Type.h"
#include "Engine/Splines/Spline.h"

#include <algorithm>
#include <limits>

namespace Game::Scripts::Juice::Splines {

using namespace Engine;

static const Registration<RoadController> REGISTRATION;

void RoadController::Describe(Type<RoadController>& type)
{
    type.Field("splineComputer", &RoadController::_splineComputer)
        .Field("nodesContainer", &RoadController::_nodesContainer)
        .Field("horizontalOffset", &RoadController::_horizontalOffset)
        .Field("verticalDistance", &RoadController::_verticalDistance)
        .Field("tangentZOffset", &RoadController::_tangentZOffset)
        .Field("nodesStartOffset", &RoadController::_nodesStartOffset)
        .Field("nodesEndOffset", &RoadController::_nodesEndOffset)
        .Field("commonLevelNodeRenderer", &RoadController::_commonLevelNodeRenderer)
        .Field("bonusLevelNodeRenderer", &RoadController::_bonusLevelNodeRenderer)
        .Field("bossLevelNodeRenderer", &RoadController::_bossLevelNodeRenderer)
        .Field("levelsContainer", &RoadController::_levelsContainer)
        .Field("renderers", &RoadController::_renderers)
        .Field("maxRenderers", &RoadController::_maxRenderers)
        .Field("loopStartIndex", &RoadController::_loopStartIndex)
        .Field("loopLength", &RoadController::_loopLength)
        .Field("nodes", &RoadController::_nodes);
}

void RoadController::OnCreate()
{
    Instance = this;
}

void RoadController::OnStart()
{
    NumberNodesOnce();
}

void RoadController::NumberNodesOnce()
{
    if (!_isNumbered)
        NumberNodes();
}

int RoadController::EndPointIndex() const
{
    using Limits = std::numeric_limits<int>;
    // Negative while the player is still in the tutorials. The clamp keeps a huge saved level from
    // wrapping round in the narrower type.
    return static_cast<int>(
        std::clamp<std::int64_t>(LevelsPastTutorial() - LevelsScrolledOff(), Limits::min(), Limits::max()));
}

void RoadController::ReinitRenderersIfNeeded()
{
    const std::int64_t loopEnd = std::int64_t{_loopStartIndex} + _loopLength;
    // A length of 0 or less turns the loop off, which also keeps the division below from dividing
    // by zero.
    if (_loopLength <= 0 || LevelsPastTutorial() < loopEnd)
        return;

    // Zero means no renumbering yet. With start 3 and length 6, 9 levels past the tutorial set the
    // offset to 9, so 6 levels are scrolled off and the road index is 3.
    if (_rendererValueOffset == 0)
        _rendererValueOffset = loopEnd;
    const std::int64_t shortfall = LevelsPastTutorial() - _loopStartIndex - _rendererValueOffset;
    if (shortfall > 0) {
        // Rounds up to whole laps: with length 6, a shortfall of 1 to 6 adds one lap and 7 adds
        // two.
        const std::int64_t laps = (shortfall + _loopLength - 1) / _loopLength;
        _rendererValueOffset += laps * _loopLength;
    }
    NumberNodes();
}

void RoadController::NumberNodes()
{
    // Set here rather than in NumberNodesOnce, so a renumbering that comes first also counts and a
    // later OnStart leaves it alone.
    _isNumbered = true;
    // A node's number is its level index plus one: with 2 tutorials and nothing scrolled off, the
    // first node stands for index 2 and gets number 3.
    const std::int64_t firstNumber = std::ssize(_levelsContainer->Tutorials()) + LevelsScrolledOff() + 1;
    const int current = EndPointIndex();
    for (int index = 0; index < std::ssize(_renderers); ++index) {
        SplineNodeRenderer& node = *_renderers[index];
        node.Init(firstNumber + index);
        if (index < current)
            node.MarkComplete();
        else
            node.MarkIncomplete();
    }
}

std::int64_t RoadController::LevelsPastTutorial() const
{
    return Core::SavedStateManager::Instance->LevelIndex() - std::ssize(_levelsContainer->Tutorials());
}

std::int64_t RoadController::LevelsScrolledOff() const
{
    return _rendererValueOffset > 0 ? _rendererValueOffset - _loopStartIndex : 0;
}

} // namespace Game::Scripts::Juice::Splines
