/*
 * Lets a motor drive a virtual SDL controller and checks the strengths that reach its rumble
 * callback.
 */
#include "Engine/Platform/DeviceMotor.h"

#include <SDL2/SDL.h>
#include <gmock/gmock.h>

namespace Tests {
namespace {

using namespace Engine;

TEST(DeviceMotorTest, AControllerRumblesAtEachStretchsStrength)
{
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_JOYSTICK | SDL_INIT_HAPTIC), 0);
    if (SDL_NumJoysticks() > 0 || SDL_NumHaptics() > 0)
        GTEST_SKIP() << "A real device would be chosen before the test's";
    // Runs before the controller is attached, so a motor that finds no device must take the call
    // as well.
    DeviceMotor().Vibrate({1, 0.1f});

    std::vector<int> felt;
    const SDL_VirtualJoystickDesc controller{.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION,
                                             .userdata = &felt,
                                             .Rumble = [](void* strengths, Uint16 strength, Uint16) {
                                                 static_cast<std::vector<int>*>(strengths)->push_back(strength);
                                                 return 0;
                                             }};
    ASSERT_EQ(SDL_JoystickAttachVirtualEx(&controller), 0);
    {
        // Made once the controller is there to be found, and destroyed by the end of this scope,
        // before the subsystems shut down.
        DeviceMotor motor;
        for (const float strength : {1.0f, 0.25f, 0.0f})
            motor.Vibrate({strength, 0.1f});
    }
    SDL_QuitSubSystem(SDL_INIT_JOYSTICK | SDL_INIT_HAPTIC);
    // A quarter of 65535 is 16383.75, cut down to 0x3fff. The match is exact, so no call beyond
    // the three may reach the controller.
    EXPECT_THAT(felt, testing::ElementsAre(0xffff, 0x3fff, 0));
}

} // namespace
} // namespace Tests
