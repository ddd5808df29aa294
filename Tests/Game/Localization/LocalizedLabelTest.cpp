/*
 * Checks how translated text reaches the labels of an object, with two small language tables made
 * for the purpose. A term picks the pattern, the values fill its placeholders, and the result goes
 * to the screen label and the world label alike. Changing the language refreshes the text only
 * while the object is active.
 */
#include "Tests/Support/WorldTest.h"

#include "Game/Scripts/Localization/LocalizeWithFormatting.h"

#include "Engine/Localization/Localization.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Text/WorldLabel.h"
#include "Engine/UI/Label.h"

namespace Tests {
namespace {

using namespace Engine;
using Game::Scripts::Systems::Localization::LocalizeWithFormatting;

class LocalizedLabelTest : public WorldTest {
protected:
    // Runs as the initializer of Sign, so the tables exist before the object is spawned. Sign has
    // to stay declared before the two members that read it.
    SceneObject& SpawnSign()
    {
        AddFile("Languages/en", "{type: TermTable, terms: {LEVEL: 'Level {0}', PLAY: Play}}");
        AddFile("Languages/es", "{type: TermTable, terms: {LEVEL: 'Nivel {0}'}}");
        return Spawn("{rect: {}, components: {Label: {text: draft}, WorldLabel: {}, LocalizeWithFormatting: {}}}");
    }

    SceneObject& Sign = SpawnSign();
    LocalizeWithFormatting& Localized = Sign.Get<LocalizeWithFormatting>();
    const Label& Shown = Sign.Get<Label>();
};

TEST_F(LocalizedLabelTest, TranslatesOnlyWhenAskedAndIntoEveryLabel)
{
    // With false the term is only stored, so the draft stays until UpdateValue refreshes the text.
    Localized.UpdateTerm("LEVEL", false);
    EXPECT_EQ(Shown.Text(), "draft");

    Localized.UpdateValue({5});
    Localized.ApplyColor(BLACK);
    EXPECT_EQ(Shown.Text(), "Level 5");
    EXPECT_EQ(Shown.GetColor(), BLACK);
    EXPECT_EQ(Sign.Get<WorldLabel>().Text(), "Level 5");
    EXPECT_EQ(Sign.Get<WorldLabel>().GetColor(), BLACK);
}

TEST_F(LocalizedLabelTest, AFileCanAskForTheTranslation)
{
    // No test code calls the component here; the run entry in the YAML names the method that does
    // the translation.
    const SceneObject& sign =
        Spawn("{rect: {}, components: {LocalizeTextComponent: {term: PLAY, run: [UpdateText]}, Label: {}}}");
    EXPECT_EQ(sign.Get<Label>().Text(), "Play");
}

TEST_F(LocalizedLabelTest, FollowsTheLanguageOnlyWhileEnabled)
{
    Localized.UpdateTerm("LEVEL", false);
    Localized.UpdateValue({5});
    Localization::SetLanguage("es");
    EXPECT_EQ(Shown.Text(), "Nivel 5");

    Sign.SetActive(false);
    Localization::SetLanguage("en");
    // Switching the object on again does not catch up with the change it missed, so the Spanish
    // text stays.
    Sign.SetActive(true);
    EXPECT_EQ(Shown.Text(), "Nivel 5");
}

TEST_F(LocalizedLabelTest, ShowsThePatternItselfWhenTheValuesDoNotFit)
{
    // None of these patterns is a term in the tables, so the pattern itself is formatted. Up to
    // three values work, while four are refused even if the pattern needs one. Too few values or
    // an unclosed brace also leave the pattern as it is.
    const struct {
        const char* Pattern;
        std::vector<float> Values;
        const char* Expected;
    } cases[] = {
        {"{2} {1} {0}", {1, 2.5f, 3}, "3 2.5 1"}, {"{0}", {}, "{0}"}, {"{0}", {1, 2, 3, 4}, "{0}"},
        {"{0} of {1}", {1}, "{0} of {1}"},        {"{0", {1}, "{0"},
    };
    for (const auto& [pattern, values, expected] : cases) {
        Localized.UpdateTerm(pattern, false);
        Localized.UpdateValue(values);
        EXPECT_EQ(Shown.Text(), expected);
    }
}

} // namespace
} // namespace Tests
