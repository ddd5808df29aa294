#pragma once

// OpenAL Soft exports its extensions, so they need no looking up.
#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

namespace Engine {

/// Owns one object of the current OpenAL context.
template <auto Generate, auto Delete>
class AlObject {
public:
    AlObject() { Generate(1, &_name); }
    AlObject(const AlObject&) = delete;
    AlObject& operator=(const AlObject&) = delete;
    ~AlObject() { Delete(1, &_name); }

    ALuint Name() const { return _name; }

private:
    ALuint _name = 0;
};

using AlBuffer = AlObject<alGenBuffers, alDeleteBuffers>;
using AlFilter = AlObject<alGenFilters, alDeleteFilters>;
using AlSource = AlObject<alGenSources, alDeleteSources>;

} // namespace Engine
