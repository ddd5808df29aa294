/*
 * Hands the game's settings to the engine and returns its result as the exit code.
 */
#include "Engine/Platform/Application.h"

int main()
{
    return Engine::RunApplication({
        .Title = "Fruit Stall",
        .Identifier = "fruit-stall",
        .Icon = "Sprites/UI/WindowIcon",
        .FirstScene = "Boot",
    });
}
