/*
 * Describes the palette asset's material list to the engine, under the key that asset files use.
 */
#include "Game/Scripts/Palettes/PaletteHolder.h"

#include "Engine/Data/Type.h"

namespace Game::Scripts::LevelDesign {

static const Engine::Registration<PaletteHolder> REGISTRATION;

void PaletteHolder::Describe(Engine::Type<PaletteHolder>& type)
{
    type.Field("paletteMats", &PaletteHolder::_paletteMats);
}

} // namespace Game::Scripts::LevelDesign
