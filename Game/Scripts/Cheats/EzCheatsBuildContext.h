#pragma once

#include "Game/Scripts/Cheats/EzCheatsPrefabs.h"

#include "Engine/Core/Event.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/Ref.h"

#include <functional>
#include <list>
#include <optional>
#include <string>
#include <vector>

namespace Engine {
class Button;
class Dropdown;
class HorizontalLayout;
class InputField;
class Label;
class Toggle;
class VerticalLayout;
} // namespace Engine

namespace Game::Scripts::Cheats {

/// Each detaches one listener from one control.
using UnsubscribeActions = std::vector<std::function<void()>>;

/// Appends rows to a page of the cheat panel, or to a layout on it. It lives as long as the panel.
///
/// Every callback may be empty. Initial values are set before anyone listens, so building a row calls no `onChange`.
/// The New operations give the control; the others give a context, for chaining.
class EzCheatsBuildContext {
public:
    template <class... Controls>
    using Configurator = std::function<void(Controls&...)>;
    using TextHandler = std::function<void(const std::string&)>;
    using IndexHandler = std::function<void(int)>;
    using Tint = std::optional<Engine::Color>; ///< Nothing keeps the template's colour.

    EzCheatsBuildContext(Engine::Transform& container, const EzCheatsBuildContext* parent,
                         const EzCheatsPrefabs& prefabs, UnsubscribeActions& unsubscribeActions);

    /// Both give the context of the new layout.
    EzCheatsBuildContext& YLayout(const Configurator<Engine::VerticalLayout>& configurator = {});
    EzCheatsBuildContext& XLayout(const Configurator<Engine::HorizontalLayout>& configurator = {});

    Engine::Label& NewLabel(std::string content, Tint color = {}, const Configurator<Engine::Label>& configurator = {});
    EzCheatsBuildContext& Label(std::string content, Tint color = {},
                                const Configurator<Engine::Label>& configurator = {});
    EzCheatsBuildContext& Label(Engine::Ref<Engine::Label>* label, std::string content, Tint color = {},
                                const Configurator<Engine::Label>& configurator = {});

    EzCheatsBuildContext& Button(std::string text, std::function<void()> onClick, Tint color = {},
                                 const Configurator<Engine::Button>& configurator = {});

    /// An empty text keeps the template's.
    Engine::InputField& NewInputField(std::string text, TextHandler onChange,
                                      const Configurator<Engine::InputField>& configurator = {});
    EzCheatsBuildContext& InputField(std::string text, TextHandler onChange,
                                     const Configurator<Engine::InputField>& configurator = {});
    EzCheatsBuildContext& InputField(Engine::Ref<Engine::InputField>* field, std::string text, TextHandler onChange,
                                     const Configurator<Engine::InputField>& configurator = {});

    EzCheatsBuildContext& Slider(float value, std::function<void(float)> onChange);

    EzCheatsBuildContext& Toggle(std::string text, bool initial, std::function<void(bool)> onChange,
                                 const Configurator<Engine::Toggle, Engine::Label>& configurator = {});

    /// Selects the last option that equals `initOption`, or else the first.
    Engine::Dropdown& NewDropdown(const std::vector<std::string>& options, const std::string& initOption,
                                  IndexHandler onChange = {});
    EzCheatsBuildContext& Dropdown(const std::vector<std::string>& options, const std::string& initOption,
                                   IndexHandler onChange = {});
    EzCheatsBuildContext& Dropdown(Engine::Ref<Engine::Dropdown>* dropdown, const std::vector<std::string>& options,
                                   const std::string& initOption, IndexHandler onChange = {});

private:
    Engine::SceneObject& AddRow(const Engine::ObjectTemplate& rowTemplate) const;
    template <class Layout>
    EzCheatsBuildContext& AddLayout(const Engine::ObjectTemplate& rowTemplate,
                                    const Configurator<Layout>& configurator);

    Engine::Ref<Engine::Transform> _container;
    [[maybe_unused]] const EzCheatsBuildContext* _parent; ///< Null for a page's own context.
    const EzCheatsPrefabs& _prefabs;
    UnsubscribeActions& _unsubscribeActions;
    std::list<EzCheatsBuildContext> _layouts;
};

/// Attaches a handler, if there is one, to an event of a control, and records how to detach it.
template <class... Args>
void Listen(Engine::Object& control, Engine::Event<Args...>& event, typename Engine::Event<Args...>::Handler handler,
            UnsubscribeActions& unsubscribeActions)
{
    if (!handler)
        return;
    const Engine::Subscription id = event.Subscribe(&control, std::move(handler));
    unsubscribeActions.emplace_back([owner = Engine::Ref(control), &event, id] {
        if (owner)
            event.Unsubscribe(id);
    });
}

} // namespace Game::Scripts::Cheats
