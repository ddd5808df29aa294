#pragma once

namespace Game::Scripts::Boosters {

enum class BoosterType {
    None = 0,
    Booster_1 = 1, ///< Shakes the field.
    Booster_2 = 2, ///< Destroys a tapped item.
    Booster_3 = 3, ///< Upgrades a tapped item.
    Booster_4 = 4, ///< Removes every item of the smallest kind.
};

} // namespace Game::Scripts::Boosters
