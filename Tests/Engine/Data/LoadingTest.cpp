/*
 * Checks how YAML text becomes scene objects, components and assets, and how mistakes in it are
 * reported. Sample types describe their fields and methods to the loader and are registered by
 * name; tests write small files with AddFile, then build objects through Spawn or a template and
 * look at the resulting fields. The first tests cover values, inheritance, paths and names, the
 * middle ones the moment at which things are built or parsed, and the last two feed tables of
 * faulty files through ExpectFault.
 */
#include "Tests/Support/WorldTest.h"

#include "Engine/Data/Content.h"
#include "Engine/Data/Type.h"

#include <gmock/gmock.h>

namespace Tests {
namespace {

using namespace Engine;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Pair;
using testing::StartsWith;
using testing::ThrowsMessage;

enum class Ripeness { Green, Ripe = 5 };

struct SampleRange {
    int Min = 1;
    int Max = 2;

    static void Describe(Type<SampleRange>& type)
    {
        type.Field("min", &SampleRange::Min).Field("max", &SampleRange::Max);
    }
};

struct SampleSum {
    int Value = 0;

    static SampleSum FromData(const Node& node)
    {
        // Fields missing from the node keep SampleRange's defaults, so {min: 10} sums to 10 + 2 =
        // 12.
        const auto range = ReadValue<SampleRange>(node);
        return {range.Min + range.Max};
    }
};

struct SampleRecipe final : Asset {
    int Sugar = 0;
    int Salt = 0;
    AssetRef<SampleRecipe> Side;
    // A path to a scene object is refused inside an asset; the faulty recipe {cook: Child} relies
    // on this field.
    Ref<SceneObject> Cook;

    static void Describe(Type<SampleRecipe>& type)
    {
        type.Field("sugar", &SampleRecipe::Sugar)
            .Field("salt", &SampleRecipe::Salt)
            .Field("side", &SampleRecipe::Side)
            .Field("cook", &SampleRecipe::Cook);
    }

    void OnLoad() override
    {
        // The loader turns this into a DataError with the file and line in front, as the case with
        // salt -1 expects.
        if (Salt < 0)
            throw std::invalid_argument("expected some salt");
    }
};

struct SampleTypeface final : Asset {
    static constexpr std::string_view FILE_EXTENSION = ".ttf";
};

/// Stands first among the bases, so that the component is not at the start of the object.
struct Weighable {
    virtual ~Weighable() = default;
    virtual void Weigh() = 0;

    float Weight = 0;
};

// Leaves Weigh pure, so it can't be created itself, yet fields and calls may ask for it and get a
// component derived from it.
struct SampleBase : Weighable, Component {
    int Count = 0;
    std::string Text;

    static void Describe(Type<SampleBase>& type)
    {
        // The text goes in through a call of Append rather than straight into a member, and Weight
        // is reached through the other base.
        type.Field("count", &SampleBase::Count)
            .Field("weight", &SampleBase::Weight)
            .Property("text", &SampleBase::Append)
            .Method("Weigh", &SampleBase::Weigh)
            .Method("Append", &SampleBase::Append);
    }

    void Append(std::string_view text) { Text += text; }
};

// Describes nothing of its own; what SampleBase describes is found on it by name.
struct SamplePlain final : SampleBase {
    void Weigh() override { Weight += 1; }
};

struct SampleFields final : SampleBase {
    Ripeness State = Ripeness::Green;
    Color Tint;
    Curve Shape;
    LayerMask Mask;
    // These differ from SampleRange's own 1 and 2, so that {max: 9} giving 7 and 9 shows a partial
    // map changing the value already in place.
    SampleRange Range{7, 8};
    std::optional<SampleSum> Sum;
    std::vector<Vec2Int> Cells;
    std::map<std::string, bool> Flags;
    Ref<SceneObject> Target;
    Ref<Transform> Place;
    std::vector<Ref<SampleBase>> Peers;
    AssetRef<SampleRecipe> Recipe;
    Template<SamplePlain> Piece;
    BoundEvent Rung;
    std::size_t ChildrenWhenCreated = 0;
    Vec3 PositionWhenCreated;

