#pragma once

#include <string_view>

/// Integers that outlive the process, kept as lines of `Key=integer` in WorldOptions::PreferencesFile.
///
/// The file is replaced whole at the end of a frame that changed something, and when the world ends, so one frame's
/// changes last together or not at all. No operation fails: trouble with the file is logged and the game plays on.
namespace Engine::Preferences {

int Get(std::string_view key, int fallback = 0);
void Set(std::string_view key, int value);
void Clear();

} // namespace Engine::Preferences
