/*
 * Names the kinds by which requests and effect templates are matched.
 */
#pragma once

namespace Game::Scripts::Items {

enum class EffectType { None = 0, Merge = 1, Combo = 2, Booster1 = 3, Booster2 = 4, Booster3 = 5, Booster4 = 6 };

} // namespace Game::Scripts::Items
