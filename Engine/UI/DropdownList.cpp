/*
 * Builds a dropdown's open list as a separate canvas and turns presses on it into scrolling or a
 * choice. An invisible image over the whole canvas takes the pointer; the panel masks a taller
 * strip of rows, and scrolling moves that strip. A press records where it started, dragging may
 * turn it into a scroll, and the click then either does nothing or closes the list and perhaps
 * chooses. Heights are measured in the panel's local space, where its pivot makes the top edge 0.
 */
#include "Engine/UI/DropdownList.h"

#include "Engine/Scene/SceneObject.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Label.h"
#include "Engine/UI/RayCasters.h"

#include <cmath>
#include <limits>

namespace Engine {
namespace {

/// Canvas units that a tap may wander before it scrolls instead.
constexpr float TAP_SLACK = 20;

/// A child that is as wide as its parent, and hangs this far below the parent's top.
UITransform& AddStrip(std::string name, Transform& parent, float drop, float height)
{
    auto& strip = SceneObject::CreateUI(std::move(name), &parent).Get<UITransform>();
    strip.SetAnchorMin({0, 1});
    strip.SetAnchorMax({1, 1});
    strip.SetPivot({0.5f, 1});
    strip.SetExtraSize({0, height});
    strip.SetAnchoredPosition({0, -drop});
    return strip;
}

} // namespace

SceneObject& DropdownList::Open(Dropdown& dropdown, const DropdownLook& look)
{
    SceneObject& root = SceneObject::CreateUI("DropdownList");
    root.Add<Canvas>().SetOrder(std::numeric_limits<int>::max());

    auto& blocker = root.Add<Image>();
    // With alpha 0 the painter skips this image, yet it still takes the pointer.
    blocker.SetAlpha(0);
    blocker.SetTakesPointer(true);

    auto& list = root.Add<DropdownList>();
    // Both build steps read the dropdown, and BuildRows also needs the panel that BuildPanel
    // makes.
    list._dropdown = dropdown;
    list.BuildPanel(look);
    list.BuildRows(look);
    return root;
}

void DropdownList::OnPointerDown(const PointerEvent& event)
{
    _pressPosition = event.Position;
    _scrollAtPress = _rows->AnchoredPosition().y;
    _isScrolling = false;
}

void DropdownList::OnPointerDrag(const PointerEvent& event)
{
    // Measured from the press rather than from the last event, so small errors do not add up. The
    // panel itself stays put while the rows move, which keeps both heights comparable.
    const float travel = HeightInPanel(event.Position) - HeightInPanel(_pressPosition);
    // Once set, this holds until the next press, so dragging back to the start does not become a
    // tap. A press outside the panel never scrolls.
    _isScrolling |= std::abs(travel) > TAP_SLACK && Covers(*_panel, _pressPosition);
    if (_isScrolling)
        ScrollTo(_scrollAtPress + travel);
}

void DropdownList::OnPointerClick(const PointerEvent& event)
{
    if (_isScrolling)
        return;

    Owner().Destroy();
    if (!_dropdown || !Covers(*_panel, event.Position))
        return;

    // The distance from the top of the rows as a share of their height. With ten rows of 84,
    // scrolled by 84, a tap 100 below the panel's top gives 184 / 840, about 0.22, and so index 2.
    const float share = (_rows->AnchoredPosition().y - HeightInPanel(event.Position)) / _rows->Size().y;
    // A tap on the very bottom edge can give an index one too high, which SetValue clamps to the
    // last option.
    _dropdown->SetValue(static_cast<int>(share * static_cast<float>(_rows->Children().size())));
}

void DropdownList::BuildPanel(const DropdownLook& look)
{
    const auto& screen = Owner().Get<UITransform>();
    const auto& control = _dropdown->Owner().Get<UITransform>();
    // The corners go through world space because the dropdown may sit in a canvas with another
    // scale.
    const Rect area{screen.ToLocal(control.ToWorld({control.LocalRect().Min, 0})),
                    screen.ToLocal(control.ToWorld({control.LocalRect().Max, 0}))};

    const float height = std::min(look.RowHeight * static_cast<float>(_dropdown->Options().size()), look.MaxHeight);
    const bool fitsBelow = area.Min.y - height >= screen.LocalRect().Min.y;

    SceneObject& panel = SceneObject::CreateUI("Panel", &GetTransform());
    _panel = panel.Get<UITransform>();
    _panel->SetPivot({0.5f, 1});
    _panel->SetExtraSize({area.Size().x, height});
    // The position is that of the panel's top edge. Above the control, that is one panel height
    // over the control's top, so the panel's bottom rests on it.
    _panel->SetAnchoredPosition({area.Center().x, fitsBelow ? area.Min.y : area.Max.y + height});

    auto& background = panel.Add<Image>();
    background.SetSprite(look.Background);
    background.SetColor(look.BackgroundColor);
    panel.Add<Mask>();
}

void DropdownList::BuildRows(const DropdownLook& look)
{
    const std::vector<std::string>& options = _dropdown->Options();
    _rows = AddStrip("Rows", *_panel, 0, look.RowHeight * static_cast<float>(options.size()));

    for (int index = 0; index < std::ssize(options); ++index) {
        const float drop = look.RowHeight * static_cast<float>(index);
        SceneObject& row = AddStrip(options[index], *_rows, drop, look.RowHeight).Owner();
        if (index == _dropdown->Value()) {
            row.Add<Image>().SetColor(look.ChosenColor);
            // Brings the chosen row to the middle of the panel. At the default sizes, option 5 of
            // ten has a drop of 420 and scrolls to 420 - 273 = 147; near the ends ScrollTo clamps.
            ScrollTo(drop - (_panel->Size().y - look.RowHeight) / 2);
        }

        auto& label = row.Add<Label>();
        label.SetText(options[index]);
        label.SetFontSize(look.FontSize);
        label.SetColor(look.TextColor);
    }
}

void DropdownList::ScrollTo(float offset)
{
    const float hidden = _rows->Size().y - _panel->Size().y;
    // Ten rows of 84 in a panel of 630 hide 210, so the offset stays within 0 to 210. Zero is
    // applied last and wins if nothing is hidden.
    _rows->SetAnchoredPosition({0, std::max(std::min(offset, hidden), 0.0f)});
}

float DropdownList::HeightInPanel(Vec2 screenPosition) const
{
    return _panel->ToLocal({screenPosition, 0}).y;
}

} // namespace Engine
