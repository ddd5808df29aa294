/*
 * Runs the shipped content through the engine's own loaders and reports the path of a file that
 * does not load, decode or agree with the others. The tests, but for the one of the total size,
 * hand a lambda to ForEachFile, which lists the files of one extension and runs the lambda on them
 * in turn. For languages the tests compare sets of terms: TermsOf takes the keys of a language
 * table, while CollectTerms walks the other data for the fields that name a term.
 */
#include "Engine/Data/Content.h"

#include "Tests/Support/WorldTest.h"

#include "Game/Scripts/Core/Sound/SoundProfile.h"

#include "Engine/Audio/VorbisReader.h"
#include "Engine/Data/Template.h"
#include "Engine/Platform/Application.h"
#include "Engine/Rendering/Gpu/Atlas.h"
#include "Engine/Rendering/Model.h"
#include "Engine/Rendering/Picture.h"
#include "Engine/Rendering/Texture.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <array>
#include <set>

namespace Tests {
namespace {

using namespace Engine;
using Game::Scripts::Core::Sound::SoundProfile;
using testing::ContainerEq;

using Terms = std::set<std::string>;

/// The shipped files, each by itself.
class ContentTest : public WorldTest {
protected:
    /// Names the file in whatever the check reports or throws.
    static void ForEachFile(std::string_view folder, std::string_view extension,
                            const std::function<void(const std::string&)>& check)
    {
        const std::vector<std::string> paths = Content::Current().List(folder, extension);
        EXPECT_FALSE(paths.empty()) << "No " << extension << " file in " << folder;
        // A throw is caught and reported here, so one bad file does not hide those after it. A
        // failed ASSERT inside `check` likewise ends just that one call.
        for (const std::string& path : paths)
            EXPECT_NO_THROW(SCOPED_TRACE(path); check(path)) << path;
    }

    static Node TermTable(std::string_view path) { return *Content::Current().Data(path).Find("terms"); }

