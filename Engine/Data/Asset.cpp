/*
 * Passes lookups to the current world's asset library and checks the class of what comes back.
 */
#include "Engine/Data/Asset.h"

#include "Engine/Data/AssetLibrary.h"
#include "Engine/Data/Content.h"
#include "Engine/Data/NodeData.h"
#include "Engine/Scene/World.h"

#include <fmt/core.h>

namespace Engine {

std::string_view Asset::Name() const
{
    return Detail::LastPart(_resourcePath);
}

AssetRef<Asset> Assets::Load(std::string_view path, const Detail::Kind& kind)
{
    AssetRef<Asset> asset = World::Get<Detail::AssetLibrary>().Find(path, kind);
    // Load<T> casts without a check, so a wrong class must stop here. It comes from a data file,
    // which needs a `type` to load.
    if (asset && !kind.Includes(*asset))
        Content::Current().Data(path).Find("type")->FailExpecting(kind.Name);
    return asset;
}

bool Assets::IsLoaded(std::string_view path)
{
    return World::Get<Detail::AssetLibrary>().Has(path);
}

AssetRef<Asset> Assets::LoadAny(std::string_view path)
{
    // Without a data file nothing names the class.
    if (!Content::Current().HasData(path))
        throw DataError(fmt::format("expected the path of an asset, found '{}'", path));
    return Load<Asset>(path);
}

} // namespace Engine
