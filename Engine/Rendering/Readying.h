#pragma once

#include "Engine/Rendering/Model.h"
#include "Engine/Rendering/Texture.h"

#include <vector>

namespace Engine {

/// Pictures and models that the renderer places in its atlas and uploads at its next draw, ahead of the frame that
/// first shows them. The World owns it. Scene loads fill it with the whole content's, a frame's worth at a time; a
/// world that is never drawn only collects them.
class Readying {
public:
    void Add(AssetRef<Texture> picture) { _pictures.push_back(std::move(picture)); }
    void Add(AssetRef<Model> model) { _models.push_back(std::move(model)); }

    /// Each empties its list.
    std::vector<AssetRef<Texture>> TakePictures() { return std::exchange(_pictures, {}); }
    std::vector<AssetRef<Model>> TakeModels() { return std::exchange(_models, {}); }

private:
    std::vector<AssetRef<Texture>> _pictures;
    std::vector<AssetRef<Model>> _models;
};

} // namespace Engine
