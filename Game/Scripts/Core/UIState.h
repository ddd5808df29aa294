#pragma once

enum class UIState {
    Start = 0,         ///< The main menu over the road.
    ActionPhase = 1,   ///< Playing a level.
    Lose = 2,          ///< The lose screen.
    Finish = 3,        ///< The win screen.
    LoadingScreen = 4, ///< The transition screen covers the game.
};
