/*
 * Checks the camera's projection and what the scene's renderers hand to a DrawQueue. Tests spawn
 * objects from inline YAML, advance the world with Run or Step, and then gather a fresh queue to
 * read the quads that would be drawn. Overlay tests add quads to the queue by hand and ask what an
 * opaque one hides. The fixture's camera stands ten units in front of the origin with a field of
 * view of 90, which the expected screen positions rest on.
 */
#include "Tests/Support/WorldTest.h"

#include "Engine/Rendering/Camera.h"
#include "Engine/Rendering/DrawQueue.h"
#include "Engine/Rendering/MeshRenderer.h"
#include "Engine/Rendering/ParticleSystem.h"

#include <glm/ext/matrix_transform.hpp>

namespace Tests {
namespace {

using namespace Engine;

class DrawablesTest : public WorldTest {
protected:
    ParticleSystem& Particles(const std::string& fields)
    {
        return Spawn("components: {ParticleSystem: {" + fields + "}}").Get<ParticleSystem>();
    }

    /// Those of the first thing that is drawn.
    std::vector<Quad> SceneQuads()
    {
        // The queue is local and its spans point into it, so the quads are copied out before it
        // goes.
        DrawQueue queue;
        queue.Gather();
        if (queue.SceneRuns().empty())
            return {};
        const std::span<const Quad> quads = queue.QuadsOf(queue.SceneRuns().front());
        return {quads.begin(), quads.end()};
    }

