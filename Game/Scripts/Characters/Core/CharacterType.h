#pragma once

namespace Game::Scripts::Characters {

/// An incognito customer hides what it wants until it stands in the front row.
enum class CharacterType { Default = 0, Incognito = 1 };

} // namespace Game::Scripts::Characters
