#pragma once

#include "Engine/Rendering/Model.h"
#include "Engine/Rendering/Picture.h"
#include "Engine/Rendering/Texture.h"
#include "Engine/Scene/Preparation.h"

#include <optional>
#include <string>
#include <vector>

namespace Engine {

/// Pictures and models that the renderer places in its atlas and uploads at its next draw, ahead of the frame that
/// first shows them, and the shader variants that it draws once, so that their first real draw finds them ready. The
/// World owns it. Scene loads fill it with the whole content's, a frame's worth at a time; a world that is never drawn
/// only collects them.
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

    /// One of the scene's shader variants: the solid meshes', with or without pictures, or the blended quads'.
    struct WarmUp {
        enum class Pass { Meshes, PicturedMeshes, Quads };
        Pass Of = Pass::Meshes;
        std::vector<std::string> Keywords; ///< The scene's keywords it is built with.
    };

    void Add(WarmUp warmUp) { _warmUps.push_back(std::move(warmUp)); }

    /// Each empties its list.
    std::vector<PictureToPlace> TakePictures() { return std::exchange(_pictures, {}); }
    std::vector<AssetRef<Model>> TakeModels() { return std::exchange(_models, {}); }
    std::vector<WarmUp> TakeWarmUps() { return std::exchange(_warmUps, {}); }

    /// Whether a renderer has taken from it: only then is a picture worth decoding ahead.
    bool IsDrawn() const { return _isDrawn; }
    void SetDrawn() { _isDrawn = true; }

private:
    std::vector<PictureToPlace> _pictures;
    std::vector<AssetRef<Model>> _models;
    std::vector<WarmUp> _warmUps;
    bool _isDrawn = false;
};

/// Pieces that warm up the variants of the scene's meshes and quads under each of these sets of keywords, in order. A
/// scene sets its keywords only once it runs, so the game names those that its scenes open with.
std::vector<Preparation::Piece> PlanWarmUps(const std::vector<std::vector<std::string>>& keywordSets);

} // namespace Engine
