#pragma once

#include "Engine/Core/Math.h"
#include "Engine/Scene/System.h"

#include <span>
#include <string>
#include <vector>

namespace Engine {

// clang-format off
enum class Key {
    None,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Enter, Backspace, Escape,
};
// clang-format on

enum class TouchPhase { Began, Moved, Stationary, Ended, Cancelled };

struct Touch {
    int Finger = 0;
    Vec2 Position;
    TouchPhase Phase = TouchPhase::Began;
};

/// A button or pointer in this frame.
struct ButtonState {
    bool WentDown = false;
    bool IsHeld = false;
    bool WentUp = false;
};

/// This frame's input. Positions are screen pixels from the bottom left. Touch and mouse never echo each other.
namespace Input {

/// Oldest first. A touch is listed for the last time in the frame in which it ends.
std::span<const Touch> Touches();

/// The left button.
ButtonState Mouse();
Vec2 MousePosition();

/// The primary pointer: the first touch, or the mouse when there is none.
ButtonState Pointer();

/// Where the primary pointer is, or last was.
Vec2 PointerPosition();

bool KeyWentDown(Key key);

/// UTF-8.
const std::string& TypedText();

} // namespace Input

/// All that the Input functions tell of one frame.
struct InputState {
    std::vector<Touch> Touches;
    ButtonState Mouse;
    Vec2 MousePosition;
    Vec2 PointerPosition;
    std::vector<Key> KeysDown;
    std::string TypedText;
};

/// Where the platform, or a test, reports input: World::Get<InputFeed>(). Reports take effect in the next frame.
/// A press and release between two frames are spread over two, so that no tap is lost however slow the frames are.
class InputFeed final : public System {
public:
    static constexpr Phase PHASE = Phase::Input;

    void FingerDown(int finger, Vec2 position);
    void FingerMove(int finger, Vec2 position);
    void FingerUp(int finger);
    void FingerCancel(int finger);

    void MouseMove(Vec2 position);
    void MouseDown();
    void MouseUp();

    void KeyDown(Key key);
    void TypeText(std::string_view text);

    void Step() override;

    const InputState& State() const { return _state; }

private:
    /// The mouse is reported like a finger: its button begins and ends it.
    struct Report {
        bool IsMouse = false;
        Touch Change;
    };

    void AgePointers();

    /// Each gives false when its pointer has already gone down or up in this frame, and the report must wait.
    bool ApplyToFinger(const Touch& change);
    bool ApplyToMouse(const Touch& change);

    InputState _state;
    std::vector<Report> _reports;
    std::vector<Key> _reportedKeys;
    std::string _reportedText;
};

} // namespace Engine
