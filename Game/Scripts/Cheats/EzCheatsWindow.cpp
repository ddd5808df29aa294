/*
 * Builds the cheat panel's rows in OnStart and connects them to the game's managers. Buttons that
 * already stand in the scene are wired first, then a static tab and a General tab are added
 * through EzCheats, whose build contexts pair captions with callbacks. The General tab has to
 * exist before its Shown event can be subscribed to; from then on, each showing moves the level
 * dropdown to the current level. OnDestroy ends that subscription.
 */
#include "Game/Scripts/Cheats/EzCheatsWindow.h"

#include "Game/Scripts/Cheats/CheatHandCursor.h"
#include "Game/Scripts/Cheats/CheatHandCursorV2.h"
#include "Game/Scripts/Cheats/EzCheats.h"
#include "Game/Scripts/Cheats/UIFps.h"
#include "Game/Scripts/Core/GameManager.h"
#include "Game/Scripts/Core/HapticManager.h"
#include "Game/Scripts/Core/Level.h"
#include "Game/Scripts/Core/LevelsContainer.h"
#include "Game/Scripts/Core/Sound/MusicPlayer.h"
#include "Game/Scripts/Core/UIManager.h"
#include "Game/Scripts/Gameplay/GameTimer.h"
#include "Game/Scripts/Gameplay/MovesTracker.h"
#include "Game/Scripts/UI/Boosters/UIGameBoosters.h"

#include "Engine/Core/Names.h"
#include "Engine/Data/Type.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Dropdown.h"

#include <algorithm>
#include <utility>

using namespace Engine;

