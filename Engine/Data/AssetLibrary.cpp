/*
 * Makes assets from data and shares them, so that later reads of the same path or the same map in
 * place get the same object. Read takes a field's value and goes to Find for a path or to
 * ReadInPlace for a map. Both end in Make, and filling the fields there can lead back to Read for
 * nested assets.
 */
#include "Engine/Data/AssetLibrary.h"

#include "Engine/Data/Content.h"
#include "Engine/Data/NodeData.h"
#include "Engine/Data/ObjectLoader.h"

#include <fmt/core.h>

namespace Engine::Detail {

namespace {

/// The class that the map's `type` names, or else the fallback.
const RegisteredClass& ClassOfAsset(const Node& fields, const RegisteredClass* fallback)
{
    const Node* name = fields.Find("type");
    const RegisteredClass* type = name ? FindClass(name->Text(), *name) : fallback;
    if (type && type->MakeAsset)
        return *type;
    if (name)
        name->FailExpecting("a type of asset");
    fields.Fail("expected the asset's 'type'");
}

} // namespace

AssetRef<Asset> AssetLibrary::Find(std::string_view path, const Kind& kind)
{
    const auto [first, last] = _byPath.equal_range(path);
    for (auto loaded = first; loaded != last; ++loaded) {
        if (kind.Includes(*loaded->second))
            return loaded->second;
    }

    const Content& content = Content::Current();
    // The data file's `type` decides the class, whatever kind was asked for, so an asset already
    // loaded from it is returned even when the kind does not include it.
    if (content.HasData(path))
        return first != last ? first->second : _byPath.emplace(path, LoadDataFile(path))->second;

    const RegisteredClass* type = FindClass(*kind.Id);
    if (!type || !type->MakeAsset || type->FileExtension.empty() || !content.FindFile(path, type->FileExtension))
        return nullptr;
    // With no data file there are no fields to set, so an empty map stands in for one.
    return _byPath.emplace(path, Make(*type, path, Node({.Is = NodeData::Shape::Map})))->second;
}

AssetRef<Asset> AssetLibrary::Read(const Node& node, const Kind& kind)
{
    if (node.IsList())
        node.FailExpecting(fmt::format("the path or the fields of a {}", kind.Name));
    // Marks the field, not the path: if A's field names B and B's names A, A's field is read a
    // second time and fails here.
    if (!_beingRead.insert(&node.Data()).second)
        node.Fail("expected no cycle, but this asset leads back to itself");

    AssetRef<Asset> asset;
    try {
        asset = node.IsMap() ? ReadInPlace(node, kind) : Find(node.Text(), kind);
    } catch (...) {
        // A mark left behind would make the next read of this field report a cycle that is not
        // there.
        _beingRead.erase(&node.Data());
        throw;
    }
    _beingRead.erase(&node.Data());

    if (!asset)
        node.FailExpecting(fmt::format("the path of a {}", kind.Name));
    if (!kind.Includes(*asset))
        node.Fail(fmt::format("expected a {}, found a {}", kind.Name, DescribedOf(*asset).Info->Name()));
    return asset;
}

AssetRef<Asset> AssetLibrary::Make(const RegisteredClass& type, std::string_view path, const Node& fields)
{
    const ObjectLoader::Scope outsideAnyObject;
    const AssetRef<Asset> asset = type.MakeAsset();
    asset->_resourcePath = path;
    DescribedOf(*asset).ReadFields(fields, "type");
    // Runs after the fields are read, since OnLoad may check them.
    Blame(fields, [&] { asset->OnLoad(); });
    return asset;
}

AssetRef<Asset> AssetLibrary::LoadDataFile(std::string_view path)
{
    Content& content = Content::Current();
    const Node file = content.Data(path);
    const RegisteredClass& type = ClassOfAsset(file, nullptr);
    if (!type.FileExtension.empty() && !content.FindFile(path, type.FileExtension))
        file.Fail(fmt::format("expected the file {}{} beside this one", path, type.FileExtension));
    return Make(type, path, file);
}

AssetRef<Asset> AssetLibrary::ReadInPlace(const Node& node, const Kind& kind)
{
    // The kind is part of the key because a map without a `type` takes its class from the field
    // that reads it.
    const std::pair key(&node.Data(), &kind);
    if (const auto found = _inPlace.find(key); found != _inPlace.end())
        return found->second.Value;

    const AssetRef<Asset> asset = Make(ClassOfAsset(node, FindClass(*kind.Id)), "", node);
    _inPlace.emplace(key, InPlace{node, asset});
    return asset;
}

} // namespace Engine::Detail
