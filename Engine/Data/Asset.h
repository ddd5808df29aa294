#pragma once

#include "Engine/Core/Object.h"
#include "Engine/Data/Kind.h"

#include <concepts>
#include <memory>
#include <string>
#include <string_view>

namespace Engine {

class Node;

template <class T>
class Type;

namespace Detail {
class AssetLibrary;
}

/// Shares an asset. In data: a resource path, or the asset's fields written in place.
template <class T>
using AssetRef = std::shared_ptr<T>;

/// Data that many objects share: settings, a material, a sound. A world loads each path once and keeps it.
///
/// An asset with a `static constexpr std::string_view FILE_EXTENSION` stands for that kind of file (a picture, a
/// font); a data file of the same path is then optional, and sets its fields.
class Asset : public Object {
public:
    /// Empty for an asset that was written in place or made in code.
    const std::string& Path() const { return _resourcePath; }

    /// The last part of the path.
    std::string_view Name() const;

protected:
    /// All fields are set. May check them, and throw std::invalid_argument, which is reported with file and line.
    virtual void OnLoad() {}

private:
    friend class Detail::AssetLibrary;

    std::string _resourcePath;
};

namespace Assets {

/// Null when nothing has this path. Throws DataError for a faulty file or one of another type.
AssetRef<Asset> Load(std::string_view path, const Detail::Kind& kind);

template <std::derived_from<Asset> T>
AssetRef<T> Load(std::string_view path)
{
    return std::static_pointer_cast<T>(Load(path, Detail::KIND<T>));
}

/// Whether the world has an asset of this path already, of whatever class.
bool IsLoaded(std::string_view path);

/// Loads a data file as whatever its `type` says. Throws DataError.
AssetRef<Asset> LoadAny(std::string_view path);

} // namespace Assets
} // namespace Engine
