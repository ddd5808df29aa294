#pragma once

#include "Engine/Scene/Component.h"

/// Wipes all saved progress.
class PrefsCheat final : public Engine::Component {
public:
    static void Describe(Engine::Type<PrefsCheat>& type);

    /// Also ends the current level as a loss.
    void ResetPrefs();
};
