/*
 * Turns layer names into numbers. The two built-in names are answered first, and the rest are
 * looked up in a settings asset whose numbers are checked as it loads.
 */
#include "Engine/Scene/Layers.h"

#include "Engine/Core/Log.h"
#include "Engine/Data/Type.h"

namespace Engine {

namespace {

class LayerNames final : public Asset {
public:
    static void Describe(Type<LayerNames>& type) { type.Field("layers", &LayerNames::_layers); }

    int Find(std::string_view name) const
    {
        const auto found = _layers.find(name);
        return found == _layers.end() ? -1 : found->second;
    }

private:
    void OnLoad() override
    {
        for (const auto& [name, layer] : _layers) {
            // Accepts 0 to 31: a shift by 32 in LayerMask::Contains would be undefined for its 32
            // bits.
            if (layer < 0 || layer >= Layers::COUNT)
                throw std::invalid_argument(
                    fmt::format("expected a number below {} for the layer '{}'", Layers::COUNT, name));
        }
    }

    std::map<std::string, int, std::less<>> _layers;
};

const Registration<LayerNames> REGISTRATION;

} // namespace

int Layers::ByName(std::string_view name)
{
    // Compared before the file is consulted, so an entry there cannot renumber a built-in name.
    if (name == "Default")
        return DEFAULT;
    if (name == "NoRays")
        return NO_RAYS;
    const AssetRef<LayerNames> names = Assets::Load<LayerNames>("Settings/Layers");
    return names ? names->Find(name) : -1;
}

} // namespace Engine
