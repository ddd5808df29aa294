#pragma once

#include "Engine/Core/DeviceObject.h"

// OpenAL Soft exports its extensions, so they need no looking up.
#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

namespace Engine {

using AlBuffer = DeviceObject<alGenBuffers, alDeleteBuffers>;
using AlFilter = DeviceObject<alGenFilters, alDeleteFilters>;
using AlSource = DeviceObject<alGenSources, alDeleteSources>;

} // namespace Engine
