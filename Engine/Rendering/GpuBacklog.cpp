#include "Engine/Rendering/GpuBacklog.h"

#include "Engine/Core/WorkTally.h"
#include "Engine/Data/Content.h"
#include "Engine/Data/NodeData.h"
#include "Engine/Scene/Preparation.h"
#include "Engine/Scene/World.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <utility>

namespace Engine {
namespace {

// About what preparing takes, on a desktop core: building and uploading a model; decoding a picture and making its
// cell, on a worker; and uploading the cell.
constexpr double MODEL_MICROSECONDS_A_BYTE = 0.7;
constexpr double DECODING_MICROSECONDS_A_PIXEL = 0.008;
constexpr double UPLOADING_MICROSECONDS_A_PIXEL = 0.002;
// A software driver builds its code for a shader variant and a set of states at the first draw with them: up to
// several milliseconds each, so that two share a frame.
constexpr double WARMING_MICROSECONDS = Preparation::MICROSECONDS_A_FRAME / 2;

/// Every model in the folder Models, built and uploaded.
std::vector<Preparation::Piece> PlanModels()
{
    const Content& content = Content::Current();
    std::vector<Preparation::Piece> pieces;
    for (std::string& path : content.List("Models", Detail::DATA_EXTENSION)) {
        const auto bytes = static_cast<double>(content.FileSize(path, Detail::DATA_EXTENSION));
        pieces.push_back(
            {.Finish = [path = std::move(path)] { World::Get<GpuBacklog>().Add(Assets::Load<Model>(path)); },
             .Cost = bytes * MODEL_MICROSECONDS_A_BYTE});
    }
    return pieces;
}

/// Every picture that the world may show, decoded and made into its cell on a worker when it will be drawn, and
/// placed in the atlas at the renderer's next draw. The largest come first, so that the workers, which take the pieces
/// in order, are not still decoding one of them when the rest have been handed over.
std::vector<Preparation::Piece> PlanPictures()
{
    const Content& content = Content::Current();
    GpuBacklog& backlog = World::Get<GpuBacklog>();
    const bool decodes = backlog.IsDrawn();
    std::vector<PictureToLayOut> pictures = backlog.PicturesToShow();
    std::ranges::sort(pictures, std::greater{}, [](const PictureToLayOut& picture) {
        return std::pair(static_cast<long>(picture.Size.x) * picture.Size.y, picture.Path);
    });
    std::vector<Preparation::Piece> pieces;
    for (const PictureToLayOut& shown : pictures) {
        const std::string& path = shown.Path;
        const Vec2Int size = shown.Size;
        // Those that the boot shows, and the game later, are in place already.
        if (Assets::IsLoaded(path))
            continue;
        AssetRef<Sprite> picture;
        try {
            picture = Assets::Load<Sprite>(path);
        } catch (const std::exception&) {
            continue; // A faulty picture is reported where it is drawn.
        }
        const double pixels = static_cast<double>(size.x) * size.y;
        const auto cell = std::make_shared<std::unique_ptr<PictureCell>>();
        const auto work = [cell, file = content.FindFile(path, Texture::FILE_EXTENSION).value_or("")] {
            WorkTally::Add(WorkTally::Kind::Decoding);
            *cell = std::make_unique<PictureCell>(PictureCell::LoadPng(file));
            return PictureCell::BytesFor((*cell)->PictureSize);
        };
        pieces.push_back({
            .Work = decodes ? std::function<std::size_t()>(work) : nullptr,
            .Finish = [picture, cell] { World::Get<GpuBacklog>().Add(picture, std::move(*cell)); },
            .Cost = pixels * UPLOADING_MICROSECONDS_A_PIXEL,
            .WorkCost = pixels * DECODING_MICROSECONDS_A_PIXEL,
            .Bytes = decodes ? PictureCell::BytesFor(size) : 0,
            .WorkingBytes = decodes ? PictureCell::DecodedBytesFor(size) : 0,
        });
    }
    return pieces;
}

const Preparation::Share PICTURES(Preparation::Stage::Pictures, PlanPictures);
const Preparation::Share MODELS(Preparation::Stage::Models, PlanModels);

} // namespace

const std::vector<PictureToLayOut>& GpuBacklog::PicturesToShow()
{
    if (_picturesToShow)
        return *_picturesToShow;
    const Content& content = Content::Current();
    // Before the first load, only the files of the scene that is shown have been parsed, such as the boot's: what the
    // others name, the world may show later.
    std::string namedLater;
    for (const std::string& path : content.List("", Detail::DATA_EXTENSION)) {
        if (!content.IsParsed(path))
            namedLater += content.ReadText(path);
    }
    _picturesToShow.emplace();
    for (std::string& path : content.List("", Texture::FILE_EXTENSION)) {
        if (IsLeftOut(path))
            continue;
        try {
            const Vec2Int size = Picture::SizeOfPng(content.FindFile(path, Texture::FILE_EXTENSION).value());
            const bool isShownNow = Assets::IsLoaded(path);
            const bool isShownOnlyNow = isShownNow && namedLater.find(path) == std::string::npos;
            (isShownOnlyNow ? _shownOnlyNow : *_picturesToShow)
                .push_back({std::move(path), size, !isShownOnlyNow, isShownNow});
        } catch (const std::exception&) {
            // A faulty picture is reported where it is drawn.
        }
    }
    return *_picturesToShow;
}

void GpuBacklog::Add(AssetRef<Texture> picture, std::unique_ptr<PictureCell> cell)
{
    PictureToPlace toPlace{std::move(picture), std::move(cell)};
    if (const std::shared_ptr<const Placer> place = _placer.lock())
        (*place)(std::move(toPlace));
    else
        _pictures.push_back(std::move(toPlace));
}

std::optional<std::vector<PictureToLayOut>> GpuBacklog::TakeLayout()
{
    if (std::exchange(_isLaidOut, true))
        return std::nullopt;
    std::vector<PictureToLayOut> layout = PicturesToShow();
    std::ranges::move(_shownOnlyNow, std::back_inserter(layout));
    return layout;
}

std::vector<Preparation::Piece> PlanWarmUps(const std::vector<std::vector<std::string>>& keywordSets)
{
    std::vector<Preparation::Piece> pieces;
    for (const std::vector<std::string>& keywords : keywordSets) {
        using enum GpuBacklog::WarmUp::Pass;
        for (const GpuBacklog::WarmUp::Pass pass : {Meshes, PicturedMeshes, Quads, StencilQuads}) {
            pieces.push_back(
                {.Finish = [warmUp = GpuBacklog::WarmUp{pass, keywords}] { World::Get<GpuBacklog>().Add(warmUp); },
                 .Cost = WARMING_MICROSECONDS});
        }
    }
    return pieces;
}

} // namespace Engine