    static void Describe(Type<SampleFields>& type)
    {
        // Entries of the type itself are listed before those it extends, an order the expected
        // error texts spell out.
        type.Extends<SampleBase>()
            .Field("state", &SampleFields::State)
            .Field("tint", &SampleFields::Tint)
            .Field("shape", &SampleFields::Shape)
            .Field("mask", &SampleFields::Mask)
            .Field("range", &SampleFields::Range)
            .Field("sum", &SampleFields::Sum)
            .Field("cells", &SampleFields::Cells)
            .Field("flags", &SampleFields::Flags)
            .Field("target", &SampleFields::Target)
            .Field("place", &SampleFields::Place)
            .Field("peers", &SampleFields::Peers)
            .Field("recipe", &SampleFields::Recipe)
            .Field("piece", &SampleFields::Piece)
            .Field("rung", &SampleFields::Rung)
            .Method("AddPiece", &SampleFields::AddPiece);
    }

    void Weigh() override {}
    // Called through run, while the owner is still being built, so the new piece must not be
    // running yet.
    void AddPiece() { EXPECT_FALSE(Piece.Instantiate(&GetTransform()).IsRunning()); }

    // Notes what exists at this moment, so a test can tell that children and position were set
    // before creation and not after.
    void OnCreate() override
    {
        ChildrenWhenCreated = GetTransform().Children().size();
        PositionWhenCreated = GetTransform().Position();
    }
};

// Registering happens when these globals are initialized, before the tests run, and makes the
// types known to the files by their names.
const Registration<SampleRecipe> RECIPE;
const Registration<SampleTypeface> TYPEFACE;
const Registration<SamplePlain> PLAIN;
const Registration<SampleFields> FIELDS;

class LoadingTest : public WorldTest {
protected:
    LoadingTest() { AddFile("Jam", "{type: SampleRecipe, sugar: 5, salt: 1}"); }

    static std::vector<std::string> ChildNames(const SceneObject& object)
    {
        std::vector<std::string> names;
        for (const Transform* child : object.GetTransform().Children())
            names.push_back(child->Owner().Name());
        return names;
    }

