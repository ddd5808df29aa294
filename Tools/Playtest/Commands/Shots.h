#pragma once

#include "Engine/Core/Math.h"
#include "Engine/Platform/OffscreenView.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Playtest {

/// Takes pictures of every screen and notable moment of the game, and of each level in mid-play, a series at a time
/// and each series in a session of its own. The same series always gives the same pictures on one machine. The
/// graphics context that draws them is made at the first picture and serves every later series, so that the shaders
/// are built once.
class Photographer final {
public:
    /// Called with each picture and the name that it is known by, such as "menu-cover".
    using Keeper = std::function<void(std::string_view name, const Engine::Picture& picture)>;

    Photographer(Engine::Vec2Int size, std::string language, Keeper keep);

    /// In the order in which they are best taken. No world may exist.
    static std::vector<std::string> SeriesNames();

    /// Gives the number of errors that the session logged. Throws std::out_of_range for an unknown series.
    int Take(std::string_view series);

private:
    Engine::Vec2Int _size;
    std::string _language;
    Keeper _keep;
    std::optional<Engine::OffscreenView> _view;
};

} // namespace Playtest
