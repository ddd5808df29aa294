#include "Engine/Rendering/Readying.h"

#include "Engine/Data/Content.h"
#include "Engine/Data/NodeData.h"
#include "Engine/Scene/Preparation.h"
#include "Engine/Scene/World.h"

#include <memory>
#include <optional>
#include <utility>

namespace Engine {
namespace {

// About what readying takes, on a desktop core: building and uploading a model; decoding a picture, and padding,
// shrinking and uploading it.
constexpr double MODEL_MICROSECONDS_A_BYTE = 0.7;
constexpr double DECODING_MICROSECONDS_A_PIXEL = 0.012;
constexpr double PLACING_MICROSECONDS_A_PIXEL = 0.013;
// A software driver builds its code for a shader variant and a set of states at the first draw with them: several
// milliseconds each, so that each has a frame to itself.
constexpr double WARMING_MICROSECONDS = Preparation::MICROSECONDS_A_FRAME;

/// Every model in the folder Models, built and uploaded.
std::vector<Preparation::Piece> PlanModels()
{
    const Content& content = Content::Current();
    std::vector<Preparation::Piece> pieces;
    for (std::string& path : content.List("Models", Detail::DATA_EXTENSION)) {
        const auto bytes = static_cast<double>(content.FileSize(path, Detail::DATA_EXTENSION));
        pieces.push_back({[path = std::move(path)] { World::Get<Readying>().Add(Assets::Load<Model>(path)); },
                          bytes * MODEL_MICROSECONDS_A_BYTE});
    }
    return pieces;
}

/// Every picture, placed in the atlas, which has laid out the content's pictures already. A picture that will be drawn
/// is decoded in one piece and handed to the renderer in the next, so that a large one's decoding and placing fall in
/// different frames.
std::vector<Preparation::Piece> PlanPictures()
{
    std::vector<AssetRef<Sprite>> pictures;
    for (const std::string& path : Content::Current().List("", Texture::FILE_EXTENSION)) {
        try {
            pictures.push_back(Assets::Load<Sprite>(path));
        } catch (const std::exception&) {
            // A faulty picture is reported where it is drawn.
        }
    }
    std::vector<Preparation::Piece> pieces;
    for (const AssetRef<Sprite>& picture : pictures) {
        const double pixels = static_cast<double>(picture->Size().x) * picture->Size().y;
        const auto decoded = std::make_shared<std::optional<Picture>>();
        const auto decode = [picture, decoded] {
            if (World::Get<Readying>().IsDrawn())
                *decoded = picture->Decode();
        };
        const auto handOver = [picture, decoded] { World::Get<Readying>().Add(picture, std::exchange(*decoded, {})); };
        pieces.push_back({decode, pixels * DECODING_MICROSECONDS_A_PIXEL});
        pieces.push_back({handOver, pixels * PLACING_MICROSECONDS_A_PIXEL});
    }
    return pieces;
}

// After the parsing, which the models' files need. The pictures come first, so that a model's skin is in place when
// the model is uploaded, and only the model's own cost falls in its frame.
const Preparation::Share PICTURES(1, PlanPictures);
const Preparation::Share MODELS(2, PlanModels);

} // namespace

std::vector<Preparation::Piece> PlanWarmUps(const std::vector<std::vector<std::string>>& keywordSets)
{
    std::vector<Preparation::Piece> pieces;
    for (const std::vector<std::string>& keywords : keywordSets) {
        using enum Readying::WarmUp::Pass;
        for (const Readying::WarmUp::Pass pass : {Meshes, PicturedMeshes, Quads}) {
            pieces.push_back({[warmUp = Readying::WarmUp{pass, keywords}] { World::Get<Readying>().Add(warmUp); },
                              WARMING_MICROSECONDS});
        }
    }
    return pieces;
}

} // namespace Engine