    // Spawned after the base class has set up its world, since members are initialized after the
    // base.
    Camera& _camera = Spawn("{position: [0, 0, -10], components: {Camera: {fieldOfView: 90}}}").Get<Camera>();
};

Vec3 CenterOf(const Quad& quad)
{
    // Corners 0 and 2 lie opposite each other, so their midpoint is the centre however the quad is
    // turned.
    return (quad.Corners[0] + quad.Corners[2]) / 2.0f;
}

TEST_F(DrawablesTest, WhatFitsTheReferenceScreenStaysInViewOnAnyOther)
{
    // The top right corner of a 9:16 view: at a distance of 10, half of a 90 degree view is 10
    // high and 10 · 9 / 16 = 5.625 wide.
    const Vec3 topRight{10 * 9.0f / 16, 10, 0};
    // All three screens come to 80 pixels a unit. At 900×2100 the width decides, 900 / 11.25 = 80,
    // and the point is at 1050 + 10 · 80 = 1850. At 1200×1600 the height decides, 1600 / 20 = 80,
    // and it is at 600 + 5.625 · 80 = 1050.
    const std::pair<Vec2Int, Vec2> cases[] = {
        {{900, 1600}, {900, 1600}}, {{900, 2100}, {900, 1850}}, {{1200, 1600}, {1050, 1600}}};
    for (const auto& [screen, expected] : cases) {
        World::Get<Screen>().Size = screen;
        EXPECT_TRUE(IsNear(_camera.WorldToScreen(topRight), {expected, 10}, 0.01f));
    }
}

TEST_F(DrawablesTest, AnOpaqueCoverLeavesOutTheSceneAndTheOverlayBeneathItUnlessThatWritesTheStencil)
{
    Spawn("{components: {SpriteRenderer: {}}}");
    // Reaches one unit past the 100×200 screen on every side.
    const Quad cover{.Corners = CornersOf({{-1, -1}, {101, 201}})};
    const Quad over{.Corners = CornersOf({{10, 10}, {20, 20}})};
    Quad raising = over;
    raising.Masking = {StencilComparison::Always, 0, StencilWrite::Raise};
    for (const Quad& beneath : {over, raising}) {
        DrawQueue queue;
        queue.Gather();
        queue.AddOverlay(std::span(&beneath, 1), 0);
        // One quad before the cover and one after it. The later one is drawn on top, so it has to
        // stay in both rounds.
        const std::array withCover{over, cover, over};
        queue.AddOverlay(withCover, 1);
        queue.LeaveOutHidden({100, 200}, [](const Texture&) { return true; });

        EXPECT_TRUE(queue.SceneRuns().empty());
        const bool keepsBeneath = beneath.Masking.Writes();
        // A quad that raises the stencil may decide what later masked quads show, so its run stays
        // even though its colour is hidden. Then nothing is cut: two runs, the last with all 3
        // quads. Otherwise one run is left, with the cover and the quad above it.
        ASSERT_EQ(queue.OverlayRuns().size(), keepsBeneath ? 2 : 1);
        EXPECT_EQ(queue.QuadsOf(queue.OverlayRuns().back()).size(), keepsBeneath ? 3 : 2);
    }
}

TEST_F(DrawablesTest, TheOverlaysOpaqueQuadsHideTheRowsThatTheyCoverFromTheTopWithoutAGap)
{
    const auto plain = [](Rect area) { return Quad{.Corners = CornersOf(area)}; };
    const auto with = [&](Rect area, const std::function<void(Quad&)>& change) {
        Quad quad = plain(area);
        change(quad);
        return quad;
    };
    // Made larger than the screen, so that the turn of 0.01 radians, which shifts its edges by
    // about 2 units at most, opens no gap. It would still cover everything above 102 or so, and is
    // turned down for its slant alone.
    Quad turned = plain({{-10, 100}, {110, 210}});
    Place(turned, glm::rotate(Mat4(1), 0.01f, Vec3(0, 0, 1)));
    // The screen is 100×200 with y counted upwards, and the result is the height left uncovered
    // below. With columns down to 120 and 80, full rows are hidden only down to the higher of the
    // two, 120. One gap in the width, or a missing top row, leaves all 200.
    const struct {
        const char* Name;
        std::vector<Quad> Quads;
        float Uncovered;
    } cases[] = {
        {"nothing", {}, 200},
        {"the whole screen", {plain({{0, 0}, {100, 200}})}, 0},
        {"two columns, to different depths", {plain({{0, 120}, {50, 200}}), plain({{50, 80}, {100, 200}})}, 120},
        {"a gap between them", {plain({{0, 120}, {49, 200}}), plain({{51, 80}, {100, 200}})}, 200},
        {"a stack, the lower first", {plain({{0, 60}, {100, 150}}), plain({{0, 150}, {100, 200}})}, 60},
        {"beyond the screen", {plain({{-5, 100}, {105, 260}})}, 100},
        {"short of the top", {plain({{0, 100}, {100, 199}})}, 200},
        {"translucent", {with({{0, 100}, {100, 200}}, [](Quad& quad) { quad.Tint.A = 0.99f; })}, 200},
        {"additive", {with({{0, 100}, {100, 200}}, [](Quad& quad) { quad.IsAdditive = true; })}, 200},
        {"masked",
         {with({{0, 100}, {100, 200}}, [](Quad& quad) { quad.Masking.Comparison = StencilComparison::Equal; })},
         200},
        {"turned", {turned}, 200},
    };
    for (const auto& [name, quads, uncovered] : cases) {
        DrawQueue queue;
        queue.Gather();
        queue.AddOverlay(quads, 0);
        EXPECT_FLOAT_EQ(queue.UncoveredHeight({100, 200}, [](const Texture&) { return PictureCell::Rows{}; }),
                        uncovered)
            << name;
    }
}

TEST_F(DrawablesTest, ScreenPointsAndRaysLeadBackToTheWorldPoint)
{
    _camera.GetTransform().SetEuler({20, -15, 5});
    const Vec3 point{1, -2, 3};
    // The third component carries the depth, without which ScreenToWorld could not find the way
    // back to one point.
    const Vec3 onScreen = _camera.WorldToScreen(point);
    const Ray ray = _camera.ScreenRay(onScreen);
    EXPECT_TRUE(IsNear(_camera.ScreenToWorld(onScreen), point));
    // Multiplying by the distance lands on the point only if the ray's direction has length 1.
    EXPECT_TRUE(IsNear(ray.Origin + ray.Direction * glm::distance(ray.Origin, point), point));
}

TEST_F(DrawablesTest, AnOwnMaterialIsCopiedOnceAndLeavesTheSharedOneAlone)
{
    AddFile("Materials/Ink", "{type: Material, color: '#000000'}");
    const AssetRef<Material> shared = Assets::Load<Material>("Materials/Ink");
    auto& renderer = Spawn("components: {MeshRenderer: {material: Materials/Ink}}").Get<MeshRenderer>();
    EXPECT_EQ(renderer.OwnMaterial().GetColor(), BLACK);
    // Equal addresses show that a second call hands back the same copy.
    EXPECT_EQ(&renderer.OwnMaterial(), &renderer.OwnMaterial());

    // Puts the shared material back, so the colour change below has to go to a new copy of it.
    renderer.SetMaterial(shared);
    renderer.OwnMaterial().SetColor(WHITE);
    EXPECT_EQ(shared->GetColor(), BLACK);
    EXPECT_THROW(shared->SetInt("_Stencil", 1), std::invalid_argument);
}

TEST_F(DrawablesTest, ParticlesComeInBurstsAndAtTheirRate)
{
    // Counts are whole particles: 10 a second for 0.55 s gives 5.5, so 5, and after a delay of
    // 0.25 s it gives 7.5, so 7. The looping burst fires at 0, 0.4 and 0.8 s, 3 · 2 = 6. At 250.5
    // a second the fractions left over from step to step must be carried along to reach 250.
    const std::pair<std::string, int> afterOneSecond[] = {
        {"burst: 7", 7},
        {"burst: 7, playOnEnable: false", 0},
        {"burst: 7, rate: 10, emitting: false", 0},
        {"burst: 7, delay: 1.1", 0},
        {"burst: 2, duration: 0.4, loop: true", 6},
        {"rate: 10, duration: 0.55", 5},
        {"rate: 10, delay: 0.25", 7},
        {"rate: 250.5, duration: 0.3, loop: true", 250},
    };
    for (const auto& [fields, expected] : afterOneSecond) {
        // A lifetime of 5 s outlasts the run, so the count is the number of particles emitted.
        const ParticleSystem& particles = Particles("lifetime: 5, " + fields);
        Run(1);
        EXPECT_EQ(particles.ParticleCount(), expected) << fields;
    }
}

TEST_F(DrawablesTest, AnEffectDestroysItselfOnlyAfterItHasPlayed)
{
    const Ref<ParticleSystem> effect = Particles("burst: 3, lifetime: 0.5, playOnEnable: false, destroyWhenDone: true");
    // Twice the lifetime passes without a Play, and the effect must still be there afterwards.
    Run(1);
    effect->Play();
    Run(0.4);
    EXPECT_TRUE(effect->IsPlaying());
    // 0.4 + 0.2 s is past the lifetime of 0.5 s. The Ref turns false once its object is destroyed.
    Run(0.2);
    EXPECT_FALSE(effect);
}

TEST_F(DrawablesTest, ParticlesFlyFallAndFollowTheirObjectUnlessInWorldSpace)
{
    for (const bool isInWorld : {false, true}) {
        ParticleSystem& particles = Particles("burst: 1, lifetime: 5, shape: Cone, angle: 0, speed: 3, gravity: 2, " +
                                              std::string("worldSpace: ") + (isInWorld ? "true" : "false"));
        particles.SetStartColor(BLACK);
        // Turns the cone's upward axis towards +x, so flight and fall can be told apart. Flight
        // covers 3 · 1 s, doubled by the scale to 6, and the fall ½ · 2 · 1², doubled to 2, still
        // straight down in the world.
        particles.GetTransform().SetEuler({0, 0, -90});
        particles.GetTransform().SetLocalScale(Vec3(2));
        Run(1);
        // Moved only after the particle is under way: one in local space follows to z = 5, one in
        // world space stays at 0.
        particles.GetTransform().SetPosition({0, 0, 5});

        const Quad quad = SceneQuads().at(0);
        EXPECT_TRUE(IsNear(CenterOf(quad), {6, -2, isInWorld ? 0 : 5}, 0.05f));
        EXPECT_TRUE(IsNear(quad.Corners[2] - quad.Corners[0], {0.4f, 0.4f, 0}));
        EXPECT_EQ(quad.Tint, BLACK);
        // SceneQuads reads the first run only, so this system must be gone before the next round
        // spawns its own.
        particles.Owner().SetActive(false);
    }
}

TEST_F(DrawablesTest, ParticlesLeaveTheWorldsRandomNumbersAlone)
{
    const std::uint64_t undisturbed = Random::Seed();
    NewWorld();
    // A range of speeds makes the particles draw random numbers, which must not come from the
    // world's own.
    Particles("burst: 20, speed: [1, 2]");
    Step(2);
    EXPECT_EQ(Random::Seed(), undisturbed);
}

TEST_F(DrawablesTest, ATrailTapersBehindItsObjectAndRunsOut)
{
    // The object moves one unit a step, so a position along x tells how many steps old that part
    // of the trail is.
    Transform& comet = Spawn("components: {TrailRenderer: {time: 0.175, width: 1}}").GetTransform();
    for (int x = 1; x <= 30; ++x) {
        comet.SetPosition({x, 0, 0});
        Step();
    }
    const std::vector<Quad> quads = SceneQuads();
    ASSERT_FALSE(quads.empty());
    // The oldest end, ten units back, has narrowed to a point. The newest is at the object and
    // reaches half the width of 1 to either side, hence the glm::abs.
    EXPECT_TRUE(IsNear(quads.front().Corners[0], {20, 0, 0}));
    EXPECT_TRUE(IsNear(glm::abs(quads.back().Corners[2]), {30, 0.5f, 0}));

    // Longer than the trail's time of 0.175 s, with the object at rest.
    Run(0.2);
    EXPECT_TRUE(SceneQuads().empty());
}

} // namespace
} // namespace Tests
