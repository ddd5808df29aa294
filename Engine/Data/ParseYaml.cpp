/*
 * Turns the text of a YAML file into a tree of nodes. The library's parser reports events to a
 * builder, which keeps the collections that are still open on a stack. Each finished value goes
 * through Add, which puts it into the innermost open collection or, when none is open, makes it
 * the result. The builder's own complaints and the library's exceptions both end in Fail, so that
 * they name the file and the line.
 */
#include "Engine/Core/ParseNumber.h"
#include "Engine/Data/NodeData.h"

#include <yaml-cpp/eventhandler.h>
#include <yaml-cpp/exceptions.h>
#include <yaml-cpp/parser.h>

#include <map>
#include <sstream>
#include <utility>

namespace Engine::Detail {

namespace {

using Shape = NodeData::Shape;

/// Builds nodes straight from the parser's events, which is faster than going through the library's own tree.
class NodeBuilder final : public YAML::EventHandler {
public:
    explicit NodeBuilder(std::string_view path) : _file(std::make_shared<std::string>(path)) {}

    Node Result() const
    {
        // Empty text never sets a top node. It and a file that holds only a null both come out as
        // an empty map.
        NodeData top = _top ? _top->Data() : At({}, Shape::Null);
        if (top.Is == Shape::Null)
            top.Is = Shape::Map;
        top.TopOf = {_file};
        return Node(std::move(top));
    }

    [[noreturn]] void Fail(const YAML::Mark& mark, std::string_view message) const
    {
        // The node is made only to carry the file and line into the message.
        Node(At(mark, Shape::Null)).Fail(message);
    }

    void OnDocumentStart(const YAML::Mark& mark) override
    {
        // ParseYaml feeds every document to this one builder, so a top node that is already set
        // means that a second document has begun.
        if (_top)
            Fail(mark, "expected the end of the file; check the indentation and brackets");
    }

    void OnDocumentEnd() override {}
    void OnNull(const YAML::Mark& mark, YAML::anchor_t anchor) override { Add(At(mark, Shape::Null), anchor); }

    void OnAlias(const YAML::Mark& mark, YAML::anchor_t anchor) override
    {
        // Add records an anchor once its value is complete, which for a collection is at its end.
        // In `&x [*x]` the alias comes before that, so nothing is found.
        const auto found = _anchors.find(anchor);
        if (found == _anchors.end())
            Fail(mark, "expected no cycle, but this alias stands inside its own anchor");
        // The value is copied without its anchor, which is recorded already.
        Add(found->second, YAML::NullAnchor);
    }

    void OnScalar(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor, const std::string& text) override
    {
        NodeData scalar = At(mark, Shape::Scalar);
        scalar.Text = text;
        // Both readings are tried beside the text, and the tag is ignored, so a quoted "12" gets
        // its numbers just as a plain 12 does.
        scalar.Number = ParseNumber<double>(text);
        scalar.Integer = ParseNumber<std::int64_t>(text);
        Add(std::move(scalar), anchor);
    }

    void OnSequenceStart(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor,
                         YAML::EmitterStyle::value) override
    {
        // The anchor waits on the stack with the collection, since there is no whole value to
        // record yet.
        _open.push_back({At(mark, Shape::List), anchor});
    }

    void OnMapStart(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor,
                    YAML::EmitterStyle::value) override
    {
        _open.push_back({At(mark, Shape::Map), anchor});
    }

    void OnSequenceEnd() override { Close(); }
    void OnMapEnd() override { Close(); }

private:
    struct Collection {
        NodeData Data;
        YAML::anchor_t Anchor;
        std::optional<Node> Key; ///< Of a map: the key that still waits for its value.
    };

    NodeData At(const YAML::Mark& mark, Shape shape) const { return {shape, _file, std::max(1, mark.line + 1)}; }

    void Close()
    {
        // The collection must leave the stack before Add runs, because Add takes the last open one
        // as the parent.
        Collection closed = std::move(_open.back());
        _open.pop_back();
        Add(std::move(closed.Data), closed.Anchor);
    }

    void Add(NodeData data, YAML::anchor_t anchor)
    {
        // The copy has to be taken before the data is moved into its place below.
        if (anchor != YAML::NullAnchor)
            _anchors[anchor] = data;
        if (_open.empty())
            _top.emplace(std::move(data));
        else if (_open.back().Data.Is == Shape::List)
            _open.back().Data.Items.emplace_back(std::move(data));
        else
            AddToMap(_open.back(), std::move(data));
    }

    static void AddToMap(Collection& map, NodeData data)
    {
        // Keys and values arrive in turn: `{a: 1, b: 2}` comes as a, 1, b, 2. A node is a key when
        // no other key is waiting.
        if (!map.Key) {
            map.Key.emplace(std::move(data));
            return;
        }
        // Emptying Key here makes the next node a key again.
        const Node key = *std::exchange(map.Key, std::nullopt);
        if (std::ranges::count(map.Data.Entries, key.Text(), &Node::Entry::Key) > 0)
            key.Fail("expected each key once, found '" + key.Text() + "' again");
        data.Line = key.Data().Line;
        map.Data.Entries.push_back({key.Text(), Node(std::move(data))});
    }

    SourceFile _file;
    std::vector<Collection> _open;
    std::map<YAML::anchor_t, NodeData> _anchors;
    std::optional<Node> _top;
};

} // namespace

Node ParseYaml(std::string_view path, const std::string& text)
{
    NodeBuilder builder(path);
    std::istringstream stream(text);
    try {
        YAML::Parser parser(stream);
        // The loop needs no body, as the builder's handlers do all the work during the call.
        while (parser.HandleNextDocument(builder)) {
        }
    } catch (const YAML::Exception& exception) {
        // `msg` is the bare message, whereas what() would repeat the position that Fail gives.
        builder.Fail(exception.mark, "expected valid YAML: " + exception.msg);
    }
    return builder.Result();
}

} // namespace Engine::Detail
