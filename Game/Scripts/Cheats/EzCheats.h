#pragma once

#include "Game/Scripts/Cheats/EzCheatsBuildContext.h"
#include "Game/Scripts/Cheats/EzCheatsTab.h"
#include "Game/Scripts/Cheats/EzCheatsTabSelectorButton.h"

namespace Game::Scripts::Cheats {

/// The developers' panel: pages of rows that code builds, and two switches that gameplay reads. One in the game scene.
class EzCheats final : public Engine::Component {
public:
    static inline Engine::Ref<EzCheats> Instance;

    static void Describe(Engine::Type<EzCheats>& type);

    /// Raised by every SetUnlimitedMoves, also when nothing changes.
    Engine::Event<bool> UnlimitedMovesUpdated;

    /// Lifts the move and time limits.
    bool UnlimitedMoves() const { return _unlimitedMoves; }
    void SetUnlimitedMoves(bool unlimitedMoves);
    /// Whether a level ends with its animated sequence, rather than at once.
    bool SmoothLevelTransition() const { return _smoothLevelTransition; }
    void SetSmoothLevelTransition(bool smooth) { _smoothLevelTransition = smooth; }

    /// Both end the current level, if there is one.
    void Win();
    void Lose();

    /// Adds a switchable page, which is handed out through `tab`. The first one is the visible one.
    /// Throws std::invalid_argument for a name that is taken.
    EzCheatsBuildContext& AddTab(Engine::Ref<EzCheatsTab>* tab, const std::string& name);
    /// Adds a page that is always there.
    EzCheatsBuildContext& AddStaticTab();
    /// Throws std::out_of_range for an unknown name.
    void SwitchToTab(const std::string& name);
    void FixLayout();
    void Open();
    void Close();

private:
    struct Tab {
        std::string Name;
        Engine::Ref<EzCheatsTab> Page;
        Engine::Ref<EzCheatsTabSelectorButton> Selector;
    };

    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

    EzCheatsBuildContext& AddContext(const EzCheatsTab& page);
    const Tab* FindTab(const std::string& name) const;
    void ShowIfActive(const Tab& tab) const;

    Engine::Ref<Engine::Button> _openButton;
    Engine::Ref<Engine::Button> _closeButton;
    std::vector<Engine::Ref<Engine::SceneObject>> _ui; ///< Shown while the panel is open.
    Engine::Template<EzCheatsTab> _tabContainerPrefab;
    Engine::Template<EzCheatsTabSelectorButton> _tabSelectButtonPrefab;
    EzCheatsPrefabs _prefabs;
    Engine::Ref<Engine::Transform> _tabsContainer;
    Engine::Ref<Engine::Transform> _staticTabContainer;
    Engine::Ref<Engine::Transform> _tabSelectorContainer;

    std::vector<Tab> _tabs;
    std::list<EzCheatsBuildContext> _contexts; ///< One for each page.
    UnsubscribeActions _unsubscribeActions;
    std::string _activeTab;
    bool _unlimitedMoves = false;
    bool _smoothLevelTransition = true;
};

} // namespace Game::Scripts::Cheats
