#pragma once

#include "Engine/Rendering/Model.h"
#include "Engine/Rendering/PictureCell.h"
#include "Engine/Rendering/Texture.h"
#include "Engine/Scene/Preparation.h"

#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace Engine {

/// What the renderer takes at its next draw, ahead of the frame that first shows it: the pictures that its atlas is to
/// lay out at its first draw, pictures to place in it and models to upload, and the shader variants to draw once, so
/// that their first real draw finds them ready. Once the renderer has laid its atlas out, it places pictures as they
/// come instead. The World owns it. Scene loads fill it with the whole content's; a world that is never drawn only
/// collects them.
class GpuBacklog {
public:
    struct PictureToPlace {
        AssetRef<Texture> Texture;
        std::unique_ptr<PictureCell> Cell; ///< When it was made ahead, on a worker.
    };

    struct ModelToUpload {
        AssetRef<Model> Shape;
        Mesh Triangles;
    };

    /// One of the scene's shader variants: the solid meshes', with or without pictures, or the blended quads', with or
    /// without writing the stencil.
    struct WarmUp {
        enum class Pass { Meshes, PicturedMeshes, Quads, StencilQuads };
        Pass Of = Pass::Meshes;
        std::vector<std::string> Keywords; ///< The scene's keywords it is built with.
    };

    /// The content's pictures that the world may show, listed when this is first asked, at the first draw or load: all
    /// but those left out, and those that only the scene shown now names, such as the boot's background.
    const std::vector<PictureToLayOut>& PicturesToShow();

    /// Places a picture in the renderer's atlas.
    using Placer = std::function<void(PictureToPlace)>;

    /// Placed at once where a renderer has set its placer, so that the cell is uploaded, and freed, in the frame that
    /// hands it over, before the load's workers make more.
    void Add(AssetRef<Texture> picture, std::unique_ptr<PictureCell> cell = {});
    void Add(AssetRef<Model> model) { _models.push_back({model, model->TakeMesh()}); }
    void Add(WarmUp warmUp) { _warmUps.push_back(std::move(warmUp)); }

    /// Each empties its list.
    /// The pictures to show, and those shown only now, once.
    std::optional<std::vector<PictureToLayOut>> TakeLayout();
    std::vector<PictureToPlace> TakePictures() { return std::exchange(_pictures, {}); }
    std::vector<ModelToUpload> TakeModels() { return std::exchange(_models, {}); }
    std::vector<WarmUp> TakeWarmUps() { return std::exchange(_warmUps, {}); }

    /// A picture that the world never draws, such as the window's icon: it is neither laid out nor prepared.
    void LeaveOut(std::string path) { _leftOut.insert(std::move(path)); }
    bool IsLeftOut(std::string_view path) const { return _leftOut.contains(path); }

    /// Whether a renderer has taken from it: only then is a picture worth decoding ahead.
    bool IsDrawn() const { return _isDrawn; }
    void SetDrawn() { _isDrawn = true; }

    /// Set by the renderer once its atlas is laid out; its end lets go of it.
    void PlaceWith(std::weak_ptr<const Placer> placer) { _placer = std::move(placer); }

private:
    std::optional<std::vector<PictureToLayOut>> _picturesToShow;
    std::vector<PictureToLayOut> _shownOnlyNow;
    bool _isLaidOut = false;
    std::vector<PictureToPlace> _pictures;
    std::weak_ptr<const Placer> _placer;
    std::vector<ModelToUpload> _models;
    std::vector<WarmUp> _warmUps;
    std::set<std::string, std::less<>> _leftOut;
    bool _isDrawn = false;
};

/// Pieces that warm up the variants of the scene's meshes and quads under each of these sets of keywords, in order. A
/// scene sets its keywords only once it runs, so the game names those that its scenes open with.
std::vector<Preparation::Piece> PlanWarmUps(const std::vector<std::vector<std::string>>& keywordSets);

} // namespace Engine