    static Terms TermsOf(const Node& table)
    {
        Terms terms;
        for (const Node::Entry& entry : table.Entries())
            terms.insert(entry.Key);
        return terms;
    }
};

/// `owner` is the component or asset type that the node stands in.
void CollectTerms(const Node& node, std::string_view owner, Terms& terms)
{
    using Field = std::pair<std::string_view, std::string_view>;
    // Pairs of an owner and a key whose value is a term. A new field that names a term needs its
    // pair here, or the term does not count as used.
    static constexpr auto TERM_FIELDS = std::to_array<Field>({
        {"LocalizeTextComponent", "term"},
        {"LocalizeWithFormatting", "term"},
        {"UILevelTitle", "textFormat"},
        {"BoosterData", "title"},
        {"BoosterData", "hintText"},
        {"BoosterData", "alertText"},
        {"ItemsComboSettings", "text"},
    });

    // Items keep the owner of their list, so in a map of type ItemsComboSettings a list of maps
    // with `text` still yields those texts.
    if (node.IsList()) {
        for (const Node& item : node.Items())
            CollectTerms(item, owner, terms);
    } else if (node.IsMap()) {
        // A type written in the map itself outranks the owner passed in.
        if (const Node* type = node.Find("type"))
            owner = type->Text();
        for (const auto& [key, value] : node.Entries()) {
            if (std::ranges::count(TERM_FIELDS, Field(owner, key)) > 0)
                terms.insert(value.Text());
            // A map gets its own key as owner, so `LocalizeTextComponent: {term: X}` yields X in
            // the next call. A list keeps the present owner, and for a plain value the call does
            // nothing.
            CollectTerms(value, value.IsMap() ? key : owner, terms);
        }
    }
}

TEST_F(ContentTest, EveryAssetLoadsAndEveryTemplateInstantiates)
{
    // Out of the scene, since most of them cannot be created without the game's managers.
    Transform& shelf = Spawn("active: false").GetTransform();
    ForEachFile("", ".yaml", [&](const std::string& path) {
        // Without a `type` at its top, a file is taken for a template and built under the inactive
        // shelf. The others load as assets, and a model must also give a mesh that has indices.
        if (!Content::Current().Data(path).Find("type"))
            ObjectTemplate(path).Instantiate(&shelf);
        else if (const auto model = std::dynamic_pointer_cast<Model>(Assets::LoadAny(path)))
            EXPECT_FALSE(model->BuildMesh().Indices.empty());
    });
}

TEST_F(ContentTest, EveryPictureDecodesAndFitsTheAtlas)
{
    ForEachFile("", ".png", [](const std::string& path) {
        EXPECT_TRUE(Atlas::CanHold(Assets::Load<Sprite>(path)->DecodeCell().PictureSize));
    });
}

TEST_F(ContentTest, EverySoundDecodesToSomethingAudibleAndTheSameReadWhole)
{
    ForEachFile("", ".ogg", [](const std::string& path) {
        constexpr int SECONDS_HEARD = 3;
        constexpr int QUIET = 300;
        const std::filesystem::path file = Assets::Load<AudioClip>(path)->File();
        VorbisReader reader(file);
        const std::vector<std::int16_t> samples = reader.Read(SECONDS_HEARD * reader.Rate());
        // Samples are signed 16-bit, so 300 is about 1% of full scale. Negative swings do not
        // count.
        EXPECT_TRUE(std::ranges::any_of(samples, [](int sample) { return sample > QUIET; }));
        // A second reader, since the first has already read its three seconds and the samples
        // match only if both start from the beginning.
        VorbisReader whole(file, VorbisReader::Reading::Whole);
        EXPECT_EQ(whole.FrameCount(), reader.FrameCount());
        EXPECT_TRUE(whole.Read(SECONDS_HEARD * whole.Rate()) == samples);
    });
}

TEST_F(ContentTest, EverySoundProfileIsFilled)
{
    ForEachFile("Sounds/Profiles", ".yaml", [](const std::string& path) {
        const AssetRef<SoundProfile> profile = Assets::Load<SoundProfile>(path);
        EXPECT_TRUE(profile->HasAudioClips());
        EXPECT_TRUE(profile->GetAudioMixerGroup());
    });
}

TEST_F(ContentTest, EveryLanguageHasEveryTermWithItsPlaceForANumber)
{
    const Node english = TermTable("Languages/en");
    ForEachFile("Languages", ".yaml", [&](const std::string& path) {
        const auto takesNumber = [](const Node& text) { return text.Text().find("{0}") != std::string::npos; };
        const Node table = TermTable(path);
        // An ASSERT, because only equal sets ensure that the lookup of `term` in the English table
        // below finds an entry to dereference.
        ASSERT_THAT(TermsOf(table), ContainerEq(TermsOf(english)));
        for (const auto& [term, text] : table.Entries()) {
            EXPECT_NE(text.Text(), "") << term;
            EXPECT_EQ(takesNumber(text), takesNumber(*english.Find(term))) << term;
        }
    });
}

TEST_F(ContentTest, TheTermsInUseAreTheTranslatedOnes)
{
    // These stand in the code of the level's title and of the lose screen.
    Terms used{"TUTORIAL", "Bonus Level", "Boss Level", "NO MOVES LEFT", "NO TIME LEFT"};
    // The language files are walked too, but their tables add nothing: the entries there have
    // `terms` as owner, which no pair in TERM_FIELDS names.
    ForEachFile("", ".yaml", [&](const std::string& path) { CollectTerms(Content::Current().Data(path), "", used); });

    // Fails both ways: for a term in use that English lacks, and for an English term that nothing
    // uses.
    EXPECT_THAT(used, ContainerEq(TermsOf(TermTable("Languages/en"))));
}

TEST_F(ContentTest, AllOfItStaysUnderTenMegabytes)
{
    // As it is shipped, with the fonts and the rendered pictures, which is more than its sources.
    std::uintmax_t bytes = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(FindContentFolder()))
        bytes += entry.is_regular_file() ? entry.file_size() : 0;

    EXPECT_LT(bytes, 10'000'000u);
}

} // namespace
} // namespace Tests