    // Loads the text as Faulty.yaml and requires a DataError that starts with the file and line,
    // goes on with "expected" and contains the message. The world must be left without roots, so a
    // load that fails halfway has to take its objects away again.
    void ExpectFault(const std::string& yaml, const std::string& place, const std::string& message)
    {
        AddFile("Faulty", yaml);
        EXPECT_THAT([] { ObjectTemplate("Faulty").Instantiate(); },
                    ThrowsMessage<DataError>(AllOf(StartsWith(place + ": expected "), HasSubstr(message))))
            << yaml;
        EXPECT_TRUE(World::Current().Roots().empty()) << yaml;
    }
};

TEST_F(LoadingTest, ReadsEveryKindOfValue)
{
    AddFile("Settings/Layers", "{type: LayerNames, layers: {Fruit: 8}}");
    SceneObject& object = Spawn(R"(
        layer: Fruit
        components:
          SampleFields:
            count: -3
            weight: 1.5
            text: 12
            state: Ripe
            tint: "#ff003380"
            shape: [[0, 2], [1, 4]]
            mask: [Default, Fruit]
            range: {max: 9}
            sum: {min: 10}
            cells: [[1, 2], 3]
            flags: {a: true, b: false}
            target: ~
        children: {Child: {}}
    )");
    const auto& fields = object.Get<SampleFields>();
    EXPECT_EQ(fields.Count, -3);
    EXPECT_EQ(fields.Weight, 1.5f);
    EXPECT_EQ(fields.Text, "12");
    EXPECT_EQ(fields.State, Ripeness::Ripe);
    EXPECT_EQ(fields.Tint, (Color{1, 0, 0.2f, 128 / 255.0f}));
    EXPECT_EQ(fields.Shape.Evaluate(0.5f), 3);
    // Default is bit 0 and Fruit bit 8, so 0x1 + 0x100.
    EXPECT_EQ(fields.Mask.Bits, 0x101U);
    EXPECT_EQ(Vec2Int(fields.Range.Min, fields.Range.Max), Vec2Int(7, 9));
    EXPECT_EQ(fields.Sum.value().Value, 12);
    EXPECT_THAT(fields.Cells, ElementsAre(Vec2Int(1, 2), Vec2Int(3, 3)));
    EXPECT_THAT(fields.Flags, ElementsAre(Pair("a", true), Pair("b", false)));
    // The child names no layer and takes its parent's.
    EXPECT_EQ(object.FindChild("Child")->Layer(), 8);
}

TEST_F(LoadingTest, MapsMergeWhileListsAndFreshExtendsReplace)
{
    AddFile("Lid", "{name: Ignored, scale: 3}");
    AddFile("Base", R"(
        name: NotInherited
        components:
          SampleFields: {count: 1, range: {min: 3}, cells: [1, 2], flags: {a: true, b: true}}
          SamplePlain: {}
        children: {First: {position: 1}, Second: {}, Third: {position: 1}}
    )");
    // Each entry tries one rule: a nested map merges, a list replaces, ~ removes, and a child with
    // its own extends starts afresh, without the position from Base.
    AddFile("Crates/Small", R"(
        extends: Base
        components:
          SampleFields: {range: {max: 4}, cells: [5], flags: {a: ~}}
          SamplePlain: ~
        children: {New: {}, Third: {extends: Lid}, Second: ~, First: {scale: 2}}
    )");
    SceneObject& object = ObjectTemplate("Crates/Small").Instantiate();
    const auto& fields = object.Get<SampleFields>();
    // The name comes from the last part of the path, not from a name key.
    EXPECT_EQ(object.Name(), "Small");
    EXPECT_EQ(Vec3(fields.Count, fields.Range.Min, fields.Range.Max), Vec3(1, 3, 4));
    EXPECT_THAT(fields.Cells, ElementsAre(Vec2Int(5)));
    EXPECT_THAT(fields.Flags, ElementsAre(Pair("b", true)));
    EXPECT_EQ(object.Find<SamplePlain>(), nullptr);
    // Inherited children keep their order and new ones follow, though New is written first.
    EXPECT_THAT(ChildNames(object), ElementsAre("First", "Third", "New"));
    // Position from Base and scale from the variant combine: 1 * 2 + 1 = 3.
    EXPECT_EQ(object.FindChild("First")->GetTransform().ToWorld(Vec3(1)), Vec3(3));
    // Scale 3 from Lid with no position left gives 2 * 3 = 6; the inherited 1 would make it 7.
    EXPECT_EQ(object.FindChild("Third")->GetTransform().ToWorld(Vec3(2)), Vec3(6));
}

TEST_F(LoadingTest, AnAbsolutePathStartsAtTheTopOfTheFileItWasWrittenIn)
{
    AddFile("Inner", "children: {Mark: {}, User: {components: {SampleFields: {target: /Mark, place: /}}}}");
    AddFile("InnerVariant", "extends: Inner");
    // Right rewrites the target here, so its /Mark starts at Outer, while its place, still from
    // Inner, starts at Right. Left passes through InnerVariant, which writes no path, so its paths
    // start at Left.
    AddFile("Outer", R"(
        children:
          Left: {extends: InnerVariant}
          Right: {extends: Inner, children: {User: {components: {SampleFields: {target: /Mark}}}}}
          Mark: {}
    )");
    // The Mark beside Outer is a decoy: a path starting at the scene's root would find it.
    SceneObject& outer = *Spawn("children: {Mark: {}, Outer: {extends: Outer}}").FindChild("Outer");
    const auto& left = outer.FindChild("Left/User")->Get<SampleFields>();
    const auto& right = outer.FindChild("Right/User")->Get<SampleFields>();
    EXPECT_EQ(left.Target.Get(), outer.FindChild("Left/Mark"));
    EXPECT_EQ(right.Target.Get(), outer.FindChild("Mark"));
    EXPECT_EQ(&right.Place->Owner(), outer.FindChild("Right"));
}

TEST_F(LoadingTest, ReferencesAndBoundCallsPickComponentsByTypeAndLabel)
{
    SceneObject& root = Spawn(R"(
        children:
          Bell:
            components:
              SampleFields:
                peers: [../Pair, "../Pair:SamplePlain", "../Pair:SamplePlain#top", .]
                rung:
                  - ../Pair:SampleBase.Weigh
                  - {call: "/Pair:SamplePlain.Append", with: ding}
                  - {call: ".:SceneObject.SetActive", with: false}
          Pair: {components: {SamplePlain#top: {}, SamplePlain: {}}}
    )");
    auto& bell = root.FindChild("Bell")->Get<SampleFields>();
    const auto pair = root.FindAllInTree<SamplePlain>();
    // For ../Pair the first SampleBase is taken, but naming SamplePlain without a label picks the
    // unlabelled one, although #top stands before it.
    EXPECT_EQ(bell.Peers, (std::vector<Ref<SampleBase>>{pair[0], pair[1], pair[0], &bell}));

    bell.Rung.Raise();
    EXPECT_EQ(pair[0]->Weight, 1);
    EXPECT_EQ(pair[1]->Text, "ding");
    EXPECT_FALSE(bell.Owner().IsActive());
}

TEST_F(LoadingTest, NamesAreLookedUpByTheDynamicType)
{
    SceneObject& object = Spawn("{rect: {}, components: {SamplePlain: {}}}");
    auto& plain = object.Get<SamplePlain>();
    // Writers take four floats and convert: 2.6 rounds to 3, 0.4 counts as false, and the anchored
    // position uses the first two.
    FindPropertyWriter(plain, "count")({2.6f, 0, 0, 0});
    FindPropertyWriter(plain, "enabled")({0.4f, 0, 0, 0});
    FindPropertyWriter(object.GetTransform(), "anchoredPosition")({1, 2, 3, 4});
    FindPropertyWriter(object, "active")({});
    EXPECT_TRUE(CallByName(plain, "Weigh"));

    EXPECT_EQ(plain.Count, 3);
    EXPECT_EQ(plain.Weight, 1);
    EXPECT_FALSE(plain.IsEnabled() || object.IsActive());
    EXPECT_EQ(object.GetTransform().Position(), Vec3(1, 2, 0));
    // A text has no writer that takes numbers, and tint belongs to SampleFields.
    EXPECT_FALSE(FindPropertyWriter(plain, "text") || FindPropertyWriter(plain, "tint"));
    EXPECT_FALSE(CallByName(plain, "Append") || CallByName(plain, "AddPiece"));
}

TEST_F(LoadingTest, RunMethodsBuildBeforeAnythingIsCreatedButNotOnPrototypes)
{
    AddFile("Piece", "components: {SamplePlain: {}}");
    AddFile("Grid", "components: {SampleFields: {count: 4, piece: Piece, run: [AddPiece, AddPiece]}}");
    const Template<SampleFields> grid("Grid");
    // Reading through the template shows its prototype: fields are filled, but run has not been
    // carried out and nothing stands in the world.
    EXPECT_EQ(grid->Count, 4);
    EXPECT_FALSE(grid->IsRunning());
    EXPECT_TRUE(grid->GetTransform().Children().empty());
    EXPECT_TRUE(World::Current().Roots().empty());

    // The position is given in world space and the parent's rotation is not passed on either, so
    // the parent at 9, turned by 30, leaves no trace.
    const SampleFields& made = grid.InstantiateAt({1, 2, 3}, &Spawn("{position: 9, rotation: 30}").GetTransform());
    EXPECT_EQ(made.ChildrenWhenCreated, 2U);
    EXPECT_TRUE(IsNear(made.PositionWhenCreated, {1, 2, 3}));
    EXPECT_TRUE(IsNear(made.GetTransform().Forward(), Axis::FORWARD));
    EXPECT_TRUE(made.Owner().FindInTree<SamplePlain>()->IsRunning());
}

TEST_F(LoadingTest, ATemplateFieldParsesNothingUntilItIsUsed)
{
    // Not valid YAML, so the Spawn below would throw if it parsed the file. A path to no file at
    // all is refused at load, as the case "piece: Nothing" shows.
    AddFile("Piece", "{{{");
    const auto& fields = Spawn("components: {SampleFields: {piece: Piece}}").Get<SampleFields>();
    EXPECT_THROW(fields.Piece.Instantiate(), DataError);
}

TEST_F(LoadingTest, AssetsAreSharedAndMayExtendOthersInFilesOrInPlace)
{
    AddFile("Recipes/SweetJam", "{extends: Jam, sugar: 9, side: Jam}");
    AddFile("Base", "components: {SampleFields: {recipe: Jam}}");
    AddFile("Own", "{extends: Base, components: {SampleFields: {recipe: {extends: Recipes/SweetJam, salt: 2}}}}");
    const AssetRef<SampleRecipe> own = Template<SampleFields>("Own").Instantiate().Recipe;
    EXPECT_EQ(Vec2(own->Sugar, own->Salt), Vec2(9, 2));
    EXPECT_EQ(own->Path(), "");
    // An asset written in place is made once for its file, so both instances share one object.
    EXPECT_EQ(own, Template<SampleFields>("Own").Instantiate().Recipe);
    EXPECT_EQ(own->Side, Assets::Load<SampleRecipe>("Jam"));
    EXPECT_EQ(Assets::LoadAny("Recipes/SweetJam")->Name(), "SweetJam");

    EXPECT_EQ(Assets::Load<SampleRecipe>("Nothing"), nullptr);
    // A missing asset gives null, but one that exists with another type is an error.
    EXPECT_THROW(Assets::Load<SampleTypeface>("Jam"), DataError);
    EXPECT_EQ(Assets::Load<SampleTypeface>("Fonts/Main")->Path(), "Fonts/Main");
    EXPECT_THAT(Content::Current().List("Fonts", ".ttf"), ElementsAre("Fonts/Fallback", "Fonts/Main"));
    EXPECT_THAT(Content::Current().List("Recipes", ".yaml"), ElementsAre("Recipes/SweetJam"));
}

TEST_F(LoadingTest, AFaultyFieldNamesItsLineAndLeavesNothingBehind)
{
    AddFile("Names", "type: LayerNames");
    // The unquoted #ff0000 is a YAML comment, which leaves tint empty; 3000000000 is above the
    // largest 32-bit int, 2147483647.
    const std::pair<std::string, std::string> cases[] = {
        {"cuont:\n      deep: 1", "a field of SampleFields (state, tint,"},
        {"count: 1.5", "a whole number, found '1.5'"},
        {"count: 3000000000", "32 bits"},
        {"weight: nan", "a number"},
        {"enabled: yes", "true or false"},
        {"text: [a]", "a text, found a list"},
        {"state: Rotten", "one of Green, Ripe, found 'Rotten'"},
        {"tint: #ff0000", "a colour"},
        {"tint: '#ff00zz'", "a colour"},
        {"shape: [[1, 0], [0, 1]]", "time order"},
        {"mask: [Nowhere]", "a layer"},
        {"range: {mid: 1}", "a field of SampleRange (min, max), found 'mid'"},
        {"cells: [[1, 2, 3]]", "a list of 2, found a list of 3"},
        {"target: Child/Missing", "'Child/Missing' leads nowhere"},
        {"peers: [Child]", "a SampleBase on 'Child'"},
        {"place: '.:SampleFields'", "a Transform"},
        {"recipe: Nothing", "the path of a SampleRecipe"},
        {"recipe: Names", "a SampleRecipe, found a LayerNames"},
        {"recipe: {salt: -1}", "some salt"},
        {"recipe: {cook: Child}", "no path to an object"},
        {"piece: Nothing", "the path of a template"},
        {"rung: [../Weigh]", "path:Type.Method"},
        {"rung: ['.:SampleFields.Wiegh']", "a method of SampleFields (AddPiece, Weigh, Append, SetEnabled)"},
        {"rung: ['.:SampleFields.Append']", "an argument"},
        {"rung: [{call: '.:SceneObject.SetActive', with: 3}]", "true or false"},
        {"run: [Append]", "without arguments"},
    };
    // Three lines come before the field, so the fault is expected on the fourth, even for the
    // first case, whose value runs on to a fifth.
    for (const auto& [field, message] : cases)
        ExpectFault("children: {Child: {}}\ncomponents:\n  SampleFields:\n    " + field, "Faulty.yaml:4", message);
}

TEST_F(LoadingTest, AFaultyStructureNamesTheFileItWasWrittenIn)
{
    AddFile("Loop", "\nchildren: {Again: {extends: Faulty}}");
    AddFile("BadBase", "\n\nscale: big");
    AddFile("Endless", "type: SampleRecipe\nside: Endless");
    ExpectFault("extends: Loop", "Loop.yaml:2", "no cycle");
    ExpectFault("extends: BadBase", "BadBase.yaml:3", "a number");
    ExpectFault("components: {SampleFields: {recipe: Endless}}", "Endless.yaml:2", "no cycle");

    // A ~ takes away an inherited component, so with nothing inherited it is a fault.
    const std::pair<std::string, std::string> cases[] = {
        {"extends: Nothing", "the path of a data file"},
        {"active: false", "each key once"},
        {"scale: [1, 2}", "valid YAML"},
        {"scale: &a [*a]", "no cycle"},
        {"postion: 1", "found 'postion'"},
        {"rect: {width: 1}", "found 'width'"},
        {"children: {A: {rect: fill, position: 1}}", "inside 'rect'"},
        {"children: {A: {name: B}}", "found 'name'"},
        {"children: [A]", "a map"},
        {"components: {SampleRecipe: {}}", "a type of component"},
        {"components: {SamplePlain: ~}", "inherited to remove"},
        {"components: {Image: {}}", "a rect"},
        {"components: {VerticalLayout: {}}", "a rect"},
        {"components: {ColliderRayCaster: {}}", "a Camera"},
        {"components: {NavigationAgent: {speed: 0}}", "a speed above 0"},
    };
    // The line in front moves each case to the second line and turns "active: false" into a
    // repeated key.
    for (const auto& [line, message] : cases)
        ExpectFault("active: true\n" + line, "Faulty.yaml:2", message);
}

} // namespace
} // namespace Tests
