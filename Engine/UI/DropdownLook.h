#pragma once

#include "Engine/Rendering/Texture.h"

namespace Engine {

/// How a dropdown's open list looks. Lengths are canvas units.
struct DropdownLook {
    static void Describe(Type<DropdownLook>& type);

    AssetRef<Sprite> Background; ///< Plain without one.
    Color BackgroundColor = WHITE;
    Color TextColor{0.3f, 0.2f, 0.15f, 1};
    Color ChosenColor{1, 0.85f, 0.5f, 1}; ///< Behind the option that is chosen.
    float FontSize = 40;
    float RowHeight = 84;
    float MaxHeight = 630;
};

} // namespace Engine
