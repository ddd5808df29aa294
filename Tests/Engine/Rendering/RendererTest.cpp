/*
 * Spawns small worlds, draws them into an off-screen view and checks single pixels' colours and
 * the counts of draw calls and triangles. The fixture supplies the camera and the view; its
 * helpers write picture files, spawn objects from YAML text that names those files, and read
 * colours back by world position. A test mostly spawns, draws once for the statistics, then asks
 * for colours. Asking captures the view anew, so a change made in between is seen at once. Most
 * pictures are coloured in their lower half alone, so that one drawn upside down is noticed.
 */
#include "Tests/Support/TemporaryFolder.h"
#include "Tests/Support/WorldTest.h"

#include "Engine/Platform/OffscreenView.h"
#include "Engine/Rendering/DrawQueue.h"
#include "Engine/Rendering/GpuBacklog.h"
#include "Engine/Rendering/Lighting.h"
#include "Engine/Rendering/ShaderGlobals.h"

#include <fmt/core.h>

#include <optional>

namespace Tests {
namespace {

using namespace Engine;

constexpr Vec3 RED{1, 0, 0};
constexpr Vec3 GREEN{0, 1, 0};
constexpr Vec3 BLUE{0, 0, 1};
constexpr Vec3 NOTHING{0, 0, 0};
constexpr Vec3 PLAIN{1, 1, 1};

/// Looks at the plane z = 0 against black, ten pixels to the unit, with the origin in the middle.
class RendererTest : public WorldTest {
protected:
    static constexpr Vec2Int SIZE{120, 200};

    RendererTest() { AddCamera(); }

    void AddCamera()
    {
        // At 90 degrees the half height in view equals the distance: 10 units at z = 0, on 100
        // pixels. Seen relies on this scale, so position, angle and SIZE have to change together.
        Spawn("{position: [0, 0, -10], components: {Camera: {fieldOfView: 90, background: '#000000'}}}");
    }

    SceneObject& Add(Vec3 at, std::string_view component, std::string_view fields)
    {
        // A doubled brace is fmt's way to write one. The fields are the inside of a YAML map,
        // without its braces.
        return Spawn(
            fmt::format("{{position: [{}, {}, {}], components: {{{}: {{{}}}}}}}", at.x, at.y, at.z, component, fields));
    }

    // The face reaches one unit to each side of its place. Blocks name the same model file and
    // differ in material alone, which the count of draw calls depends on.
    SceneObject& AddBlock(Vec3 at, std::string_view material)
    {
        AddFile("Models/Block", "{type: Model, parts: [{box: {size: [2, 2, 0.1]}, tinted: true}]}");
        return Add(at, "MeshRenderer", fmt::format("model: Models/Block, material: {{unlit: true, {}}}", material));
    }

    /// Saves the picture as a new file of the test's own, and gives its path.
    std::string Saved(const Picture& picture)
    {
        // The path is given without its ending, the form in which tests pass it to a sprite, a
        // skin or Assets::Load.
        const std::string path = _folder / std::to_string(++_picturesAdded);
        picture.SavePng(path + ".png");
        return path;
    }

    /// Gives the path of a new picture: clear above, and of this colour in its lower half.
    std::string AddPicture(Vec3 color, int side = 64)
    {
        Picture picture = Picture::Blank(Vec2Int(side));
        // Rows run from the bottom up, so the first half of the bytes is the lower half: 32 rows
        // of 64. The 1 put behind the colour makes the alpha 255.
        for (std::size_t i = 0; i < picture.Rgba.size() / 2; ++i)
            picture.Rgba[i] = static_cast<std::uint8_t>(255 * Vec4(color, 1)[static_cast<int>(i % 4)]);
        return Saved(picture);
    }

    /// Gives the path of a new picture of one opaque colour.
    std::string AddOpaquePicture(Vec3 color)
    {
        Picture picture = Picture::Blank(Vec2Int(16));
        for (std::size_t i = 0; i < picture.Rgba.size(); ++i)
            picture.Rgba[i] = static_cast<std::uint8_t>(255 * Vec4(color, 1)[static_cast<int>(i % 4)]);
        return Saved(picture);
    }

