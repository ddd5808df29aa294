/*
 * Finds a world's data files and serves each with its `extends` resolved. Text added in code or
 * read from the folder goes through Parse to a written node, then through Expand, which calls Data
 * again for the files it extends, and the result is kept in _parsed. Parsing can also be done
 * ahead on workers and handed over through Offer; Data uses such a node up before it reads any
 * text. _beingParsed marks the paths under way, so that Extended can refuse a cycle.
 */
#include "Engine/Data/Content.h"

#include "Engine/Core/WorkTally.h"
#include "Engine/Data/NodeData.h"
#include "Engine/Scene/Preparation.h"
#include "Engine/Scene/World.h"

#include <fmt/core.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <memory>
#include <utility>

namespace Engine {

using Detail::DATA_EXTENSION;
using Detail::NodeData;

namespace {

/// Lays a value over the one it inherits. What is not overridden is shared, not copied.
Node Merge(const Node& inherited, const Node& own)
{
    // A null wins over what it inherits and stays in the result as an entry, rather than dropping
    // the key.
    if (own.IsNull()) {
        NodeData removal = own.Data();
        removal.Replaces = true;
        return Node(std::move(removal));
    }
    // Only two maps are merged; a list or a scalar replaces the inherited value whole, and so does
    // a map marked as replacing.
    if (!inherited.IsMap() || !own.IsMap() || own.Data().Replaces)
        return own;

    NodeData merged = own.Data();
    merged.TopOf.insert(merged.TopOf.end(), inherited.Data().TopOf.begin(), inherited.Data().TopOf.end());
    // Starting from the inherited entries keeps their order: {a: 1, b: 2} under {b: 3, c: 4} gives
    // {a: 1, b: 3, c: 4}.
    merged.Entries = inherited.Data().Entries;
    for (const Node::Entry& entry : own.Entries()) {
        const auto same = std::ranges::find(merged.Entries, entry.Key, &Node::Entry::Key);
        if (same == merged.Entries.end())
            merged.Entries.push_back(entry);
        else
            same->Value = Merge(same->Value, entry.Value);
    }
    return Node(std::move(merged));
}

// About what parsing a file takes, and merging it with what it extends, on a desktop core.
constexpr double PARSING_MICROSECONDS_A_BYTE = 0.25;
constexpr double MERGING_MICROSECONDS_A_BYTE = 0.1;
constexpr double OFFERING_MICROSECONDS = 20;

/// Every data file, so that no template, level or setting is parsed in the frame that first uses it. The workers parse
/// the files; all of them are offered to the content before any is merged, so that none that another extends is parsed
/// on the main thread.
std::vector<Preparation::Piece> PlanParsing()
{
    Content& content = Content::Current();
    std::vector<Preparation::Piece> offers;
    std::vector<Preparation::Piece> merges;
    // Even a file that an earlier world has parsed takes its time, so that a world's frames do not depend on others.
    for (std::string& path : content.List("", DATA_EXTENSION)) {
        // A file of 4000 bytes is put at 1000 microseconds of parsing and 400 of merging.
        const auto bytes = static_cast<double>(content.FileSize(path, DATA_EXTENSION));
        // Shared by the two steps below: Work fills it and Finish empties it.
        const auto written = std::make_shared<std::optional<Node>>();
        // Looked up here so that Work needs no Content. Without a file, Work yields nothing, Offer
        // ignores it, and Data reads the text itself if it has to.
        const std::optional<std::filesystem::path> file =
            content.IsParsed(path) || content.HasText(path) ? std::nullopt : content.FindFile(path, DATA_EXTENSION);
        offers.push_back({.Work =
                              [written, path, file] {
                                  *written = Content::ParseFile(path, file);
                                  return std::size_t{0};
                              },
                          .Finish = [written, path] { Content::Current().Offer(path, std::exchange(*written, {})); },
                          .Cost = OFFERING_MICROSECONDS,
                          .WorkCost = bytes * PARSING_MICROSECONDS_A_BYTE});
        // The lambdas above hold copies of the path, so only this last one may move it.
        merges.push_back({.Finish = [path = std::move(path)] { Content::Current().Data(path); },
                          .Cost = bytes * MERGING_MICROSECONDS_A_BYTE});
    }
    std::ranges::move(merges, std::back_inserter(offers));
    return offers;
}

const Preparation::Share PARSING(Preparation::Stage::Parsing, PlanParsing);

} // namespace

std::optional<std::string> ReadFile(const std::filesystem::path& file)
{
    std::ifstream stream(file, std::ios::binary);
    if (!stream)
        return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(stream), {});
}

Content::Content(std::filesystem::path folder) : _folder(std::move(folder)) {}

Content& Content::Current()
{
    const std::shared_ptr<Content>& files = World::Current().Options().Files;
    if (!files)
        throw std::logic_error("The world was made without content");
    return *files;
}

void Content::AddText(std::string path, std::string yaml)
{
    // Any parsed file may have this one merged into it.
    if (_parsed.contains(path))
        _parsed.clear();
    // Data prefers an offered node to the text, so one parsed earlier would hide the new text.
    _offered.erase(path);
    _texts.insert_or_assign(std::move(path), std::move(yaml));
}

