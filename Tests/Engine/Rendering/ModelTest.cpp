/*
 * Builds models from inline YAML parts and checks the meshes and bounds that come out. ModelOf
 * wraps a list of parts in a MeshRenderer and returns its model, while tests about included models
 * write files first and load them as assets. Shapes are judged by measures taken over their
 * triangles, such as volume, and paint by where a vertex stands. The last test covers parts that
 * must fail to load, and the line that the error names.
 */
#include "Tests/Support/WorldTest.h"

#include "Engine/Rendering/MeshRenderer.h"

#include <gmock/gmock.h>

#include <map>
#include <numbers>
#include <set>

namespace Tests {
namespace {

using namespace Engine;

constexpr float PI = std::numbers::pi_v<float>;

class ModelTest : public WorldTest {
protected:
    const Model& ModelOf(const std::string& parts)
    {
        // The reference is into the spawned object's model, so it holds while that object keeps
        // the model.
        return *Spawn("components: {MeshRenderer: {model: {parts: [" + parts + "]}}}").Get<MeshRenderer>().GetModel();
    }
};

/// Calls back with each triangle's first vertex, and its normal, as long as twice its area.
template <class Visit>
void ForEachTriangle(const Mesh& mesh, Visit visit)
{
    for (std::size_t i = 0; i < mesh.Indices.size(); i += 3) {
        // Vertices.at throws on an index past the vertices, so a broken mesh fails the test
        // instead of reading stray memory.
        const auto corner = [&](int n) { return mesh.Vertices.at(mesh.Indices[i + n]); };
        visit(corner(0), glm::cross(corner(1).Position - corner(0).Position, corner(2).Position - corner(0).Position));
    }
}

TEST_F(ModelTest, SolidsAreClosedFaceOutwardsAndHaveTheirVolume)
{
    // Expected volumes come from the exact solids. The first sphere has radii 1, 1 and 2, so 4/3 ·
    // π · 2 = 8π/3. The torus has a ring radius of 1 and a tube radius of ½, so 2π² · 1 · ¼ =
    // π²/2. A bevel of 5 on a box of size 2 can round it no further than a sphere of radius 1. The
    // L-shaped outline has an area of 3 and a depth of 2. The last box holds 1 · 2 · 1 and its
    // mirror image as much again, 4.
    const std::pair<std::string, float> cases[] = {
        {"{sphere: {size: [2, 2, 4], segments: 48}}", PI * 8 / 3},
        {"{lathe: {profile: [[0, -1], [0.707, -0.707], [1, 0], [0.707, 0.707], [0, 1]], steps: 8, segments: 48}}",
         PI * 4 / 3},
        {"{lathe: {profile: [[0, 0], [1, 0], [1, 0], [1, 2], [1, 2], [0, 2]], segments: 48}}", PI * 2},
        {"{cylinder: {radius: 1, height: 2, bevel: 0.05, segments: 48}}", PI * 2},
        {"{cylinder: {radius: 1, topRadius: 0, height: 3, segments: 48}}", PI},
        {"{torus: {radius: 1, thickness: 1, segments: 48, sides: 32}}", PI * PI / 2},
        {"{box: {size: [1, 2, 3]}}", 6},
        {"{box: {size: 2, bevel: 5, steps: 12}}", PI * 4 / 3},
        {"{tube: {path: [[0, 0, 0], [0, 0, 10], [0, 2, 20]], radius: 0.2, sides: 32}}", PI * 0.04f * 20.3f},
        {"{extrusion: {outline: [[0, 0], [0, 2], [1, 2], [1, 1], [2, 1], [2, 0]], depth: 2, bevel: 0.02}}", 6},
        {"{extrusion: {outline: [[0, 0], [0, 0], [0.7, 0.1], [0.7, 0.1], [0.3, 0.9], [0.3, 0.9]], steps: 5}}", 0.06f},
        {"{box: {}, position: [2, 0, 0], rotation: [10, 20, 30], scale: [-1, 2, 1], mirror: X}", 4},
    };
    for (const auto& [part, expected] : cases) {
        SCOPED_TRACE(part);
        float volume = 0;
        Vec3 openings;
        int normalsAstray = 0;
        ForEachTriangle(ModelOf(part).BuildMesh(), [&](const Vertex& vertex, Vec3 normal) {
            // The signed volume of the tetrahedron from the origin to this triangle. Over a closed
            // surface these add up to the solid's volume, and come out negative if the faces are
            // wound inwards, as a mirrored part's would be if its winding were not turned round.
            volume += glm::dot(vertex.Position, normal) / 6;
            // The area vectors of a closed surface cancel out, so a missing face leaves a
            // remainder.
            openings += normal;
            // Triangles of next to no area are passed over, as they have no direction to compare.
            // Writing !(… > 0) rather than <= 0 also counts a normal that is not a number.
            normalsAstray += glm::length(normal) > 1e-5f && !(glm::dot(vertex.Normal, normal) > 0);
        });
        // The 2% allow for flat facets: a circle drawn with 48 segments has about 0.3% less area
        // than a true one.
        EXPECT_NEAR(volume, expected, expected * 0.02f);
        EXPECT_TRUE(IsNear(openings, {}));
        EXPECT_EQ(normalsAstray, 0);
    }
}

TEST_F(ModelTest, PartsArePlacedRepeatedAndIncluded)
{
    AddFile("Models/Post", "{type: Model, parts: [{box: {size: [1, 4, 1]}, position: [0, 2, 0]}]}");
    // The turned box shows the order: it is moved to z = 3 first and then turned by 90 degrees
    // about the origin, which puts the copy at x = 3. In the last case the post spans 0.5 to 1.5
    // in x after its move, and the outer scale of 2 makes that 1 to 3 and its height 8.
    const std::pair<std::string, Bounds> cases[] = {
        {"{plane: {size: [2, 4], cells: 3}}", {{-1, 0, -2}, {1, 0, 2}}},
        {"{sphere: {sweep: 180, rings: 4}}", {{-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0}}},
        {"{leaf: {length: 2, widest: 0.5, bend: 0, fold: 0}}", {{-0.25f, 0, 0}, {0.25f, 2, 0}}},
        {"{box: {}, repeat: {count: 3, move: [2, 0, 0]}}", {Vec3(-0.5f), {4.5f, 0.5f, 0.5f}}},
        {"{box: {}, position: [0, 0, 3], repeat: {count: 2, turn: [0, 90, 0]}}", {Vec3(-0.5f), {3.5f, 0.5f, 3.5f}}},
        {"{disc: {}, repeat: {at: [[0, 1, 0], [0, 2, 0]]}, mirror: Y}", {{-0.5f, -2, -0.5f}, {0.5f, 2, 0.5f}}},
        {"{parts: [{model: Models/Post, position: [1, 0, 0]}], scale: 2}", {{1, 0, -1}, {3, 8, 1}}},
    };
    for (const auto& [part, expected] : cases) {
        const Bounds bounds = ModelOf(part).GetBounds();
        EXPECT_TRUE(IsNear(bounds.Min, expected.Min)) << part;
        EXPECT_TRUE(IsNear(bounds.Max, expected.Max)) << part;
    }
}

TEST_F(ModelTest, PaintPassesDownToPartsWithoutTheirOwn)
{
    // Three copies share two colours, so the third starts over with white. The discs are small
    // enough for a vertex's rounded x to give its copy, and its y the disc within it.
    const Mesh mesh = ModelOf(R"(
        {gloss: 1, repeat: {count: 3, move: [1, 0, 0], colors: ["#ffffff", "#000000"]}, parts: [
            {disc: {radius: 0.1}},
            {disc: {radius: 0.1}, position: [0, 1, 0], color: "#ff0000"}]})")
                          .BuildMesh();
    ASSERT_FALSE(mesh.Vertices.empty());
    for (const Vertex& vertex : mesh.Vertices) {
        const Color stripe = std::lround(vertex.Position.x) == 1 ? BLACK : WHITE;
        // The disc at y = 1 has a colour of its own, which wins over the stripes in every copy.
        EXPECT_EQ(vertex.Look.Base, (vertex.Position.y > 0.5f ? Color{1, 0, 0, 1} : stripe));
        EXPECT_EQ(vertex.Look.Gloss, 1);
    }
}

TEST_F(ModelTest, AModelsOwnGlossPassesToItsPartsAndTheirPaintUnlessAPartHasItsOwn)
{
    // Each part stands at its own x, so that its vertices tell which gloss it got.
    AddFile("Models/Matte", "{type: Model, gloss: 0, parts: [{box: {size: 0.1}}]}");
    AddFile("Models/Plain", "{type: Model, parts: [{box: {size: 0.1}}]}");
    // At x = 4 the included model's own gloss of 0 wins over the 0.5 of the part that includes it,
    // so a gloss of 0 must be told apart from none given. At x = 5 the model has none and takes
    // the part's 0.5, and at x = 6 neither has one, so Shiny's 0.9 comes through.
    AddFile("Models/Shiny", R"({type: Model, gloss: 0.9, parts: [
        {box: {size: 0.1}, position: [1, 0, 0]},
        {box: {size: 0.1}, position: [2, 0, 0], gloss: 0.5},
        {position: [3, 0, 0], repeat: {count: 2, move: [0, 1, 0], colors: ["#ff0000", "#0000ff"]},
         parts: [{box: {size: 0.1}}]},
        {model: Models/Matte, position: [4, 0, 0], gloss: 0.5},
        {model: Models/Plain, position: [5, 0, 0], gloss: 0.5},
        {model: Models/Plain, position: [6, 0, 0]}]})");
    const std::map<long, float> expected{{1, 0.9f}, {2, 0.5f}, {3, 0.9f}, {4, 0}, {5, 0.5f}, {6, 0.9f}};

