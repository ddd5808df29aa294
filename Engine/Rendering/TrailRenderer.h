#pragma once

#include "Engine/Core/Math.h"
#include "Engine/Rendering/Drawable.h"
#include "Engine/Rendering/Texture.h"

#include <vector>

namespace Engine {

/// Draws a tapering ribbon along the way that its object has lately come.
/// In data: time (0.3 seconds that it lasts), width (0.2 world units), startColor, endColor, sprite, order, onTop.
class TrailRenderer final : public Drawable {
public:
    static void Describe(Type<TrailRenderer>& type);

    /// At the object, and at the tail.
    Color StartColor() const { return _startColor; }
    void SetStartColor(Color color) { _startColor = color; }
    Color EndColor() const { return _endColor; }
    void SetEndColor(Color color) { _endColor = color; }

    void Submit(DrawQueue& queue) const override;

private:
    struct Footprint {
        Vec3 Position;
        double Time = 0;
    };

    void LateUpdate() override;
    void OnDisable() override;

    float _time = 0.3f;
    float _width = 0.2f;
    Color _startColor = WHITE;
    Color _endColor = WHITE;
    AssetRef<Sprite> _sprite;
    int _order = 0;
    bool _isOnTop = false;

    std::vector<Footprint> _footprints; ///< Oldest first.
};

} // namespace Engine
