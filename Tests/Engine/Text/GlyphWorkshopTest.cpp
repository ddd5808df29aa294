/*
 * Checks that glyph fields made ahead on worker threads match what the main thread would draw by
 * itself. The workshop takes texts by turn and returns the fields of glyphs that neither an
 * earlier turn nor the atlas already has. The fields are then offered to the atlas, which places a
 * glyph when its cell is first asked for. So the order of asking, not that of making, settles
 * where a glyph lies.
 */
#include "Engine/Text/GlyphWorkshop.h"

#include "Tests/Support/WorldTest.h"

#include "Engine/Text/TextLayout.h"

#include <map>
#include <set>
#include <thread>

namespace Tests {
namespace {

using namespace Engine;

/// The cells of the text's glyphs in the world's atlas, placed or drawn as they are first asked for.
std::vector<GlyphAtlas::Cell> CellsOf(std::string_view text)
{
    std::vector<GlyphAtlas::Cell> cells;
    for (const GlyphId glyph : TextLayout::GlyphsOf(text, World::Get<Fonts>()))
        cells.push_back(World::Get<GlyphAtlas>().CellOf(glyph));
    return cells;
}

using GlyphWorkshopTest = WorldTest;

TEST_F(GlyphWorkshopTest, EachGlyphIsMadeOnceByTheFirstTextThatShowsItWhicheverThreadComesFirst)
{
    // Joined Arabic letters take other glyphs in other places of a word: the glyphs, not the characters, are claimed.
    const std::vector<std::string> texts{"Tea", "سلام", "eat\nTeas", "مسل", "ate", "لا سلم"};
    const Fonts& fonts = World::Get<Fonts>();
    // Places one glyph beforehand, so that the texts with a T show that placed glyphs are left
    // out.
    std::ignore = CellsOf("T");
    const std::set<GlyphId> placed = World::Get<GlyphAtlas>().Placed();

    GlyphWorkshop workshop(Fonts::Files::OfContent(), placed);
    // Sized in full beforehand, so each thread writes to an element of its own and nothing is
    // moved meanwhile.
    std::vector<GlyphWorkshop::Fields> made(texts.size());
    {
        // The threads join at the end of this block, so all results are complete before they are
        // read.
        std::vector<std::jthread> threads;
        // The last turn is started first, to tempt later texts into claiming glyphs that belong to
        // earlier ones.
        for (std::size_t turn = texts.size(); turn-- > 0;)
            threads.emplace_back([&, turn] { made[turn] = workshop.Make(turn, texts[turn]); });
    }

    std::map<GlyphId, std::size_t> madeBy;
    for (std::size_t turn = 0; turn < texts.size(); ++turn) {
        for (const auto& [glyph, field] : made[turn]) {
            EXPECT_FALSE(placed.contains(glyph)) << texts[turn] << " made a glyph that was placed already";
            EXPECT_TRUE(madeBy.emplace(glyph, turn).second) << texts[turn] << " made a glyph again";
        }
    }
    for (std::size_t turn = 0; turn < texts.size(); ++turn) {
        for (const GlyphId glyph : TextLayout::GlyphsOf(texts[turn], fonts)) {
            // A text may rely on glyphs of its own turn or an earlier one. The e of "Tea" must
            // come from turn 0, and "ate" at turn 4 can find its letters made by turns 0 and 2. A
            // glyph that nobody made lets at() throw.
            if (!placed.contains(glyph))
                EXPECT_LE(madeBy.at(glyph), turn) << texts[turn] << " found its glyph " << glyph.Index << " unmade";
        }
    }
    // Guards against the loops above passing because hardly anything was made.
    EXPECT_GT(madeBy.size(), 10);
}

TEST_F(GlyphWorkshopTest, AFieldMadeAheadIsPlacedOnceWhereTheMainThreadWouldHaveDrawnIt)
{
    const std::string text = "Fig & Kiwi, لا سلم";
    std::vector<GlyphAtlas::Cell> drawn = CellsOf(text);
    // The next glyph drawn shows where the placed ones ended.
    drawn.push_back(CellsOf("Q")[0]);
    const int count = World::Get<GlyphAtlas>().Count();

    // A fresh world has an empty atlas, so placing begins from the same state as it did for the
    // drawn cells.
    NewWorld();
    GlyphAtlas& atlas = World::Get<GlyphAtlas>();
    GlyphWorkshop workshop(Fonts::Files::OfContent(), {});
    const GlyphWorkshop::Fields fields = workshop.Make(0, text);
    for (const auto& [glyph, field] : fields) {
        // Made the way the main thread does it, to compare value by value with the workshop's
        // field.
        const GlyphAtlas::Field own = GlyphAtlas::FieldOf(World::Get<Fonts>().Rasterise(glyph, GlyphAtlas::MARGIN));
        EXPECT_EQ(field.Distances.Values, own.Distances.Values) << glyph.Index;
        atlas.Offer(glyph, field);
    }
    std::vector<GlyphAtlas::Cell> placed = CellsOf(text);
    // Offered again once placed, as when a label draws a glyph while a worker makes its field.
    for (const auto& [glyph, field] : fields)
        atlas.Offer(glyph, field);
    // Had the second offer taken up room, this glyph would lie elsewhere than in the first world,
    // or the count would differ.
    placed.push_back(CellsOf("Q")[0]);
    EXPECT_EQ(atlas.Count(), count);

    ASSERT_EQ(placed.size(), drawn.size());
    for (std::size_t i = 0; i < drawn.size(); ++i) {
        // The two worlds have pages of their own, so the pointers can't be compared, only whether
        // a glyph has a page at all.
        EXPECT_EQ(placed[i].Page == nullptr, drawn[i].Page == nullptr) << i;
        EXPECT_EQ(placed[i].Uv.Min, drawn[i].Uv.Min) << i;
        EXPECT_EQ(placed[i].Uv.Max, drawn[i].Uv.Max) << i;
        EXPECT_EQ(placed[i].Box.Min, drawn[i].Box.Min) << i;
    }
}

TEST_F(GlyphWorkshopTest, AnUnreadableFontFailsEachTextAndStillPassesTheTurnOn)
{
    // The missing files do no harm yet: the failure comes from each call to make a text.
    GlyphWorkshop workshop({"Missing/Main.ttf", "Missing/Fallback.ttf"}, {});
    EXPECT_THROW(workshop.Make(0, "a"), std::runtime_error);
    // Were the turn still with the failed first text, this call would wait for it without end.
    EXPECT_THROW(workshop.Make(1, "b"), std::runtime_error);
}

} // namespace
} // namespace Tests
