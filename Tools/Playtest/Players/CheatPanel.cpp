/*
 * Looks up the parts of the cheat panel by path under "Cheats", and its controls by type or
 * caption. Nothing is kept between calls, so each answer fits the current world, and a path that
 * is not there throws instead of giving null.
 */
#include "Tools/Playtest/Players/CheatPanel.h"

#include "Tools/Playtest/Session/Finding.h"

#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/World.h"
#include "Engine/UI/Dropdown.h"
#include "Engine/UI/Label.h"

#include <stdexcept>

namespace Playtest {

using namespace Engine;

static SceneObject& PartOfPanel(const std::string& path)
{
    if (SceneObject* part = World::Current().FindObject("Cheats/" + path))
        return *part;
    throw std::logic_error("The cheat panel has no " + path);
}

bool CheatPanel::IsOpen()
{
    return PartOfPanel("Overlay/Board").IsActive();
}

SceneObject& CheatPanel::OpenButton()
{
    return PartOfPanel("Corner/Open");
}

SceneObject& CheatPanel::CloseButton()
{
    return PartOfPanel("Overlay/Board/Header/Close");
}

SceneObject& CheatPanel::LevelList()
{
    return PartOfPanel("Overlay/Board").FindInTree<Dropdown>()->Owner();
}

std::vector<Control*> CheatPanel::Controls()
{
    std::vector<Control*> controls = PartOfPanel("Overlay/Board").FindAllInTree<Control>();
    std::erase(controls, &CloseButton().Get<Control>());
    // Asks about the control and all above it, so whatever lies inside the selectors goes as well.
    std::erase_if(controls, [](const Control* control) { return IsAtOrBelow(control->Owner(), "Selectors"); });
    return controls;
}

// Compares the whole text, and the first match in the order of Controls() wins.
Control& CheatPanel::Captioned(std::string_view caption)
{
    for (Control* control : Controls()) {
        if (control->Owner().FindInTree<Label>()->Text() == caption)
            return *control;
    }
    throw std::logic_error("No control of the cheat panel reads " + std::string(caption));
}

} // namespace Playtest
