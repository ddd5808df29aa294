#pragma once

#include "Engine/Scene/Component.h"

#include <string>

namespace Game::Scripts::Core {
class SceneTransitionController;
}

/// Sets up the screen and has the game scene loaded. It is made by the boot scene, and stays for the whole run.
class AppManager final : public Engine::Component {
public:
    static inline Engine::Ref<AppManager> Instance;

    static void Describe(Engine::Type<AppManager>& type);

private:
    void OnCreate() override;
    void OnStart() override;

    Engine::Routine DealyLoadGameScene(float seconds);

    int _targetFramerate = 0;
    std::string _gameEntrySceneName;
    float _loadingScreenTime = 0; ///< Seconds before the load starts.
    Engine::Ref<Game::Scripts::Core::SceneTransitionController> _sceneTransitionController;
};
