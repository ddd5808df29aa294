/*
 * A click puts the field into KeyboardFocus, and each Update then adds the frame's typing to the
 * field held there. Whoever is Holder has the keyboard, so a second field takes it over just by
 * replacing the first. ShowText draws from the text and from Holder, and has to run after either
 * changes.
 */
#include "Engine/UI/InputField.h"

#include "Engine/Data/Type.h"
#include "Engine/Input/Input.h"
#include "Engine/Scene/World.h"
#include "Engine/Text/Unicode.h"
#include "Engine/UI/Label.h"
#include "Engine/UI/RayCasters.h"

namespace Engine {

static const Registration<InputField> REGISTRATION;

void InputField::Describe(Type<InputField>& type)
{
    type.Extends<Control>().Field("label", &InputField::_label);
}

void InputField::SetText(std::string text)
{
    if (text == _text)
        return;
    _text = text;
    ShowText();
    // Raises the parameter, not _text, so a listener that calls SetText does not alter the string
    // the others receive.
    ValueChanged.Raise(text);
}

void InputField::OnPointerClick(const PointerEvent&)
{
    if (!IsInteractable())
        return;
    // Holder changes first, since ShowText asks it whether to draw the bar.
    if (const Ref<InputField> previous = std::exchange(World::Get<KeyboardFocus>().Holder, this))
        previous->ShowText();
    ShowText();
}

void InputField::OnLoad()
{
    Control::OnLoad();
    ShowText();
}

void InputField::Update()
{
    if (!HasKeyboard())
        return;

    std::string text = _text;
    if (Input::KeyWentDown(Key::Backspace))
        Unicode::RemoveLastCharacter(text);
    // One call for both edits: "abc" with Backspace and a typed "d" becomes "abd" and raises one
    // event.
    SetText(text + Input::TypedText());

    const bool isPressedElsewhere =
        Input::Pointer().WentDown && !Covers(Owner().Get<UITransform>(), Input::PointerPosition());
    if (isPressedElsewhere || Input::KeyWentDown(Key::Enter) || Input::KeyWentDown(Key::Escape) || !IsInteractable())
        ReleaseKeyboard();
}

void InputField::OnDisable()
{
    Control::OnDisable();
    ReleaseKeyboard();
}

bool InputField::HasKeyboard() const
{
    return World::Get<KeyboardFocus>().Holder.Get() == this;
}

void InputField::ReleaseKeyboard()
{
    if (!HasKeyboard())
        return;
    World::Get<KeyboardFocus>().Holder = nullptr;
    ShowText();
}

void InputField::ShowText()
{
    if (_label)
        _label->SetText(HasKeyboard() ? _text + '|' : _text);
}

} // namespace Engine
