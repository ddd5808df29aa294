#pragma once

namespace Engine {

/// Counts the work that preparing ahead takes out of the frames that first show something, so that a test can see that
/// none is left there. Counted for the whole process, since worker threads count too.
namespace WorkTally {

enum class Kind {
    Parsing,   ///< A data file.
    Decoding,  ///< A picture or a whole sound.
    Uploading, ///< A picture, mesh or glyph page sent to the GPU.
    Building,  ///< A mesh, a glyph's field or a shader variant made.
};

void Add(Kind kind);
int CountOf(Kind kind);

} // namespace WorkTally
} // namespace Engine
