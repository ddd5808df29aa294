#include "Tools/Playtest/Players/CheatPanel.h"

#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/World.h"
#include "Engine/UI/Label.h"

#include <stdexcept>

namespace Playtest {

using namespace Engine;

static SceneObject& PartOfPanel(const std::string& path)
{
    if (SceneObject* part = World::Current().FindObject("Cheats/Overlay/" + path))
        return *part;
    throw std::logic_error("The cheat panel has no " + path);
}

bool CheatPanel::IsOpen()
{
    return PartOfPanel("Board").IsActive();
}

SceneObject& CheatPanel::OpenButton()
{
    return PartOfPanel("Open");
}

SceneObject& CheatPanel::CloseButton()
{
    return PartOfPanel("Board/Header/Close");
}

std::vector<Control*> CheatPanel::Controls()
{
    std::vector<Control*> controls = PartOfPanel("Board").FindAllInTree<Control>();
    std::erase(controls, &CloseButton().Get<Control>());
    return controls;
}

Control& CheatPanel::Captioned(std::string_view caption)
{
    for (Control* control : Controls()) {
        if (control->Owner().FindInTree<Label>()->Text() == caption)
            return *control;
    }
    throw std::logic_error("No control of the cheat panel reads " + std::string(caption));
}

} // namespace Playtest
