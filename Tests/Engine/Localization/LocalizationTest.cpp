/*
 * Gives a world two small term tables and checks which text a term yields and when a language
 * change reaches a subscriber.
 */
#include "Engine/Localization/Localization.h"

#include "Tests/Support/WorldTest.h"

namespace Tests {
namespace {

using namespace Engine;

class LocalizationTest : public WorldTest {
protected:
    LocalizationTest()
    {
        // Shop is left out of the Spanish table and Quit out of both, one for each step of the
        // fallback.
        AddFile("Languages/en", "{type: TermTable, terms: {Play: Play!, Shop: Market}}");
        AddFile("Languages/es", "{type: TermTable, terms: {Play: ¡Jugar!}}");
    }
};

TEST_F(LocalizationTest, AMissingTermFallsBackToEnglishAndThenToItself)
{
    NewWorld({.Language = "es"});
    EXPECT_EQ(Localization::Translate("Play"), "¡Jugar!");
    EXPECT_EQ(Localization::Translate("Shop"), "Market");
    EXPECT_EQ(Localization::Translate("Quit"), "Quit");
}

TEST_F(LocalizationTest, OnlyARealChangeOfLanguageIsAnnounced)
{
    NewWorld({.Language = "xx"});
    EXPECT_EQ(Localization::Language(), "en");

    const Object listener;
    std::vector<std::string> heard;
    Localization::LanguageChanged().Subscribe(&listener, [&] { heard.push_back(Localization::Translate("Play")); });
    // From en, yy has no table and stays on en, the first es is heard, the second changes nothing,
    // and zz falls back to en and is heard.
    for (const char* code : {"yy", "es", "es", "zz"})
        Localization::SetLanguage(code);
    EXPECT_EQ(heard, (std::vector<std::string>{"¡Jugar!", "Play!"}));
}

} // namespace
} // namespace Tests