namespace Game::Scripts::Cheats {

using Boosters::BoosterType;
using Gameplay::GameTimer;
using Gameplay::MovesTracker;

static const Registration<EzCheatsWindow> REGISTRATION;

/// A method of the manager that is there now.
template <class Manager>
static std::function<void()> Command(void (Manager::*method)())
{
    // The instance is read while the callback is being made, so it must be set by then. The press
    // uses that same instance, even if another has taken its place.
    return [manager = Manager::Instance, method] { (*manager.*method)(); };
}

static std::function<void()> GrantCoins(int amount)
{
    // Looks up the manager at each press, unlike Command. The amount may be negative: the first
    // coin button passes -100.
    return [amount] { GameManager::Instance->AddCurrencyWithUIRefresh(amount); };
}

static std::function<void()> GrantBooster(BoosterType type)
{
    return [type] { UI::Boosters::UIGameBoosters::Instance->AddBooster(type); };
}

/// A toggle that shows and hides the components' objects, which start in step with it.
static EzCheatsBuildContext& AddVisibilityToggle(EzCheatsBuildContext& row, std::string caption, bool shown,
                                                 std::vector<Ref<Component>> components)
{
    // The callback owns its list of references, because it goes on being used after this function
    // has returned.
    const auto show = [components = std::move(components)](bool on) {
        for (const Ref<Component>& component : components)
            component->Owner().SetActive(on);
    };
    // Applies the starting state at once. Without this call, an object that is active in the scene
    // would stay visible beside a toggle that starts off.
    show(shown);
    return row.Toggle(std::move(caption), shown, show);
}

// This is the name of the level's scene object. RefreshGeneralTab compares it with the template
// names, so the dropdown follows the level only where the two are spelled alike.
static std::string CurrentLevelName()
{
    const Ref<Level> level = GameManager::Instance->CurLevel();
    return level ? level->Owner().Name() : "";
}

void EzCheatsWindow::Describe(Type<EzCheatsWindow>& type)
{
    type.Field("ezCheats", &EzCheatsWindow::_ezCheats)
        .Field("cheatHandCursor", &EzCheatsWindow::_cheatHandCursor)
        .Field("cheatHandCursorV2", &EzCheatsWindow::_cheatHandCursorV2)
        .Field("winButton", &EzCheatsWindow::_winButton)
        .Field("loseButton", &EzCheatsWindow::_loseButton)
        .Field("previousLevelButton", &EzCheatsWindow::_previousLevelButton)
        .Field("nextLevelButton", &EzCheatsWindow::_nextLevelButton)
        .Field("addTimeButton", &EzCheatsWindow::_addTimeButton)
        .Field("addMovesButton", &EzCheatsWindow::_addMovesButton)
        .Field("emulateMoveButton", &EzCheatsWindow::_emulateMoveButton)
        .Field("fpsUi", &EzCheatsWindow::_fpsUi);
}

void EzCheatsWindow::OnStart()
{
    WireSceneButtons();
    ConfigureStaticTag();
    ConfigureGeneralTab();
    // Needs the tab that ConfigureGeneralTab has just stored in _generalTab.
    _generalTab->Shown.Subscribe(this, &EzCheatsWindow::RefreshGeneralTab);
    _isListeningGeneralTab = true;
}

void EzCheatsWindow::OnDestroy()
{
    // Reading the flag also clears it, so the handler is removed at most once, and not at all if
    // OnStart never ran. The second test covers a tab that is gone before this window.
    if (std::exchange(_isListeningGeneralTab, false) && _generalTab)
        _generalTab->Shown.Unsubscribe(this, &EzCheatsWindow::RefreshGeneralTab);
}

void EzCheatsWindow::WireSceneButtons()
{
    _nextLevelButton->Clicked.Subscribe(this, Command(&GameManager::MoveToNextLevel));
    _previousLevelButton->Clicked.Subscribe(this, Command(&GameManager::MoveToPreviousLevel));
    _addTimeButton->Clicked.Subscribe(this, Command(&GameTimer::AddTime));
    _addMovesButton->Clicked.Subscribe(this, Command(&MovesTracker::AddMoves));
    _emulateMoveButton->Clicked.Subscribe(this, Command(&MovesTracker::EmulateMove));
}

void EzCheatsWindow::ConfigureStaticTag()
{
    _ezCheats->AddStaticTab().Button("Restart", Command(&GameManager::Restart));
}

void EzCheatsWindow::ConfigureGeneralTab()
{
    const LevelsContainer& container = GameManager::Instance->GetLevelsContainer();
    // Tutorials go first, so the position in the joined list is the index that Launch passes on.
    // With two tutorials, the first regular level sits at 2.
    _levels = container.Tutorials();
    _levels.insert(_levels.end(), container.Levels().begin(), container.Levels().end());
    // Names are appended in the order of _levels and never cleared, so this method must run only
    // once per window.
    for (const Template<Level>& level : _levels)
        _levelNames.push_back(level.Name());

    EzCheatsBuildContext& tab = _ezCheats->AddTab(&_generalTab, "General");
    AddLevelRows(tab);
    AddProgressRows(tab);
    AddDisplayRows(tab);
    AddDeviceRows(tab);
}

void EzCheatsWindow::AddLevelRows(EzCheatsBuildContext& tab)
{
    tab.XLayout().Label("Level Selection");
    // The call receives the field's address and fills it; the Launch callback below copies the
    // field, so it has to be made afterwards.
    EzCheatsBuildContext& row = tab.XLayout().Dropdown(&_levelSelectionDropdown, _levelNames, CurrentLevelName());
    // The selection is read at the press, and its position serves directly as the level index.
    // Sorting or filtering the options would launch the wrong level.
    row.Button("Launch", [levels = _levelSelectionDropdown] { GameManager::Instance->StartByIndex(levels->Value()); });
    AddVisibilityToggle(tab.XLayout(), "Switch Prev/Next Level Buttons", false,
                        {_previousLevelButton, _nextLevelButton});
    AddVisibilityToggle(tab.XLayout(), "Switch Lose Condition Mutators", false,
                        {_addTimeButton, _addMovesButton, _emulateMoveButton});
}

void EzCheatsWindow::AddProgressRows(EzCheatsBuildContext& tab)
{
    tab.XLayout()
        .Button("-100$", GrantCoins(-100))
        .Button("+50$", GrantCoins(50))
        .Button("+250$", GrantCoins(250))
        .Button("+1000$", GrantCoins(1000));
    tab.XLayout()
        .Button("B1 + 1", GrantBooster(BoosterType::Booster_1))
        .Button("B2 + 1", GrantBooster(BoosterType::Booster_2))
        .Button("B3 + 1", GrantBooster(BoosterType::Booster_3));
    tab.XLayout().Toggle("Unlimited Moves", _ezCheats->UnlimitedMoves(),
                         [panel = _ezCheats](bool on) { panel->SetUnlimitedMoves(on); });
    tab.XLayout().Button("Reset Saves", Command(&GameManager::ResetSaves));
}

// Two kinds of toggle meet here. Those for the hands and the UI ignore the new value and flip the
// target, so their starting value must match the target's own state. The others pass the value on
// and cannot drift that way.
void EzCheatsWindow::AddDisplayRows(EzCheatsBuildContext& tab)
{
    tab.XLayout().Toggle("Switch Cheat Hand", false, [hand = _cheatHandCursor](bool) { hand->SwitchVisibility(); });
    tab.XLayout().Toggle("Switch Cheat Hand V2", false,
                         [hand = _cheatHandCursorV2](bool) { hand->SwitchVisibility(); });
    tab.XLayout().Toggle("Switch UI Visibility", true, [](bool) { UIManager::Instance->SwitchUIVisibility(); });
    tab.XLayout().Toggle("Switch Level Transition", _ezCheats->SmoothLevelTransition(),
                         [panel = _ezCheats](bool on) { panel->SetSmoothLevelTransition(on); });
    AddVisibilityToggle(tab.XLayout(), "Switch Win/Lose Buttons", true, {_winButton, _loseButton});
}

void EzCheatsWindow::AddDeviceRows(EzCheatsBuildContext& tab)
{
    // The helper returns the row it was given, which puts the song button beside the toggle.
    AddVisibilityToggle(tab.XLayout(), "FPS", false, {_fpsUi}).Button("Next song", [] {
        Core::Sound::MusicPlayer::Instance->PlayNext();
    });

    const std::vector<std::string> pulseNames = NamesOf<HapticPulse>();
    EzCheatsBuildContext& row = tab.XLayout().Dropdown(&_hapticSelectionDropdown, pulseNames, pulseNames.front());
    // The selected option's text is parsed back into the enum, so the pulse is found by name and
    // the enum's numeric values need not match the dropdown positions.
    row.Button("Play Haptic", [pulses = _hapticSelectionDropdown] {
        Core::HapticManager::Instance->Play(ParseEnum<HapticPulse>(pulses->Options().at(pulses->Value())).value());
    });
}

void EzCheatsWindow::RefreshGeneralTab()
{
    // Picks the first match if names repeat. With two tutorials, the second regular level is found
    // at offset 3, and the dropdown is set to 3. A name that is not listed leaves the selection
    // alone.
    const auto current = std::ranges::find(_levelNames, CurrentLevelName());
    if (current != _levelNames.end())
        _levelSelectionDropdown->SetValue(static_cast<int>(current - _levelNames.begin()));
}

} // namespace Game::Scripts::Cheats
