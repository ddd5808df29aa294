/*
 * Makes scene objects from data files. A template holds only a path, and FileOf fetches the data
 * from the current Content at each use. ObjectLoader builds the tree, which Spawn then releases
 * into the scene, while Prototype keeps its copy held.
 */
#include "Engine/Data/Template.h"

#include "Engine/Data/Content.h"
#include "Engine/Data/ObjectLoader.h"
#include "Engine/Scene/SceneGraph.h"
#include "Engine/Scene/World.h"

#include <fmt/core.h>

#include <map>

namespace Engine {

using Detail::ObjectLoader;

namespace {

struct Prototypes {
    std::map<std::string, Ref<SceneObject>> ByPath;
};

Node FileOf(const std::string& path)
{
    // A default-made template has an empty path. Using one is a mistake in the calling code, hence
    // no DataError.
    if (path.empty())
        throw std::logic_error("A missing template was used");
    return Content::Current().Data(path);
}

SceneObject& Spawn(const std::string& path, const ObjectLoader::Options& options)
{
    SceneObject* root = &ObjectLoader::LoadHeld(FileOf(path), options);
    World::Get<Detail::SceneGraph>().Release({&root, 1});
    return *root;
}

} // namespace

ObjectTemplate::ObjectTemplate(std::string_view path) : _path(path)
{
    if (!Content::Current().HasData(path))
        throw DataError(fmt::format("expected the path of a template, found '{}'", path));
}

std::string ObjectTemplate::Name() const
{
    return ObjectLoader::RootName(FileOf(_path));
}

SceneObject& ObjectTemplate::Instantiate(Transform* parent) const
{
    return Spawn(_path, {.Parent = parent});
}

SceneObject& ObjectTemplate::InstantiateAt(Vec3 position, Transform* parent) const
{
    return Spawn(_path, {.Parent = parent, .WorldPosition = position});
}

const SceneObject& ObjectTemplate::Prototype() const
{
    // Templates with the same path share one prototype. If loading throws, the entry stays empty
    // and the next call tries again.
    Ref<SceneObject>& prototype = World::Get<Prototypes>().ByPath[_path];
    if (!prototype)
        prototype = ObjectLoader::LoadHeld(FileOf(_path), {.CallsRunMethods = false});
    return *prototype;
}

} // namespace Engine
