/*
 * Builds rows of controls from templates. An operation instantiates a row in the container, finds
 * the control inside it, sets its initial value, attaches the listener and last runs the
 * configurator, if there is one. Layouts open a nested context that adds to the new layout, while
 * the other chaining operations return the same context. Nested contexts share the prefabs and the
 * list of unsubscribe actions with their page, so one pass over that list detaches them all.
 */
#include "Game/Scripts/Cheats/EzCheatsBuildContext.h"

#include "Engine/Core/Names.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Dropdown.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/InputField.h"
#include "Engine/UI/Label.h"
#include "Engine/UI/LayoutGroup.h"
#include "Engine/UI/Slider.h"
#include "Engine/UI/Toggle.h"

#include <stdexcept>

namespace Game::Scripts::Cheats {

// Searches the row's tree, so the control need not sit on the root of its template. A template
// that lacks the part is a mistake in the setup and throws here, with its name, instead of
// yielding null.
template <class Part>
static Part& PartOf(const Engine::SceneObject& row)
{
    if (Part* part = row.FindInTree<Part>())
        return *part;
    throw std::logic_error("The template " + row.Name() + " has no " + std::string(Engine::TypeName<Part>()));
}

// Prefabs and unsubscribe actions are kept by reference and have to outlive this context; EzCheats
// owns both as well as the contexts.
EzCheatsBuildContext::EzCheatsBuildContext(Engine::Transform& container, const EzCheatsBuildContext* parent,
                                           const EzCheatsPrefabs& prefabs, UnsubscribeActions& unsubscribeActions)
    : _container(container), _parent(parent), _prefabs(prefabs), _unsubscribeActions(unsubscribeActions)
{
}

Engine::SceneObject& EzCheatsBuildContext::AddRow(const Engine::ObjectTemplate& rowTemplate) const
{
    return rowTemplate.Instantiate(&*_container);
}

template <class Layout>
EzCheatsBuildContext& EzCheatsBuildContext::AddLayout(const Engine::ObjectTemplate& rowTemplate,
                                                      const Configurator<Layout>& configurator)
{
    // Rows of the new context go under the part that was found, which may lie deeper than the
    // row's root.
    auto& layout = PartOf<Layout>(AddRow(rowTemplate));
    if (configurator)
        configurator(layout);
    // A list keeps its elements in place, so the returned reference and the parent pointers of
    // deeper layouts survive further additions.
    return _layouts.emplace_back(layout.GetTransform(), this, _prefabs, _unsubscribeActions);
}

EzCheatsBuildContext& EzCheatsBuildContext::YLayout(const Configurator<Engine::VerticalLayout>& configurator)
{
    // Calls chained after this land inside the layout. To go on beside it, the caller has to keep
    // a reference to the outer context.
    return AddLayout<Engine::VerticalLayout>(_prefabs.YLayout, configurator);
}

EzCheatsBuildContext& EzCheatsBuildContext::XLayout(const Configurator<Engine::HorizontalLayout>& configurator)
{
    return AddLayout<Engine::HorizontalLayout>(_prefabs.XLayout, configurator);
}

Engine::Label& EzCheatsBuildContext::NewLabel(std::string content, Tint color,
                                              const Configurator<Engine::Label>& configurator)
{
    auto& label = PartOf<Engine::Label>(AddRow(_prefabs.Label));
    label.SetText(std::move(content));
    if (color)
        label.SetColor(*color);
    // Runs last and can therefore override the text and the colour set above.
    if (configurator)
        configurator(label);
    return label;
}

EzCheatsBuildContext& EzCheatsBuildContext::Label(std::string content, Tint color,
                                                  const Configurator<Engine::Label>& configurator)
{
    NewLabel(std::move(content), color, configurator);
    return *this;
}

// Also hands out the label, for code that changes it later. `label` is written without a test and
// must not be null.
EzCheatsBuildContext& EzCheatsBuildContext::Label(Engine::Ref<Engine::Label>* label, std::string content, Tint color,
                                                  const Configurator<Engine::Label>& configurator)
{
    *label = NewLabel(std::move(content), color, configurator);
    return *this;
}

EzCheatsBuildContext& EzCheatsBuildContext::Button(std::string text, std::function<void()> onClick, Tint color,
                                                   const Configurator<Engine::Button>& configurator)
{
    // The row is kept because up to three parts are looked up in it.
    const Engine::SceneObject& row = AddRow(_prefabs.Button);
    auto& button = PartOf<Engine::Button>(row);
    Listen(button, button.Clicked, std::move(onClick), _unsubscribeActions);
    // The image is looked up only for a tint, so a button template without one works as long as no
    // colour is given.
    if (color)
        PartOf<Engine::Image>(row).SetColor(*color);
    PartOf<Engine::Label>(row).SetText(std::move(text));
    if (configurator)
        configurator(button);
    return *this;
}

Engine::InputField& EzCheatsBuildContext::NewInputField(std::string text, TextHandler onChange,
                                                        const Configurator<Engine::InputField>& configurator)
{
    auto& field = PartOf<Engine::InputField>(AddRow(_prefabs.InputField));
    if (!text.empty())
        field.SetText(std::move(text));
    // Attached after the initial text and before the configurator, so a text that the configurator
    // sets can reach `onChange`.
    Listen(field, field.ValueChanged, std::move(onChange), _unsubscribeActions);
    if (configurator)
        configurator(field);
    return field;
}

EzCheatsBuildContext& EzCheatsBuildContext::InputField(std::string text, TextHandler onChange,
                                                       const Configurator<Engine::InputField>& configurator)
{
    NewInputField(std::move(text), std::move(onChange), configurator);
    return *this;
}

EzCheatsBuildContext& EzCheatsBuildContext::InputField(Engine::Ref<Engine::InputField>* field, std::string text,
                                                       TextHandler onChange,
                                                       const Configurator<Engine::InputField>& configurator)
{
    *field = NewInputField(std::move(text), std::move(onChange), configurator);
    return *this;
}

EzCheatsBuildContext& EzCheatsBuildContext::Slider(float value, std::function<void(float)> onChange)
{
    auto& slider = PartOf<Engine::Slider>(AddRow(_prefabs.Slider));
    // Has to precede Listen, or the initial value could be reported as a change by the user.
    slider.SetValue(value);
    Listen(slider, slider.ValueChanged, std::move(onChange), _unsubscribeActions);
    return *this;
}

EzCheatsBuildContext& EzCheatsBuildContext::Toggle(std::string text, bool initial, std::function<void(bool)> onChange,
                                                   const Configurator<Engine::Toggle, Engine::Label>& configurator)
{
    const Engine::SceneObject& row = AddRow(_prefabs.Toggle);
    auto& label = PartOf<Engine::Label>(row);
    label.SetText(std::move(text));
    auto& toggle = PartOf<Engine::Toggle>(row);
    toggle.SetOn(initial);
    Listen(toggle, toggle.ValueChanged, std::move(onChange), _unsubscribeActions);
    // Gets both parts, so that one callback can adjust the switch and its caption.
    if (configurator)
        configurator(toggle, label);
    return *this;
}

Engine::Dropdown& EzCheatsBuildContext::NewDropdown(const std::vector<std::string>& options,
                                                    const std::string& initOption, IndexHandler onChange)
{
    auto& dropdown = PartOf<Engine::Dropdown>(AddRow(_prefabs.Dropdown));
    // Drops the template's own options, which would otherwise shift the indices passed to
    // `onChange`.
    dropdown.ClearOptions();
    for (const std::string& option : options) {
        dropdown.AddOption(option);
        // The option just added has the index size - 1. For the options A, B, A and an initial A,
        // this selects 0 and then 2, so the last match stays. Without a match no value is set.
        if (option == initOption)
            dropdown.SetValue(static_cast<int>(dropdown.Options().size()) - 1);
    }
    // The selections made in the loop come before this and so are not reported. An empty handler
    // attaches nothing.
    Listen(dropdown, dropdown.ValueChanged, std::move(onChange), _unsubscribeActions);
    return dropdown;
}

EzCheatsBuildContext& EzCheatsBuildContext::Dropdown(const std::vector<std::string>& options,
                                                     const std::string& initOption, IndexHandler onChange)
{
    NewDropdown(options, initOption, std::move(onChange));
    return *this;
}

// Suits lists whose options or selection change later, through the control handed out. `dropdown`
// must not be null.
EzCheatsBuildContext& EzCheatsBuildContext::Dropdown(Engine::Ref<Engine::Dropdown>* dropdown,
                                                     const std::vector<std::string>& options,
                                                     const std::string& initOption, IndexHandler onChange)
{
    *dropdown = NewDropdown(options, initOption, std::move(onChange));
    return *this;
}

} // namespace Game::Scripts::Cheats
