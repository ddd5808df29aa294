/*
 * Builds a hierarchy of scene objects from one merged node and connects the references between
 * them. LoadHeld runs Load, which first creates the objects and components recursively, then reads
 * the components' fields, then notifies the components, and last handles their `run` lists. While
 * fields are read, a Scope kept in the World tells the static Resolve which loader and which
 * object a written path starts from. The lists of loaded objects and components keep pointers into
 * the node's data, so the file node must outlive the loader.
 */
#include "Engine/Data/ObjectLoader.h"

#include "Engine/Data/NodeData.h"
#include "Engine/Data/Type.h"
#include "Engine/Scene/SceneGraph.h"
#include "Engine/Scene/World.h"

#include <fmt/core.h>

namespace Engine::Detail {

namespace {

// The head of a chain of live Scopes, linked through _outer. Null when there is none.
struct InnermostScope {
    const ObjectLoader::Scope* Value = nullptr;
};

void ReadRect(const Node& rect, UITransform& transform)
{
    if (!rect.IsMap()) {
        // Looks at the raw text, since Text() would fail with a message that does not mention
        // 'fill'.
        if (rect.Data().Text != "fill")
            rect.FailExpecting("'fill' or a map");
        transform.SetAnchorMin(Vec2(0));
        transform.SetAnchorMax(Vec2(1));
        return;
    }

    for (const auto& [name, value] : rect.Entries()) {
        const std::string_view key = name;
        // Plain `anchor` passes both inner tests and sets both corners. Entries apply in the order
        // written, so an `anchorMax` after `anchor` overrides that corner.
        if (key == "anchor" || key == "anchorMin" || key == "anchorMax") {
            if (key != "anchorMax")
                transform.SetAnchorMin(ReadValue<Vec2>(value));
            if (key != "anchorMin")
                transform.SetAnchorMax(ReadValue<Vec2>(value));
        } else if (key == "pivot") {
            transform.SetPivot(ReadValue<Vec2>(value));
        } else if (key == "position") {
            transform.SetAnchoredPosition(ReadValue<Vec2>(value));
        } else if (key == "size") {
            transform.SetExtraSize(ReadValue<Vec2>(value));
        } else {
            value.Fail(fmt::format("expected anchor, anchorMin, anchorMax, pivot, position or size, found '{}'", key));
        }
    }
}

/// Everything about an object but its name, components and children.
void ReadSettings(const Node& node, SceneObject& object, bool hasRect)
{
    Transform& transform = object.GetTransform();
    for (const auto& [name, value] : node.Entries()) {
        const std::string_view key = name;
        // A removed setting keeps the default of the new object. Components and children are added
        // by AddObject.
        if (IsRemoval(value) || key == "components" || key == "children")
            continue;
        // The order of the tests matters: `position` beside a rect must be refused before the
        // plain case accepts it. The cast to UITransform holds because AddObject calls CreateUI
        // under the same condition that lets `rect` get this far. A `name` is accepted only if it
        // was written in a file whose top this map is.
        if (key == "active")
            object.SetActive(value.Boolean());
        else if (key == "layer")
            object.SetLayer(ReadLayer(value));
        else if (key == "position" && hasRect)
            value.Fail("expected the position inside 'rect', since the object has one");
        else if (key == "position")
            transform.SetLocalPosition(ReadValue<Vec3>(value));
        else if (key == "rotation")
            transform.SetLocalEuler(ReadValue<Vec3>(value));
        else if (key == "scale")
            transform.SetLocalScale(ReadValue<Vec3>(value));
        else if (key == "rect")
            ReadRect(value, static_cast<UITransform&>(transform));
        else if (key != "name" || !node.Data().IsTopOf(value.Data().File))
            value.Fail(fmt::format("expected extends, active, layer, position, rotation, scale, rect, components, "
                                   "children or, at the top of a file, name; found '{}'",
                                   key));
    }
}

/// Visits an object's components or children, but for those that were inherited and removed.
template <class Visitor>
void ForEachEntry(const Node& object, std::string_view key, Visitor visit)
{
    const Node* map = object.Find(key);
    if (!map || map->IsNull())
        return;
    for (const Node::Entry& entry : map->Entries()) {
        if (IsRemoval(entry.Value))
            continue;
        // A null that is not a removal took nothing away, so it is reported rather than read as an
        // entry without settings.
        if (entry.Value.IsNull())
            entry.Value.Fail(fmt::format("expected a map or {{}}, since no '{}' is inherited to remove", entry.Key));
        visit(entry);
    }
}

void CallRunMethods(Component& component, const Node& fields, bool onlyCheck)
{
    const Node* names = fields.Find("run");
    if (!names || names->IsNull())
        return;
    for (const Node& name : names->Items()) {
        // The lookup happens even when only checking, so that a wrong name is reported although
        // nothing is called. Otherwise each method runs before the next name is looked up.
        const BoundMethod method = DescribedOf(component).GetMethod(name.Text(), name);
        if (method.TakesArgument())
            name.FailExpecting("a method without arguments");
        if (!onlyCheck)
            Blame(name, method);
    }
}

Object* FindByKind(SceneObject& object, const Kind& kind)
{
    // The object itself comes first, then its components in order; the first that is of the class
    // or derived from it wins.
    if (kind.Includes(object))
        return &object;
    for (const auto& component : object.Components()) {
        if (kind.Includes(*component))
            return component.get();
    }
    return nullptr;
}

} // namespace

// The exchange puts this scope at the head and remembers the previous one. Scopes must therefore
// end in the reverse order of their creation, as local variables do.
ObjectLoader::Scope::Scope(const ObjectLoader* loader, int object)
    : _loader(loader), _object(object), _outer(std::exchange(World::Get<InnermostScope>().Value, this))
{
}

ObjectLoader::Scope::~Scope()
{
    World::Get<InnermostScope>().Value = _outer;
}

SceneObject& ObjectLoader::LoadHeld(const Node& file, const Options& options)
{
    ObjectLoader loader;
    try {
        loader.Load(file, options);
    } catch (...) {
        // The root is the first object recorded. The list is still empty if the failure came
        // before that, for instance from a faulty name.
        if (!loader._objects.empty())
            World::Get<SceneGraph>().DestroyNow(*loader._objects.front().Value);
        throw;
    }
    return *loader._objects.front().Value;
}

std::string ObjectLoader::RootName(const Node& file)
{
    const Node* name = file.Find("name");
    const SourceFile& path = file.Data().File;
    // A name inherited from an extended file does not count. Without a name of its own,
    // "Levels/Common" gives "Common".
    return name && name->Data().File == path ? name->Text() : std::string(LastPart(*path));
}

Object& ObjectLoader::Resolve(const Node& where, std::string_view reference, const Kind& kind)
{
    const Scope* scope = World::Get<InnermostScope>().Value;
    // A Scope without a loader hides the outer ones, so paths fail inside it even during a load.
    if (!scope || !scope->_loader)
        where.Fail("expected no path to an object here: only a component's fields may hold one");

    // "Door/Handle:Light#2" splits into the path "Door/Handle" and the key "Light#2". Without a
    // colon the whole text is the path, and the class that the field asks for decides.
    const std::size_t colon = reference.find(':');
    const bool namesType = colon != std::string_view::npos;
    const std::string_view type = namesType ? reference.substr(colon + 1) : kind.Name;
    SceneObject& object = scope->_loader->FindObject(where, reference.substr(0, colon), scope->_object);
    Object* found = namesType ? scope->_loader->FindByKey(object, type) : FindByKind(object, kind);
    if (!found)
        where.Fail(fmt::format("expected a {} on '{}', which has none", type, object.Name()));
    // A component named by its key may be of another class than the field can hold.
    if (!kind.Includes(*found))
        where.FailExpecting(fmt::format("a {}", kind.Name));
    return *found;
}

void ObjectLoader::Load(const Node& file, const Options& options)
{
    AddObject(file, RootName(file), options.Parent, NO_PARENT);
    // Comes after AddObject, which has applied the position and rotation from the file, so that
    // these values win.
    if (options.WorldPosition) {
        Transform& root = _objects.front().Value->GetTransform();
        root.SetPosition(*options.WorldPosition);
        root.SetEuler(Vec3(0));
    }

    // The scope lasts for one component's fields, so relative paths start at its owner. `run` is
    // not a field; its list is handled in the last pass.
    for (const LoadedComponent& component : _components) {
        const Scope scope(this, component.Owner);
        DescribedOf(*component.Value).ReadFields(component.Source->Value, "run");
    }
    // Separate passes let each component be notified when all fields are read, and let run methods
    // start only when all components have been notified.
    for (const LoadedComponent& component : _components)
        Blame(component.Source->Value, [&] { SceneGraph::NotifyLoaded(*component.Value); });
    for (const LoadedComponent& component : _components)
        CallRunMethods(*component.Value, component.Source->Value, !options.CallsRunMethods);
}

void ObjectLoader::AddObject(const Node& node, std::string name, Transform* parent, int parentIndex)
{
    const Node* rect = node.Find("rect");
    const bool hasRect = rect && !IsRemoval(*rect);
    SceneObject& object =
        hasRect ? SceneObject::CreateUI(std::move(name), parent) : SceneObject::Create(std::move(name), parent);
    // Only the root is held, and before anything is added below it.
    if (parentIndex == NO_PARENT)
        World::Get<SceneGraph>().Hold(object);

    // Recording the object before its children puts parents first: root 0, its child 1, a
    // grandchild 2, the next child 3. Parents are kept as indices, which stay valid when the list
    // grows.
    const int index = static_cast<int>(_objects.size());
    _objects.push_back({&object, &node, parentIndex});
    ReadSettings(node, object, hasRect);
    ForEachEntry(node, "components", [&](const Node::Entry& entry) { AddComponent(entry, index); });
    ForEachEntry(node, "children",
                 [&](const Node::Entry& entry) { AddObject(entry.Value, entry.Key, &object.GetTransform(), index); });
}

void ObjectLoader::AddComponent(const Node::Entry& entry, int owner)
{
    // The label after '#' only tells entries apart: "Light#2" makes a "Light".
    const std::string_view name = std::string_view(entry.Key).substr(0, entry.Key.find('#'));
    const RegisteredClass* type = FindClass(name, entry.Value);
    if (!type || !type->MakeComponent)
        entry.Value.Fail(fmt::format("expected a type of component, found '{}'", name));
    Component& component = World::Get<SceneGraph>().Attach(*_objects[owner].Value, type->MakeComponent());
    _components.push_back({&component, &entry, owner});
}

const SceneObject& ObjectLoader::TopOfFile(const Node& where, int from) const
{
    // Climbs from the object to the nearest one that is the top of the file in which the reference
    // was written. A '/' path in a nested file thus starts at that file's own top, not at the root
    // of the whole load.
    for (int index = from; index != NO_PARENT; index = _objects[index].Parent) {
        if (_objects[index].Source->Data().IsTopOf(where.Data().File))
            return *_objects[index].Value;
    }
    where.FailExpecting("a relative path, since this file describes no object");
}

SceneObject& ObjectLoader::FindObject(const Node& where, std::string_view path, int from) const
{
    // "/Door/Handle" looks for "Door/Handle" from the top of the file, "Door/Handle" from the
    // component's owner.
    const bool isAbsolute = path.starts_with('/');
    const SceneObject& start = isAbsolute ? TopOfFile(where, from) : *_objects[from].Value;
    SceneObject* found = start.FindChild(path.substr(isAbsolute ? 1 : 0));
    if (!found)
        where.Fail(fmt::format("expected the path of an object, but '{}' leads nowhere from '{}'", path, start.Name()));
    return *found;
}

/// The component that is listed under exactly this key, or else the first of that class.
Object* ObjectLoader::FindByKey(SceneObject& object, std::string_view key) const
{
    // The key is compared with its label, so "Light" does not match an entry "Light#2" here and
    // falls through to the search by class. The list holds only what this loader attached; other
    // components can be found only by that search.
    for (const LoadedComponent& component : _components) {
        if (_objects[component.Owner].Value == &object && component.Source->Key == key)
            return component.Value;
    }
    return FindByTypeName(object, key);
}

} // namespace Engine::Detail
