#pragma once

#include "Game/Scripts/Level/ILevelFillingTracker.h"

#include "Engine/Core/Time.h"

#include <memory>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace Game::Scripts::Levels {

class LevelComponents;
class LevelFillingSettings;

/// A fruit's timer runs for as long as it is within reach of the line. The level is filled by one whose time is up
/// while it stands its own height above the line.
class LevelFillingTracker final : public Engine::Object, public ILevelFillingTracker {
public:
    enum class LineState { None = 0, Near = 1, Crossed = 2, Passed = 3 };

    static constexpr std::string_view SHOW_FILLED_LINE = "Filled";
    static constexpr std::string_view SHOW_NEAR_LINE = "Near";

    void TrackItem(Items::GameItem& item) override;
    void UntrackItem(Items::GameItem& item) override;
    void SetTrackingEnabled(bool enabled) override { _isTrackingEnabled = enabled; }
    std::span<const Engine::Ref<Items::GameItem>> TrackedItems() const override { return _trackableItems; }

    LineState GetLineState(const Items::GameItem& item) const;

    void Resolve(Core::InstanceContainer& container) override;
    void Initialize() override {}
    void Update() override;
    void PostUpdate() override {}
    void Dispose() override;

private:
    struct LineTimer {
        Engine::UtcTime Start;
        std::chrono::milliseconds Elapsed{};
        LineState State = LineState::None;
    };

    /// True when this fruit fills the level.
    bool UpdateTimer(const Items::GameItem& item, Engine::UtcTime now);
    void UpdateLineAnimator() const;

    std::shared_ptr<LevelFillingSettings> _fillingSettings;
    Engine::Ref<LevelComponents> _levelComponents;
    std::vector<Engine::Ref<Items::GameItem>> _trackableItems;
    std::unordered_map<const Items::GameItem*, LineTimer> _losingItems;
    bool _isTrackingEnabled = false;
};

} // namespace Game::Scripts::Levels
