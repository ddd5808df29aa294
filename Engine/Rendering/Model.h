#pragma once

#include "Engine/Core/Math.h"
#include "Engine/Data/Asset.h"

namespace Engine {

/// One mesh, described in data as lathed profiles and primitives and merged when it is first needed.
class Model final : public Asset {
public:
    static void Describe(Type<Model>& type);

    /// In the model's own space.
    Bounds GetBounds() const;
};

} // namespace Engine
