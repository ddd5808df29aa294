#pragma once

#include "Engine/Data/Asset.h"
#include "Engine/Data/Node.h"
#include "Engine/Data/Registry.h"

#include <map>
#include <set>
#include <string>
#include <utility>

namespace Engine::Detail {

/// Makes a world's assets and keeps them: one for each path, and one for each place where one is written out.
/// The World owns it.
class AssetLibrary {
public:
    /// The asset at a path, or null. The kind says what file may stand in for a data file; the caller checks the class.
    AssetRef<Asset> Find(std::string_view path, const Kind& kind);

    bool Has(std::string_view path) const { return _byPath.contains(path); }

    /// A field's value: a path, or the asset in place.
    AssetRef<Asset> Read(const Node& node, const Kind& kind);

private:
    struct InPlace {
        Node Source; ///< Keeps the key's address from being used again.
        AssetRef<Asset> Value;
    };

    static AssetRef<Asset> Make(const RegisteredClass& type, std::string_view path, const Node& fields);

    AssetRef<Asset> LoadDataFile(std::string_view path);
    AssetRef<Asset> ReadInPlace(const Node& node, const Kind& kind);

    /// A file without a data file, such as a picture, may be loaded as more than one class.
    std::multimap<std::string, AssetRef<Asset>, std::less<>> _byPath;
    std::map<std::pair<const NodeData*, const Kind*>, InPlace> _inPlace;
    std::set<const NodeData*> _beingRead; ///< The fields that are naming the assets now being loaded.
};

} // namespace Engine::Detail
