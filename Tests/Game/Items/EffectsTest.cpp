/*
 * Plays item effects from small templates and checks their colour, their sound and the time at
 * which they go away. Each request is for grapes, whose plum colour comes from a table that the
 * fixture holds as a singleton. A test keeps the effect through a reference that turns empty on
 * destruction, which is how it sees the end.
 */
#include "Tests/Support/WorldTest.h"

#include "Game/Scripts/Core/Singleton.h"
#include "Game/Scripts/Core/Sound/SoundProfile.h"
#include "Game/Scripts/Items/Core/ItemsColors.h"
#include "Game/Scripts/Items/ItemsEffects/ItemEffect.h"

#include "Engine/Rendering/ParticleSystem.h"
#include "Engine/Rendering/SpriteRenderer.h"
#include "Engine/Rendering/TrailRenderer.h"
#include "Engine/Text/WorldLabel.h"

namespace Tests {
namespace {

using namespace Engine;
using namespace Game::Scripts::Items;

constexpr Color PLUM{0.3f, 0, 1, 1};

class EffectsTest : public WorldTest {
protected:
    /// Plays a template for grapes, which are plum-coloured.
    Ref<SceneObject> Play(const std::string& yaml, ItemEffectSpawningDataEntity request = {})
    {
        SceneObject& effect = Spawn(yaml);
        // The request is a copy, so a test fills in just the fields it is about.
        request.ItemId = ItemId::Grapes;
        effect.Get<ItemEffect>().PlayEffect(request);
        return effect;
    }

private:
    AssetRef<ItemsColors> LoadColors()
    {
        AddFile("Colors", "{type: ItemsColors, colors: [{itemId: Grapes, color: [0.3, 0, 1, 1]}]}");
        return Assets::Load<ItemsColors>("Colors");
    }

    Game::Scripts::Core::Singleton<ItemsColors> _colors{LoadColors()};
};

TEST_F(EffectsTest, TheListedPartsTakeTheFruitsColourOnlyWhenTheTemplateAsksForIt)
{
    // The first entry under sprites is null and must not keep the second from being coloured.
    AddFile("Burst", R"(
components:
  ParticleSystem: {playOnEnable: false, burst: 1}
  TrailRenderer: {}
  SpriteRenderer: {}
  WorldLabel: {}
  ItemEffectBooster2: {selfDestroy: 1, particleSystems: [.], trailRenderers: [.], sprites: [~, .], texts: [.]}
)");
    // Without setColor the sprite stays white, although the template lists it.
    EXPECT_EQ(Play("extends: Burst")->Get<SpriteRenderer>().GetColor(), WHITE);

    const auto tinted = Play("{extends: Burst, components: {ItemEffectBooster2: {setColor: true}}}");
    EXPECT_EQ(tinted->Get<ParticleSystem>().StartColor(), PLUM);
    EXPECT_TRUE(tinted->Get<ParticleSystem>().IsPlaying());
    EXPECT_EQ(tinted->Get<TrailRenderer>().StartColor(), PLUM);
    EXPECT_EQ(tinted->Get<TrailRenderer>().EndColor(), PLUM);
    EXPECT_EQ(tinted->Get<SpriteRenderer>().GetColor(), PLUM);
    // The label keeps its colour in whole steps of 1/255, so red 0.3 * 255 = 76.5 comes back as
    // 76.
    EXPECT_EQ(tinted->Get<WorldLabel>().GetColor(), (Color{76.0f / 255, 0, 1, 1})) << "76.5 rounds to even";
}

TEST_F(EffectsTest, TheRequestsSoundTakesThePlaceOfTheTemplates)
{
    Spawn("components: {AudioManager: {enabled: false, defaultSoundsLimit: 9}}");
    AddFile("Cheer", "{type: SoundProfile, audioClips: [Sounds/Clips/Combo2]}");
    const std::string pop = "components: {ItemEffectMerge: {effectSound: {audioClips: [Sounds/Clips/Merge1]}}}";

    Play(pop);
    // Both counts end at 1: the second request plays Combo2 instead of Merge1, not on top of it.
    Play(pop, {.CustomSound = Assets::Load<Game::Scripts::Core::Sound::SoundProfile>("Cheer")});
    EXPECT_EQ(CountLogged("Play Merge1"), 1);
    EXPECT_EQ(CountLogged("Play Combo2"), 1);
}

TEST_F(EffectsTest, AShotBurstsWhereItLandsAndStaysUntilTheBurstIsOver)
{
    const auto shot = Play(R"(
components:
  ParticleSystem: {playOnEnable: false, burst: 1}
  ItemEffectBooster4: {setColor: true, onDestroyParticle: ., onDestroyParticleDuration: 0.4}
)",
                           {.Destination = {1, 2, 3}, .FloatParam1 = 0.6f, .SelfDestroy = 0.6f});
    const ParticleSystem& burst = shot->Get<ParticleSystem>();
    // The shot lands after 0.6 seconds and the burst adds 0.4, so the effect lives for 1.0. The
    // checks stand at 0.55, 0.65, 0.95 and 1.05, on either side of both moments.
    Run(0.55);
    EXPECT_FALSE(burst.IsPlaying());

    Run(0.1);
    EXPECT_TRUE(burst.IsPlaying());
    EXPECT_EQ(burst.StartColor(), PLUM);
    EXPECT_TRUE(IsNear(shot->GetTransform().Position(), {1, 2, 3}));
    Run(0.3);
    EXPECT_TRUE(shot);
    Run(0.1);
    EXPECT_FALSE(shot);
}

} // namespace
} // namespace Tests
