/*
 * Declares the component that fills the cheat panel and keeps its level dropdown current.
 * References to the panel, cursors, buttons and frame rate display are described as data fields,
 * whereas the tab and the dropdowns are set while the rows are built.
 */
#pragma once

#include "Game/Scripts/Cheats/EzCheatsBuildContext.h"

#include "Engine/Data/Template.h"
#include "Engine/Scene/Component.h"

class Level;

namespace Game::Scripts::Cheats {

class CheatHandCursor;
class CheatHandCursorV2;
class EzCheats;
class EzCheatsTab;
class UIFps;

/// Fills the cheat panel with the game's commands when it starts. The scene itself binds the win and lose buttons.
class EzCheatsWindow final : public Engine::Component {
public:
    static void Describe(Engine::Type<EzCheatsWindow>& type);

private:
    void OnStart() override;
    void OnDestroy() override;

    void WireSceneButtons();
    void ConfigureStaticTag();
    void ConfigureGeneralTab();
    void AddLevelRows(EzCheatsBuildContext& tab);
    void AddProgressRows(EzCheatsBuildContext& tab);
    void AddDisplayRows(EzCheatsBuildContext& tab);
    void AddDeviceRows(EzCheatsBuildContext& tab);
    void RefreshGeneralTab();

    Engine::Ref<EzCheats> _ezCheats;
    Engine::Ref<CheatHandCursor> _cheatHandCursor;
    Engine::Ref<CheatHandCursorV2> _cheatHandCursorV2;
    Engine::Ref<Engine::Button> _winButton;
    Engine::Ref<Engine::Button> _loseButton;
    Engine::Ref<Engine::Button> _previousLevelButton;
    Engine::Ref<Engine::Button> _nextLevelButton;
    Engine::Ref<Engine::Button> _addTimeButton;
    Engine::Ref<Engine::Button> _addMovesButton;
    Engine::Ref<Engine::Button> _emulateMoveButton;
    Engine::Ref<UIFps> _fpsUi;

    // Empty until ConfigureGeneralTab runs, and tested again in OnDestroy.
    Engine::Ref<EzCheatsTab> _generalTab;
    // Parallel to _levels: an entry's position is both its dropdown value and its level index.
    std::vector<std::string> _levelNames;
    std::vector<Engine::Template<Level>> _levels; ///< By level index of the first pass: the tutorials come first.
    Engine::Ref<Engine::Dropdown> _levelSelectionDropdown;
    Engine::Ref<Engine::Dropdown> _hapticSelectionDropdown;
    [[maybe_unused]] std::string _selectedHaptic;
    // True only between subscribing to the tab's Shown event and OnDestroy.
    bool _isListeningGeneralTab = false;
};

} // namespace Game::Scripts::Cheats
