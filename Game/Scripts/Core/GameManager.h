#pragma once

#include "Game/Scripts/Core/Level.h"
#include "Game/Scripts/Core/LevelsContainer.h"

#include "Engine/Core/Event.h"
#include "Engine/Core/Math.h"
#include "Engine/Scene/Component.h"

/// The game scene's flow: what happens between levels, and what a win pays. Levels are swapped behind the cover of
/// the LevelTransitionController. Any operation may come at any moment, and at most one level is ever in play.
class GameManager final : public Engine::Component {
public:
    static inline Engine::Ref<GameManager> Instance;

    static void Describe(Engine::Type<GameManager>& type);

    /// The current level has ended, or is being replaced or destroyed. May be raised more than once for a level.
    Engine::Event<> LevelLeft;

    /// Absent in the menu.
    Engine::Ref<Level> CurLevel() const { return _curLevel; }
    LevelsContainer& GetLevelsContainer() const { return *_levelsContainer; }
    Engine::Transform& LightTransform() const { return *_lightTransform; }

    /// Opens the game: with a tutorial level while there are any left, otherwise with the menu.
    void SceneTransitionComplete();

    /// Leaves the menu for the saved level.
    void OnLevelStarted();

    /// Saves and pays a success, then shows the end screen or, `withoutTransition`, goes straight to the saved level.
    void FinishLevel(bool success, bool withoutTransition);

    /// For buttons: straight to the end screen, unless the current level has already ended.
    void Win();
    void Lose();

    /// Leaves an end screen, for the menu or the next level.
    void UserTriggeredTransitionToNextLevel();

    /// Plays the saved level from its beginning.
    void Restart();

    // For the cheat panel.
    void StartByIndex(int index);
    void MoveToNextLevel();
    void MoveToPreviousLevel();
    void AddCurrencyWithUIRefresh(int amount);
    void ResetSaves();

private:
    void OnCreate() override;
    void OnStart() override;

    bool IsInTutorialLevels() const;
    bool HasLevelEnded() const;
    void BehindCover(void (GameManager::*step)());
    void NextLevel();
    void StartLevel();
    void DestroyLevel();
    void ReturnToMenu();

    Engine::Ref<LevelsContainer> _levelsContainer;
    Engine::Ref<Engine::Transform> _lightTransform;
    Engine::Ref<Engine::Transform> _mmLightTarget; ///< The light's rotation in the main menu.
    Engine::Quat _initLightRotation;               ///< The light's rotation in levels.
    Engine::Ref<Level> _curLevel;
    Engine::Tween _disposal; ///< Of the current level; the next one starts when it completes.
};
