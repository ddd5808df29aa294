// A window with the game's context that only clears, as long as the game's first frames last, and then prints its peak
// resident memory in the bench's form. The bench weighs the game's memory against it, so it is built apart from the
// engine and the game and loads none of their libraries.

#include "Tools/Playtest/Benchmark/PeakResident.h"

#include "Engine/Platform/GraphicsContext.h"

#include <GLES3/gl3.h>

#include <cstdio>
#include <cstdlib>
#include <exception>

int main(int count, char** words)
{
    constexpr int FRAMES = 120;
    if (count != 3) {
        std::fprintf(stderr, "usage: bare-window WIDTH HEIGHT\n");
        return 2;
    }
    try {
        const Engine::GraphicsContext context(
            {.Size = Engine::Vec2Int(std::atoi(words[1]), std::atoi(words[2])), .IsOffscreen = true});
        if (!context.IsMultisampled())
            throw std::runtime_error("4x multisampling is not available");
        for (int frame = 0; frame < FRAMES; ++frame) {
            glClearColor(0.4f, 0.7f, 0.9f, 1);
            glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
            glFinish();
        }
        std::printf("{\"peak_resident_kb\":%ld}\n", Playtest::PeakResidentKb());
        return EXIT_SUCCESS;
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "error: %s\n", failure.what());
        return EXIT_FAILURE;
    }
}
