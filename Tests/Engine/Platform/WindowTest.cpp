/*
 * Passes SDL mouse and finger events through a fixed viewport and checks the input the game reads
 * after a step, then checks that the frame pacer holds frames back.
 */
#include "Tests/Support/WorldTest.h"

#include "Engine/Input/Input.h"
#include "Engine/Platform/FramePacer.h"
#include "Engine/Platform/InputEvents.h"

#include <SDL2/SDL_events.h>

namespace Tests {
namespace {

using namespace Engine;

class WindowInputTest : public WorldTest {
protected:
    /// A dense display, and a window so wide that the screen is 1200 by 1600 between bars of 400 pixels.
    static constexpr Viewport WIDE{{1000, 800}, {2000, 1600}};

    void Report(const SDL_Event& event)
    {
        ReportInput(event, WIDE);
        Step();
    }

    void PressMouse(int x, int y, Uint32 mouse = 0)
    {
        Report({.button = {.type = SDL_MOUSEBUTTONDOWN, .which = mouse, .button = SDL_BUTTON_LEFT, .x = x, .y = y}});
    }
};

TEST_F(WindowInputTest, PositionsBecomePixelsFromTheScreensBottomLeft)
{
    PressMouse(250, 200);
    EXPECT_TRUE(Input::Mouse().WentDown);
    // Window point (250, 200) is pixel (500, 400) on this display. Taking off the bar gives x =
    // 100, and counting from the bottom gives y = 1600 - 400 = 1200.
    EXPECT_EQ(Input::MousePosition(), Vec2(100, 1200));

    Report({.tfinger = {.type = SDL_FINGERDOWN, .x = 0.5f, .y = 0.75f}});
    ASSERT_EQ(Input::Touches().size(), 1U);
    // Finger positions are fractions of the whole window, bars included: 0.5 * 2000 - 400 = 600
    // and 1600 - 0.75 * 1600 = 400.
    EXPECT_EQ(Input::Touches()[0].Position, Vec2(600, 400));
}

TEST_F(WindowInputTest, EchoesAndPressesOnTheBarsAreIgnored)
{
    // This point is in the middle of the screen, so only the id, which marks a mouse event made
    // from a touch, can rule it out.
    PressMouse(500, 400, SDL_TOUCH_MOUSEID);
    PressMouse(150, 400);
    Report({.tfinger = {.type = SDL_FINGERDOWN, .touchId = SDL_MOUSE_TOUCHID, .x = 0.5f, .y = 0.5f}});
    Report({.tfinger = {.type = SDL_FINGERDOWN, .x = 0.9f, .y = 0.5f}});
    // No press above is released, so one that got through would still be held here.
    EXPECT_FALSE(Input::Pointer().IsHeld);
}

TEST(FramePacerTest, FramesComeNoFasterThanTheTargetRate)
{
    FramePacer pacer;
    double seconds = 0;
    for (int frame = 0; frame < 10; ++frame)
        seconds += pacer.WaitForFrame(100);
    // Ten frames at 100 a second take 0.1 seconds, less a little for rounding.
    EXPECT_GE(seconds, 0.0999);
}

} // namespace
} // namespace Tests