bool Content::HasData(std::string_view path) const
{
    if (_seenOnDisk.contains(path) || _texts.contains(path))
        return true;
    if (!FindFile(path, DATA_EXTENSION))
        return false;
    // Only a find is remembered; a path that was missing is looked for on disk again next time.
    _seenOnDisk.emplace(path);
    return true;
}

Node Content::Data(std::string_view path)
{
    if (const auto found = _parsed.find(path); found != _parsed.end())
        return found->second;

    const auto offered = _offered.find(path);
    const Node written = offered != _offered.end() ? offered->second : Parse(path, ReadText(path));
    if (offered != _offered.end())
        _offered.erase(offered);
    // Must be set before Expand, which may come back here for other files and has to see that this
    // one is unfinished.
    const auto mark = _beingParsed.emplace(path).first;
    try {
        const Node expanded = _parsed.emplace(path, Expand(written)).first->second;
        _beingParsed.erase(mark);
        return expanded;
    } catch (...) {
        // Otherwise a later attempt would report a cycle instead of the real fault.
        _beingParsed.erase(mark);
        throw;
    }
}

std::optional<Node> Content::ParseFile(std::string_view path, const std::optional<std::filesystem::path>& file)
{
    const std::optional<std::string> text = file ? ReadFile(*file) : std::nullopt;
    if (!text)
        return std::nullopt;
    return Parse(path, *text);
}

void Content::Offer(std::string path, std::optional<Node> written)
{
    // Once Data has a result for the path, a late offer would never be used.
    if (written && !_parsed.contains(path))
        _offered.insert_or_assign(std::move(path), std::move(*written));
}

Node Content::Parse(std::string_view path, const std::string& text)
{
    WorkTally::Add(WorkTally::Kind::Parsing);
    return Detail::ParseYaml(path, text);
}

std::optional<std::filesystem::path> Content::FindFile(std::string_view path, std::string_view extension) const
{
    // Appended as text, since replacing the extension would cut a dotted name: "v1.2" with ".png"
    // must give "v1.2.png", not "v1.png".
    std::filesystem::path file = _folder / std::string(path).append(extension);
    std::error_code error;
    return std::filesystem::is_regular_file(file, error) ? std::optional(std::move(file)) : std::nullopt;
}

std::uintmax_t Content::FileSize(std::string_view path, std::string_view extension) const
{
    std::error_code unknownSize;
    const std::uintmax_t bytes = std::filesystem::file_size(FindFile(path, extension).value_or(""), unknownSize);
    // Text added in code without a file on disk has size 0 here, and so costs nothing in the plan.
    return unknownSize ? 0 : bytes;
}

std::vector<std::string> Content::List(std::string_view folder, std::string_view extension) const
{
    // A set, so that a path both on disk and in _texts is listed once, and the order does not
    // depend on how the system walks folders.
    std::set<std::string> paths;
    std::error_code missingFolder;
    for (const auto& file : std::filesystem::recursive_directory_iterator(_folder / folder, missingFolder)) {
        if (file.is_regular_file() && file.path().extension() == extension)
            paths.insert(file.path().lexically_relative(_folder).replace_extension().generic_string());
    }
    for (const auto& [path, text] : _texts) {
        // The slash keeps the folder "Level" from taking in "Levels/One".
        if (extension == DATA_EXTENSION && (folder.empty() || path.starts_with(std::string(folder) + '/')))
            paths.insert(path);
    }
    return {paths.begin(), paths.end()};
}

std::string Content::ReadText(std::string_view path) const
{
    if (const auto found = _texts.find(path); found != _texts.end())
        return found->second;

    std::optional<std::string> text = ReadFile(FindFile(path, DATA_EXTENSION).value_or(""));
    if (!text)
        throw DataError(fmt::format("{}{}: expected a readable file in {}", path, DATA_EXTENSION, _folder.string()));
    return std::move(*text);
}

/// Replaces every `extends` at or below the node by what it names.
Node Content::Expand(const Node& node)
{
    if (!node.IsList() && !node.IsMap())
        return node;

    NodeData own = node.Data();
    // Dropped from the copy only; the path is read from the original node further down.
    std::erase_if(own.Entries, [](const Node::Entry& entry) { return entry.Key == "extends"; });
    for (Node& item : own.Items)
        item = Expand(item);
    // Nested values resolve their own `extends` first, before this map is laid over the one it
    // extends.
    for (Node::Entry& entry : own.Entries)
        entry.Value = Expand(entry.Value);

    const Node* path = node.IsMap() ? node.Find("extends") : nullptr;
    if (!path)
        return Node(std::move(own));
    NodeData merged = Merge(Extended(*path), Node(std::move(own))).Data();
    // When an outer map is merged, a value with its own `extends` thus replaces the inherited one
    // at its key instead of mixing with it.
    merged.Replaces = true;
    return Node(std::move(merged));
}

Node Content::Extended(const Node& path)
{
    if (!path.IsScalar() || !HasData(path.Text()))
        path.FailExpecting("the path of a data file");
    // If A extends B and B extends A, A is still marked when B asks for it; without this check
    // Data would recurse without end.
    if (_beingParsed.contains(path.Text()))
        path.Fail(fmt::format("expected no cycle, but '{}' leads back to this file", path.Text()));

    Node extended = Data(path.Text());
    if (!extended.IsMap())
        extended.FailExpecting("a map");
    return extended;
}

} // namespace Engine
