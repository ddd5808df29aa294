#pragma once

#include "Engine/Haptics/Haptics.h"

#include <vector>

namespace Tests {

/// The current world's vibration motor for as long as it lives, which the world must outlast.
class RecordingMotor final : public Engine::IVibrationMotor {
public:
    RecordingMotor() { Engine::Haptics::SetMotor(this); }
    ~RecordingMotor() override { Engine::Haptics::SetMotor(nullptr); }

    void Vibrate(Engine::Vibration vibration) override { Vibrations.push_back(vibration); }

    std::vector<Engine::Vibration> Vibrations;
};

} // namespace Tests