    // A set for each place, so that a part with mixed gloss fails. A place without vertices gives
    // an empty set and fails too.
    std::map<long, std::set<float>> seen;
    for (const Vertex& vertex : Assets::Load<Model>("Models/Shiny")->BuildMesh().Vertices)
        seen[std::lround(vertex.Position.x)].insert(vertex.Look.Gloss);
    for (const auto& [place, gloss] : expected)
        EXPECT_EQ(seen[place], std::set{gloss}) << "the part at x = " << place;
    // Included twice above with other gloss, the shared asset itself must still have the default.
    EXPECT_EQ(Assets::Load<Model>("Models/Plain")->BuildMesh().Vertices.front().Look.Gloss, Paint{}.Gloss);
}

TEST_F(ModelTest, ValuesThatMakeNoShapeAreRefusedAtLoadWithTheirPartsLine)
{
    // The faulty model is loaded through another one, and the message must still name the inner
    // file.
    AddFile("Models/Outer", "{type: Model, parts: [{model: Models/Faulty}]}");
    for (const std::string part :
         {"{position: 1}", "{lathe: {profile: [[1, 0]]}}", "{sphere: {segments: 0}}", "{sphere: {size: 0}}",
          "{tube: {path: []}}", "{plane: {cells: 0}}", "{extrusion: {outline: [1, 1, 1]}}"}) {
        AddFile("Models/Faulty", "type: Model\nparts:\n  - parts:\n    - box: {}\n    - " + part);
        EXPECT_THAT([] { Assets::Load<Model>("Models/Outer"); },
                    testing::ThrowsMessage<DataError>(testing::StartsWith("Models/Faulty.yaml:5: expected ")))
            << part;
    }
}

} // namespace
} // namespace Tests
