/*
 * Keeps the shader keywords and values in one Globals object, fetched from the World at each call.
 * Property turns a name into an index, and SetVector and Value reach the value through it, so
 * names and values grow together and none is removed. Keywords stay sorted, which the binary
 * search in HasKeyword needs.
 */
#include "Engine/Rendering/ShaderGlobals.h"

#include "Engine/Scene/World.h"

namespace Engine::ShaderGlobals {

struct Globals {
    std::vector<std::string> Keywords;

    /// Both by property, starting with None.
    std::vector<std::string> Names{""};
    std::vector<Vec4> Values{Vec4()};
};

ShaderProperty Property(std::string_view name)
{
    Globals& globals = World::Get<Globals>();
    const auto index = std::find(globals.Names.begin(), globals.Names.end(), name) - globals.Names.begin();
    // A new name takes the next index: the first after None gets 1.
    if (index == std::ssize(globals.Names)) {
        globals.Names.emplace_back(name);
        globals.Values.emplace_back();
    }
    return static_cast<ShaderProperty>(index);
}

void SetKeyword(std::string_view keyword, bool enabled)
{
    std::vector<std::string>& keywords = World::Get<Globals>().Keywords;
    // Inserting at the lower bound keeps the order, and the check before it keeps duplicates out.
    if (!enabled)
        std::erase(keywords, keyword);
    else if (!HasKeyword(keyword))
        keywords.emplace(std::lower_bound(keywords.begin(), keywords.end(), keyword), keyword);
}

bool HasKeyword(std::string_view keyword)
{
    return std::binary_search(Keywords().begin(), Keywords().end(), keyword);
}

const std::vector<std::string>& Keywords()
{
    return World::Get<Globals>().Keywords;
}

void SetFloat(ShaderProperty property, float value)
{
    SetVector(property, {value, 0, 0, 0});
}

void SetVector(ShaderProperty property, Vec4 value)
{
    // Writes to None are dropped, so entry 0 keeps its initial value.
    if (property != ShaderProperty::None)
        World::Get<Globals>().Values.at(static_cast<std::size_t>(property)) = value;
}

Vec4 Value(ShaderProperty property)
{
    return World::Get<Globals>().Values.at(static_cast<std::size_t>(property));
}

} // namespace Engine::ShaderGlobals