    /// Gives the path of a new picture: red in its lower left quarter, green in its upper right and clear elsewhere.
    std::string AddCornersPicture()
    {
        constexpr int SIDE = 64;
        Picture picture = Picture::Blank(Vec2Int(SIDE));
        for (int y = 0; y < SIDE; ++y) {
            for (int x = 0; x < SIDE; ++x) {
                const bool isLow = x < SIDE / 2 && y < SIDE / 2;
                const bool isHigh = x >= SIDE / 2 && y >= SIDE / 2;
                std::uint8_t* rgba = &picture.Rgba[static_cast<std::size_t>(y * SIDE + x) * Picture::CHANNELS];
                rgba[0] = isLow ? 255 : 0;
                rgba[1] = isHigh ? 255 : 0;
                rgba[3] = isLow || isHigh ? 255 : 0;
            }
        }
        return Saved(picture);
    }

    // Takes units on the plane z = 0, with y upwards: (-3, 4) is the pixel (60 - 30, 100 + 40) =
    // (30, 140). Things at another depth appear scaled by 10 / (10 + z).
    Vec3 Seen(float x, float y)
    {
        const Vec2Int pixel = SIZE / 2 + Vec2Int(x * 10, y * 10);
        const Color color = _view.Capture().At(pixel.x, pixel.y);
        return {color.R, color.G, color.B};
    }

    testing::AssertionResult Shows(float x, float y, Vec3 color) { return IsNear(Seen(x, y), color, 0.03f); }

