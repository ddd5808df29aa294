#pragma once

#include "Engine/Core/Ref.h"
#include "Engine/Scene/Component.h"

#include <vector>

namespace Game::Scripts::Gameplay {
class TutorialStage;
}

/// Runs its stages one after another, and then makes the current level a common one. One lives in the game scene.
class Tutorial final : public Engine::Component {
public:
    static inline Engine::Ref<Tutorial> Instance;

    static void Describe(Engine::Type<Tutorial>& type);

    /// Starts from the first stage.
    void InitTutorial();
    /// Hides every stage and arms the current one, or ends the tutorial when none is left.
    void ChangeStage();
    /// Does nothing once the tutorial has ended.
    void ProgressStage();
    /// Hides every stage.
    void ClearTutorial();

private:
    void OnCreate() override;
    void OnStart() override;

    bool HasStageLeft() const { return _stageIndex < std::ssize(_tutorialStages); }

    int _stageIndex = 0;
    std::vector<Engine::Ref<Game::Scripts::Gameplay::TutorialStage>> _tutorialStages;
};
