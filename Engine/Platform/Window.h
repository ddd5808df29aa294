#pragma once

#include "Engine/Platform/GraphicsContext.h"
#include "Engine/Platform/Viewport.h"
#include "Engine/Rendering/Picture.h"
#include "Engine/Scene/World.h"

#include <string>

namespace Engine {

/// The resizable portrait window, with an OpenGL ES 3.0 context that is current for as long as it lives.
/// The application owns it.
class Window {
public:
    /// Throws std::runtime_error, saying what is missing, without a display or OpenGL ES 3.0.
    explicit Window(const std::string& title);

    Viewport GetViewport() const;
    bool IsMinimised() const;

    void SetIcon(const Picture& icon);

    /// Tells a device that turns which ways up the game may be shown.
    void SetOrientation(Orientation orientation);

    /// Lets text be typed, which on a phone brings up the keyboard.
    void OfferKeyboard(bool offered);

    void Present();

private:
    GraphicsContext _context;
    Orientation _orientation = Orientation::Any;
};

} // namespace Engine