    OffscreenView _view{SIZE};
    TemporaryFolder _folder;
    int _picturesAdded = 0;
};

TEST_F(RendererTest, OneModelInManyMaterialsIsOneCallWithoutWhatCannotBeSeen)
{
    AddBlock({-3, 4, 0}, "color: '#ff0000'");
    AddBlock({3, -4, 0}, "color: '#00ff00'");
    // Stands behind the green block, so the green checked below shows that depth, not the order of
    // adding, decides within the shared call.
    AddBlock({3, -4, 0.5f}, "color: '#0000ff'");
    const DrawStatistics three = _view.Draw();
    EXPECT_EQ(three.DrawCalls, 1);
    EXPECT_TRUE(Shows(-3, 4, RED));
    EXPECT_TRUE(Shows(3, -4, GREEN));

    // Beyond the side, behind the camera, of size zero, inactive: none of these four may add a
    // triangle.
    AddBlock({20, 0, 0}, "");
    AddBlock({0, 0, -20}, "");
    AddBlock({}, "").GetTransform().SetLocalScale({});
    AddBlock({}, "").SetActive(false);
    EXPECT_EQ(_view.Draw().Triangles, three.Triangles);

    // Its centre is past the border at 6 but its left edge, at 5.7, is not, so judging by the
    // centre would lose it.
    AddBlock({6.7f, 0, 0}, "color: '#0000ff'");
    EXPECT_TRUE(Shows(5.9f, 0, BLUE));
}

TEST_F(RendererTest, ABallIsLitFromTheLightsSideWithAHighlightAndSmoothEdges)
{
    Spawn("{rotation: [0, 60, 0], components: {DirectionalLight: {}}}");
    Transform& ball =
        Add({}, "MeshRenderer", "model: {parts: [{sphere: {size: 8}, color: '#c00000', gloss: 1}]}").GetTransform();
    // A scale of -1 turns the triangles' winding round while the ball keeps its shape, so light
    // and visible side must come out the same both times.
    for (const float mirror : {1.0f, -1.0f}) {
        ball.SetLocalScale({mirror, 1, 1});
        EXPECT_GT(Seen(-3, 1).r, Seen(3, 1).r + 0.15f);
        // The ball's own colour has no green, so strong green here can come from the highlight
        // alone.
        EXPECT_GT(Seen(-2.3f, 0).g, 0.6f);
        EXPECT_LT(Seen(0, 0).g, 0.15f);
    }

    ball.Owner().SetActive(false);
    // The right edge lies at 1.05, in the middle of pixel 70, which spans 1.0 to 1.1. Half
    // covered, it is about 0.5 bright; the tolerance of 0.26 still rules out a full or an empty
    // pixel.
    AddBlock({0.05f, 0, 0.05f}, "");
    EXPECT_NEAR(Seen(1, 0).r, 0.5f, 0.26f);
}

TEST_F(RendererTest, ADecalShowsEachMaterialsPictureUprightOverThePartsColour)
{
    // The decal reaches one unit from the centre of a face that reaches two. Its picture comes
    // from the material, so one model can show red, green or, with YAML's null '~', nothing but
    // the part's blue.
    AddFile("Models/Sign", "{type: Model, parts: [{box: {size: [4, 4, 0.1]}, color: '#0000ff', decals: [{size: 2}]}]}");
    const std::string sign = "model: Models/Sign, material: {unlit: true, picture: ";
    Add({0, 5, 0}, "MeshRenderer", sign + AddPicture(RED) + "}");
    Transform& green = Add({}, "MeshRenderer", sign + AddPicture(GREEN) + "}").GetTransform();
    Add({0, -5, 0}, "MeshRenderer", sign + "~}");

    EXPECT_EQ(_view.Draw().DrawCalls, 1);
    EXPECT_TRUE(Shows(0, 4.5f, RED));
    EXPECT_TRUE(Shows(0, -0.5f, GREEN));
    EXPECT_TRUE(Shows(0, 0.5f, BLUE));
    EXPECT_TRUE(Shows(1.2f, -0.5f, BLUE));
    EXPECT_TRUE(Shows(0, -5.5f, BLUE));

    green.SetEuler({0, 180, 0});
    EXPECT_TRUE(Shows(0, -0.5f, BLUE));
}

TEST_F(RendererTest, AFlatSkinShowsItsPictureUprightWithItsLowerLeftCornerAtTheShapesLeastPlace)
{
    // Floors lie in x and z, and are stood up here to face the camera.
    const std::string skin = AddCornersPicture();
    for (const std::string_view shape : {"box: {size: [4, 4, 0.1]}", "plane: {size: 4}, rotation: [-90, 0, 0]",
                                         "disc: {radius: 2.5, segments: 32}, rotation: [-90, 0, 0]",
                                         "extrusion: {outline: [[-2, -2], [-2, 2], [2, 2], [2, -2]], depth: 0.1}"}) {
        SCOPED_TRACE(shape);
        NewWorld();
        AddCamera();
        Add({}, "MeshRenderer", fmt::format("model: {{parts: [{{{}, glow: 1, skin: {}}}]}}", shape, skin));
        EXPECT_TRUE(Shows(-1, -1, RED));
        EXPECT_TRUE(Shows(1, 1, GREEN));
        EXPECT_TRUE(Shows(1, -1, PLAIN));
        EXPECT_TRUE(Shows(-1, 1, PLAIN));
    }
}

TEST_F(RendererTest, SpritesBlendByOrderThenDepthInOneCall)
{
    Add({-4, 0, 0}, "SpriteRenderer", "color: '#ff000080', size: 2");
    // Farther away though added later: drawn first, it is then half covered by the red, which
    // gives (0.5, 0.5, 0). In the order of adding, the opaque green would hide the red.
    Add({-4, 0, 0.1f}, "SpriteRenderer", "color: '#00ff00', size: 2");
    // Order outweighs depth. The particle is farther than the blue sprite, but its order of 1
    // draws it afterwards, so that its red is added to the blue.
    Add({4, 0, 0.1f}, "ParticleSystem", "startColor: '#ff0000', burst: 1, speed: 0, size: 2, order: 1, additive: true");
    Add({4, 0, 0}, "SpriteRenderer", "size: 2, sprite: " + AddPicture(BLUE));
    AddBlock({}, "color: '#0000ff'");
    Add({0, 0.7f, 1}, "SpriteRenderer", "color: '#ff0000', onTop: true");
    Add({0, -0.7f, 1}, "SpriteRenderer", "color: '#ff0000'");
    Step();

    EXPECT_EQ(_view.Draw().DrawCalls, 2);
    EXPECT_TRUE(Shows(-4, 0, {0.5f, 0.5f, 0}));
    EXPECT_TRUE(Shows(4, -0.5f, RED + BLUE));
    EXPECT_TRUE(Shows(0, 0.6f, RED));
    EXPECT_TRUE(Shows(0, -0.6f, BLUE));
}

TEST_F(RendererTest, AMaskCutsItsOpaqueShapeOutOfMaskedSpritesAlone)
{
    // The picture's lower half is opaque, so the shape cut out is x from -2 to 2 and y from -2 to
    // 0. The mask's own green must not show.
    Add({}, "SpriteRenderer", "size: 4, masking: Mask, sprite: " + AddPicture(GREEN));
    Add({}, "SpriteRenderer", "size: 8, masking: Masked, order: 1, color: '#ff0000'");
    Add({1, -1, 0}, "SpriteRenderer", "order: 2, color: '#0000ff'");
    EXPECT_TRUE(Shows(-1, -1, NOTHING));
    EXPECT_TRUE(Shows(-1, 1, RED));
    EXPECT_TRUE(Shows(1, -1, BLUE));
}

TEST_F(RendererTest, PicturesSurviveTheAtlasGrowingAndLaterWorldsGetTheirOwn)
{
    // Two of this size do not fit one page.
    const std::array colors{RED, GREEN};
    const std::array pictures{AddPicture(RED, 1020), AddPicture(GREEN, 1020)};
    // The view outlives each world, and the pictures change sides every round: red is left, then
    // right, then left. A place in the atlas kept from the world before could show the wrong
    // colour.
    for (int round = 0; round < 3; ++round) {
        NewWorld();
        AddCamera();
        Add({-3, 0, 0}, "MeshRenderer",
            "model: {parts: [{box: {size: [4, 4, 0.1]}, glow: 1, skin: " + pictures[round % 2] + "}]}");
        // Places the first picture before the second is known, so that the atlas has to grow with
        // something already in it.
        _view.Draw();
        Add({3, 0, 0}, "SpriteRenderer", "size: 4, sprite: " + pictures[1 - round % 2]);
        EXPECT_TRUE(Shows(-3, -1, colors[round % 2]));
        EXPECT_TRUE(Shows(3, -1, colors[1 - round % 2]));
    }
}

TEST_F(RendererTest, PicturesPreparedAheadAreTakenAtTheNextDrawThenPlacedAsTheyComeAndShowAsTheyWouldHave)
{
    const auto red = Assets::Load<Sprite>(AddPicture(RED));
    const auto green = Assets::Load<Sprite>(AddPicture(GREEN));
    const auto blue = Assets::Load<Sprite>(AddPicture(BLUE));
    GpuBacklog& backlog = World::Get<GpuBacklog>();
    backlog.Add(red, std::make_unique<PictureCell>(red->DecodeCell()));
    backlog.Add(green);
    backlog.Add(Assets::Load<Model>("Models/Hammer"));
    EXPECT_FALSE(backlog.IsDrawn());
    _view.Draw();
    EXPECT_TRUE(backlog.IsDrawn());
    EXPECT_TRUE(backlog.TakePictures().empty());
    EXPECT_TRUE(backlog.TakeModels().empty());
    // A renderer has drawn by now, so the picture goes straight to it instead of being kept.
    backlog.Add(blue, std::make_unique<PictureCell>(blue->DecodeCell()));
    EXPECT_TRUE(backlog.TakePictures().empty()) << "Kept for the next draw rather than placed";

    Add({-3, 0, 0}, "SpriteRenderer", "size: 2, sprite: " + red->Path());
    Add({3, 0, 0}, "SpriteRenderer", "size: 2, sprite: " + green->Path());
    Add({0, 0, 0}, "SpriteRenderer", "size: 2, sprite: " + blue->Path());
    EXPECT_TRUE(Shows(-3, -0.5f, RED));
    EXPECT_TRUE(Shows(-3, 0.5f, NOTHING)) << "Upside down";
    EXPECT_TRUE(Shows(3, -0.5f, GREEN));
    EXPECT_TRUE(Shows(0, -0.5f, BLUE));
}

TEST_F(RendererTest, PicturesHandedOverOnceTheirRendererIsGoneWaitForTheNext)
{
    GpuBacklog& backlog = World::Get<GpuBacklog>();
    // An optional, so that the view can end in mid-test. The fixture's own view has not drawn
    // here, so once this one is gone no renderer is left to take the picture.
    std::optional<OffscreenView> gone(SIZE);
    gone->Draw();
    gone.reset();
    const auto red = Assets::Load<Sprite>(AddPicture(RED));
    backlog.Add(red, std::make_unique<PictureCell>(red->DecodeCell()));
    ASSERT_EQ(backlog.TakePictures().size(), 1);
}

TEST_F(RendererTest, WarmUpsAreTakenAtTheNextDrawAndLeaveNothingToSee)
{
    GpuBacklog& backlog = World::Get<GpuBacklog>();
    using enum GpuBacklog::WarmUp::Pass;
    for (const GpuBacklog::WarmUp::Pass pass : {Meshes, PicturedMeshes, Quads, StencilQuads})
        backlog.Add(GpuBacklog::WarmUp{pass, {"BEND_ON"}});
    EXPECT_TRUE(Shows(0, 0, NOTHING));
    EXPECT_TRUE(backlog.TakeWarmUps().empty());
    EXPECT_TRUE(Shows(0, 0, NOTHING)) << "They are drawn at the draw after";
}

TEST_F(RendererTest, BendingSinksWhatLiesBeyondTheMarginAndWavesVaryIt)
{
    using namespace ShaderGlobals;
    AddBlock({0, 14, 0}, "color: '#ff0000'");
    Add({0, 8, 0}, "SpriteRenderer", "color: '#00ff00'");
    AddBlock({4, 4, 0}, "color: '#0000ff', backdrop: true");
    SetVector(Property("_CurveOrigin"), {0, 0, -100, 0});
    SetVector(Property("_ReferenceDirection"), {0, 0, 1, 0});
    SetVector(Property("_Scale"), {1, 0, 1, 0});
    SetFloat(Property("_FlatMargin"), 60);
    // The drop grows with the square of the distance past the margin. Objects at z = 0 are 100
    // from the origin at z = -100, thus 40 past the margin of 60, and sink by 10 / (40 * 40) * 40
    // * 40 = 10 units.
    SetFloat(Property("_Curvature"), 10.0f / (40 * 40));
    EXPECT_TRUE(Shows(0, 8, GREEN));

    SetKeyword("BEND_ON", true);
    // Sinks from 14, above the screen's top at 10, down to 4. Leaving the block out by its unbent
    // place would fail here.
    EXPECT_TRUE(Shows(0, 4, RED));
    EXPECT_TRUE(Shows(0, -2, GREEN));
    EXPECT_TRUE(Shows(4, 4, BLUE));

    SetKeyword("HORIZON_WAVES", true);
    SetFloat(Property("_HorizonWaveFrequency"), 4);
    EXPECT_TRUE(Shows(0, -4, GREEN));

    // The margin now exceeds the distance of 100, so neither bend nor waves move the sprite.
    SetFloat(Property("_FlatMargin"), 110);
    EXPECT_TRUE(Shows(0, 8, GREEN));
}

TEST_F(RendererTest, FogTakesOverWithDistanceWhileItIsSwitchedOn)
{
    // The block is about 10 from the camera, halfway between start and end, so its red and the
    // fog's blue mix in equal parts.
    Spawn("components: {Fog: {enabled: false, color: '#0000ff', start: 5, end: 15}}");
    AddBlock({}, "color: '#ff0000'");
    Fog::Switch(true);
    EXPECT_TRUE(Shows(0, 0, (RED + BLUE) / 2.0f));
    Fog::Switch(false);
    EXPECT_TRUE(Shows(0, 0, RED));
}

TEST_F(RendererTest, OverlayParticlesTakeCanvasUnitsAndTheirPlaceAmongTheCanvases)
{
    // A pixel is 9.6 canvas units. The particle, 20 pixels wide, rises by 30, far off the canvas's plane.
    Spawn(R"(
        rect: fill
        components: {Canvas: {}, Image: {color: "#0000ff"}}
        children:
          Spark:
            position: [288, 0, 500]
            components:
              ParticleSystem: {overlay: true, order: 1, burst: 1, shape: Box, box: 0, speed: 576, size: 192,
                               lifetime: 9, startColor: "#ff0000"})");
    // In half a second the particle rises 576 * 0.5 = 288 units, or 30 pixels. It starts 30 pixels
    // right of the middle, so it is now centred on (3, 3) and reaches from 2 to 4 both ways.
    Run(0.5);
    EXPECT_TRUE(Shows(2.2f, 2.2f, RED));
    EXPECT_TRUE(Shows(3.8f, 3.8f, RED));
    EXPECT_TRUE(Shows(3, 4.3f, BLUE));

    Spawn("{rect: fill, components: {Canvas: {order: 2}, Image: {color: '#00ff00'}}}");
    EXPECT_TRUE(Shows(3, 3, GREEN));
}

TEST_F(RendererTest, WhatAnOpaqueQuadThatFillsTheScreenHidesIsLeftOutAndWhatLiesOverItIsNot)
{
    AddBlock({}, "color: '#00ff00'");
    Add({0, 0, -1}, "SpriteRenderer", "color: '#ff0000', size: 4");
    Spawn("{rect: fill, components: {Canvas: {}, Image: {color: '#ff000080'}}}");
    Spawn("{rect: fill, components: {Canvas: {order: 2}}, children: {Corner: {rect: {anchor: [0.75, 0.75], size: 200},"
          "components: {Image: {color: '#0000ff'}}}}}");
    const int unhidden = _view.Draw().Triangles;

    const std::string opaque = AddOpaquePicture(RED + GREEN);
    // A size of 4000 units is about 417 pixels and holds the screen, whose diagonal is 233, at any
    // angle. An anchor of 0.99 stops 2 pixels short of the top.
    const struct {
        const char* Name;
        std::string Cover;
        std::optional<Vec3> Hiding; ///< Its colour, for one that hides the rest.
    } cases[] = {
        {"an opaque picture", "rect: fill, components: {Image: {sprite: " + opaque + "}}", RED + GREEN},
        {"plain white", "rect: fill, components: {Image: {}}", PLAIN},
        {"beyond the screen, turned", "rect: {size: 4000}, rotation: [0, 0, 20], components: {Image: {}}", PLAIN},
        {"a tint that lets some through", "rect: fill, components: {Image: {color: '#ffffffc0'}}", std::nullopt},
        {"a picture that is partly clear", "rect: fill, components: {Image: {sprite: " + AddPicture(RED) + "}}",
         std::nullopt},
        {"short of the top", "rect: {anchorMin: 0, anchorMax: [1, 0.99]}, components: {Image: {}}", std::nullopt},
        {"turned, so its corners leave the screen's", "rect: fill, rotation: [0, 0, 20], components: {Image: {}}",
         std::nullopt},
    };
    for (const auto& [name, cover, hiding] : cases) {
        SceneObject& canvas =
            Spawn("{rect: fill, components: {Canvas: {order: 1}}, children: {Cover: {" + cover + "}}}");
        // A cover that hides leaves two quads of 2 triangles each: itself and the blue corner,
        // whose canvas has the higher order. Any other cover just adds its own 2.
        EXPECT_EQ(_view.Draw().Triangles, hiding ? 4 : unhidden + 2) << name;
        EXPECT_TRUE(Shows(3, 5, BLUE)) << name;
        if (hiding)
            EXPECT_TRUE(Shows(0, 0, *hiding)) << name;
        canvas.SetActive(false);
    }
}

TEST_F(RendererTest, TheSceneIsLeftOutWhereTheOverlaysOpaqueRowsCoverItFromTheTopAndDrawnAsBeforeUnderThem)
{
    Add({0, 0, 1}, "SpriteRenderer", "color: '#00ff00', size: 40");
    AddBlock({0, 6, 0}, "color: '#0000ff'");
    const DrawStatistics whole = _view.Draw();
    const Picture uncut = _view.Capture();

    // Opaque in its lower half, which reaches from 40% of the screen's height to beyond its top.
    Spawn("{rect: fill, components: {Canvas: {}}, children: {Band: {rect: {anchorMin: [0, 0.4], anchorMax: [1, 1.8]},"
          "components: {Image: {sprite: " +
          AddPicture(RED) + "}}}}}");
    DrawQueue queue;
    queue.Gather();
    // The callback names a picture's opaque rows, here the lower half. The band runs from pixel 80
    // to 360, its opaque half from 80 to 220 and so past the top at 200, which leaves the lowest
    // 80 rows uncovered.
    const float uncovered = queue.UncoveredHeight(
        Vec2(SIZE), [](const Texture& picture) { return PictureCell::Rows{0, picture.Size().y / 2}; });
    EXPECT_NEAR(uncovered, 0.4f * SIZE.y, 0.5f);

    EXPECT_LT(_view.Draw().Triangles, whole.Triangles + 2) << "The block behind the band is not drawn";
    const Picture cut = _view.Capture();
    // Compared exactly, not nearly: drawing less of the scene must not shift or rescale what
    // remains. The row next to the border is left out.
    for (int y = 0; y < static_cast<int>(uncovered) - 1; ++y) {
        for (int x = 0; x < SIZE.x; ++x)
            ASSERT_EQ(cut.At(x, y), uncut.At(x, y)) << x << ", " << y;
    }
    EXPECT_TRUE(Shows(0, -2.3f, GREEN)) << "Just under the band";
    EXPECT_TRUE(Shows(0, -1, RED));
    EXPECT_TRUE(Shows(0, 6, RED));
}

TEST_F(RendererTest, AModelNewUnderACoverIsDrawnInItsFirstFrameAndLeftOutAfter)
{
    Spawn("{rect: fill, components: {Canvas: {}, Image: {}}}");
    const int cover = _view.Draw().Triangles;
    AddBlock({}, "");
    // Both frames look white, so the triangle count is all that tells them apart.
    const int withModel = _view.Draw().Triangles;
    EXPECT_GT(withModel, cover);
    EXPECT_EQ(_view.Draw().Triangles, cover);
    EXPECT_TRUE(Shows(0, 0, PLAIN));
}

using WideViewTest = WorldTest;

TEST_F(WideViewTest, AWideFramebufferGetsBarsAtItsSides)
{
    // A height of 80 gives a game picture 60 wide, and the other 140 columns make two bars of 70.
    // White runs from column 70 to 129; the columns checked lie on both sides of each border.
    OffscreenView view({200, 80});
    Spawn("components: {Camera: {background: '#ffffff'}}");
    const Picture picture = view.Capture();
    EXPECT_EQ(World::Get<Screen>().Size, Vec2Int(60, 80));
    for (const int x : {69, 70, 129, 130})
        EXPECT_EQ(picture.At(x, 40), x == 70 || x == 129 ? WHITE : BLACK) << x;
}

} // namespace
} // namespace Tests
