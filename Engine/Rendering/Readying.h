#pragma once

#include "Engine/Rendering/Model.h"
#include "Engine/Rendering/Picture.h"
#include "Engine/Rendering/Texture.h"

#include <optional>
#include <vector>

namespace Engine {

/// Pictures and models that the renderer places in its atlas and uploads at its next draw, ahead of the frame that
/// first shows them. The World owns it. Scene loads fill it with the whole content's, a frame's worth at a time; a
/// world that is never drawn only collects them.
class Readying {
public:
    struct PictureToPlace {
        AssetRef<Texture> Texture;
        std::optional<Picture> Decoded; ///< When it was decoded in an earlier frame, to spread the work.
    };

    void Add(AssetRef<Texture> picture, std::optional<Picture> decoded = {})
    {
        _pictures.push_back({std::move(picture), std::move(decoded)});
    }
    void Add(AssetRef<Model> model) { _models.push_back(std::move(model)); }

    /// Each empties its list.
    std::vector<PictureToPlace> TakePictures() { return std::exchange(_pictures, {}); }
    std::vector<AssetRef<Model>> TakeModels() { return std::exchange(_models, {}); }

    /// Whether a renderer has taken from it: only then is a picture worth decoding ahead.
    bool IsDrawn() const { return _isDrawn; }
    void SetDrawn() { _isDrawn = true; }

private:
    std::vector<PictureToPlace> _pictures;
    std::vector<AssetRef<Model>> _models;
    bool _isDrawn = false;
};

} // namespace Engine
