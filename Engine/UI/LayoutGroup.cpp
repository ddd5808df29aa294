/*
 * Sizes and places an object's active children one after another along an axis. Rows and columns
 * share the code: _along picks the axis and _direction the way to step. Enabled groups are
 * registered with the LayoutSystem, which calls FitContent and then Arrange, and Rebuild runs the
 * same passes at once for one tree.
 */
#include "Engine/UI/LayoutGroup.h"

#include "Engine/Data/Type.h"
#include "Engine/Scene/World.h"
#include "Engine/UI/LayoutSystem.h"

namespace Engine {
namespace {

const Registration<HorizontalLayout> HORIZONTAL_REGISTRATION;
const Registration<VerticalLayout> VERTICAL_REGISTRATION;

/// Null for a child that takes no part in the line.
UITransform* AsMember(Transform* child)
{
    return child->Owner().IsActive() ? dynamic_cast<UITransform*>(child) : nullptr;
}

/// What is in place already is left alone, so that a settled layout keeps its cached world placements.
bool IsWorthChanging(Vec2 change)
{
    // The length is squared, so changes below about 0.003 units are ignored.
    return glm::dot(change, change) > 1e-5f;
}

void Resize(UITransform& rectangle, Vec2 size)
{
    if (const Vec2 change = size - rectangle.Size(); IsWorthChanging(change))
        rectangle.SetExtraSize(rectangle.ExtraSize() + change);
}

void MoveCenter(UITransform& rectangle, Vec2 center)
{
    // The rectangle's own centre is subtracted, so the pivot may lie anywhere. The child's scale
    // and rotation are not counted.
    const Vec2 change = center - Vec2(rectangle.LocalPosition()) - rectangle.LocalRect().Center();
    if (IsWorthChanging(change))
        rectangle.SetAnchoredPosition(rectangle.AnchoredPosition() + change);
}

} // namespace

void LayoutGroup::Describe(Type<LayoutGroup>& type)
{
    type.Field("spacing", &LayoutGroup::_spacing)
        .Field("padding", &LayoutGroup::_padding)
        .Field("align", &LayoutGroup::_align)
        .Field("expand", &LayoutGroup::_expand)
        .Field("stretch", &LayoutGroup::_stretch)
        .Field("fitContent", &LayoutGroup::_fitContent);
}

void LayoutGroup::Rebuild(Transform& root)
{
    std::vector<LayoutGroup*> groups = root.Owner().FindAllInTree<LayoutGroup>();
    std::erase_if(groups, [](const LayoutGroup* group) { return !group->IsEnabled(); });
    LayoutSystem::LayOut(groups);
}

void LayoutGroup::OnLoad()
{
    RequireRect(*this);
}

void LayoutGroup::OnEnable()
{
    World::Get<LayoutSystem>().Add(*this);
}

void LayoutGroup::OnDisable()
{
    World::Get<LayoutSystem>().Remove(*this);
}

LayoutGroup::Line LayoutGroup::Measure() const
{
    Line line;
    for (Transform* child : GetTransform().Children()) {
        // The first member adds no spacing: three of length 10 with a spacing of 2 measure 34.
        if (const UITransform* member = AsMember(child))
            line.Length += member->Size()[_along] + (line.Count++ > 0 ? _spacing : 0);
    }
    return line;
}

void LayoutGroup::FitContent()
{
    if (!_fitContent)
        return;

    auto& rectangle = Owner().Get<UITransform>();
    Vec2 size = rectangle.Size();
    // Padding is left, bottom, right, top, so an axis finds its far side two places on.
    size[_along] = _padding[_along] + Measure().Length + _padding[_along + 2];
    Resize(rectangle, size);
}

void LayoutGroup::Arrange()
{
    const Rect outer = Owner().Get<UITransform>().LocalRect();
    const Rect inner{outer.Min + Vec2(_padding.x, _padding.y), outer.Max - Vec2(_padding.z, _padding.w)};
    const float room = inner.Size()[_along];
    const Line line = Measure();

    const float slack = _expand ? 0 : room - line.Length;
    // A line of 60 in a room of 100 starts 20 in. One that is too long gets a negative lead and
    // sticks out equally at both ends.
    const float lead = _align == LayoutAlign::Start ? 0 : slack / 2;
    Vec2 cursor = inner.Center() + _direction * (lead - room / 2);

    for (Transform* child : GetTransform().Children()) {
        UITransform* member = AsMember(child);
        if (!member)
            continue;

        Vec2 size = member->Size();
        // Two children in a room of 100 with a spacing of 10 get 110 / 2 - 10 = 45 each, and 45 +
        // 10 + 45 fills the room.
        if (_expand)
            size[_along] = (room + _spacing) / static_cast<float>(line.Count) - _spacing;
        if (_stretch)
            size[1 - _along] = inner.Size()[1 - _along];

        // Resized first, because MoveCenter reads the rectangle's centre, which a new size can
        // shift.
        Resize(*member, size);
        MoveCenter(*member, cursor + _direction * (size[_along] / 2));
        cursor += _direction * (size[_along] + _spacing);
    }
}

} // namespace Engine
