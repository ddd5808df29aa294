/*
 * Holds the options and the chosen index, and keeps the caption in step with them. A click opens a
 * DropdownList, which reports the choice back through SetValue. The index stays within the
 * options, or at 0 when there are none.
 */
#include "Engine/UI/Dropdown.h"

#include "Engine/Data/Type.h"
#include "Engine/UI/DropdownList.h"
#include "Engine/UI/Label.h"

namespace Engine {

static const Registration<Dropdown> REGISTRATION;

void DropdownLook::Describe(Type<DropdownLook>& type)
{
    type.Field("background", &DropdownLook::Background)
        .Field("backgroundColor", &DropdownLook::BackgroundColor)
        .Field("textColor", &DropdownLook::TextColor)
        .Field("chosenColor", &DropdownLook::ChosenColor)
        .Field("fontSize", &DropdownLook::FontSize)
        .Field("rowHeight", &DropdownLook::RowHeight)
        .Field("maxHeight", &DropdownLook::MaxHeight);
}

void Dropdown::Describe(Type<Dropdown>& type)
{
    type.Extends<Control>().Field("caption", &Dropdown::_caption).Field("list", &Dropdown::_list);
}

void Dropdown::AddOption(std::string text)
{
    _options.push_back(std::move(text));
    ShowValue();
}

void Dropdown::ClearOptions()
{
    // The open list was built from the old options, so it goes before they do.
    CloseList();
    _options.clear();
    SetValue(0);
}

void Dropdown::SetValue(int index)
{
    // With three options, 5 becomes 2. With none, the upper bound is -1, and the outer max lifts
    // that to 0.
    index = std::max(std::min(index, static_cast<int>(_options.size()) - 1), 0);
    const bool hasChanged = std::exchange(_value, index) != index;
    // The caption is set before the event, so listeners find both it and the value up to date. It
    // is refreshed even when the index stays, as the options may have changed.
    ShowValue();
    if (hasChanged)
        ValueChanged.Raise(index);
}

void Dropdown::OnPointerClick(const PointerEvent&)
{
    if (IsInteractable() && !_options.empty() && !_openList)
        _openList = DropdownList::Open(*this, _list);
}

void Dropdown::OnDisable()
{
    Control::OnDisable();
    // The list is a root object of its own, not a child of the dropdown, so it has to be closed
    // here.
    CloseList();
}

void Dropdown::CloseList()
{
    if (_openList)
        _openList->Destroy();
}

void Dropdown::ShowValue()
{
    if (_caption)
        _caption->SetText(_options.empty() ? "" : _options[_value]);
}

} // namespace Engine
