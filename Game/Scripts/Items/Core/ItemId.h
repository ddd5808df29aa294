#pragma once

namespace Game::Scripts::Items {

/// The kinds of fruit, smallest first. Which merges into which is data.
enum class ItemId {
    None = 0,
    Cherry = 1,
    Strawberry = 2,
    Grapes = 3,
    Dekopon = 4,
    Persimmon = 5,
    Apple = 6,
    Pear = 7,
    Peach = 8,
    Pineapple = 9,
    Melon = 10,
    Watemelon = 11,
};

enum class ItemType { None = 0, Default = 1 };

} // namespace Game::Scripts::Items
