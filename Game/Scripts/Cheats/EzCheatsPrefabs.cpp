/*
 * Ties each row template to the field name under which the type description lists it; changing a
 * string changes that name, while renaming the C++ member alone leaves it as it was.
 */
#include "Game/Scripts/Cheats/EzCheatsPrefabs.h"

#include "Engine/Data/Type.h"

namespace Game::Scripts::Cheats {

void EzCheatsPrefabs::Describe(Engine::Type<EzCheatsPrefabs>& type)
{
    type.Field("yLayout", &EzCheatsPrefabs::YLayout)
        .Field("xLayout", &EzCheatsPrefabs::XLayout)
        .Field("button", &EzCheatsPrefabs::Button)
        .Field("label", &EzCheatsPrefabs::Label)
        .Field("inputField", &EzCheatsPrefabs::InputField)
        .Field("toggle", &EzCheatsPrefabs::Toggle)
        .Field("slider", &EzCheatsPrefabs::Slider)
        .Field("dropdown", &EzCheatsPrefabs::Dropdown);
}

} // namespace Game::Scripts::Cheats
