/*
 * Copies a palette's materials over the shared ones, pair by pair.
 */
#include "Game/Scripts/Palettes/PaletteSetter.h"

#include "Engine/Data/Type.h"

namespace Game::Scripts::LevelDesign {

using namespace Engine;

static const Registration<PaletteSetter> REGISTRATION;

void PaletteSetter::Describe(Type<PaletteSetter>& type)
{
    type.Field("setMats", &PaletteSetter::_setMats);
}

void PaletteSetter::OnCreate()
{
    Instance = this;
}

void PaletteSetter::SetColors(const PaletteHolder& paletteHolder)
{
    // This list sets the count: with three materials here, a palette's fourth is ignored.
    for (std::size_t index = 0; index < _setMats.size(); ++index)
        _setMats[index]->CopyFrom(*paletteHolder.PaletteMats().at(index));
}

} // namespace Game::Scripts::LevelDesign
