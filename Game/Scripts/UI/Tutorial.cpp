/*
 * Walks an index through a list of stages. ChangeStage arms the stage at the index with a callback
 * to ProgressStage, which raises the index and calls ChangeStage again, until no stage is left and
 * the current level, if there is one, is told to end its tutorial.
 */
#include "Game/Scripts/UI/Tutorial.h"

#include "Game/Scripts/Core/GameManager.h"
#include "Game/Scripts/Core/Level.h"
#include "Game/Scripts/Gameplay/TutorialStage.h"

#include "Engine/Data/Type.h"

using namespace Engine;

static const Registration<Tutorial> REGISTRATION;

void Tutorial::Describe(Type<Tutorial>& type)
{
    type.Field("tutorialStages", &Tutorial::_tutorialStages)
        .Method("InitTutorial", &Tutorial::InitTutorial)
        .Method("ProgressStage", &Tutorial::ProgressStage)
        .Method("ClearTutorial", &Tutorial::ClearTutorial);
}

void Tutorial::OnCreate()
{
    Instance = this;
}

void Tutorial::OnStart()
{
    ClearTutorial();
}

void Tutorial::InitTutorial()
{
    _stageIndex = 0;
    ChangeStage();
}

void Tutorial::ChangeStage()
{
    ClearTutorial();
    if (HasStageLeft())
        _tutorialStages[_stageIndex]->TriggerStageActivation([self = Ref(this)] { self->ProgressStage(); });
    else if (const auto level = GameManager::Instance->CurLevel())
        level->EndTutorial();
}

void Tutorial::ProgressStage()
{
    // With three stages the index stops at 3. Returning here keeps a late call from ending the
    // level's tutorial a second time.
    if (!HasStageLeft())
        return;
    ++_stageIndex;
    ChangeStage();
}

void Tutorial::ClearTutorial()
{
    for (const auto& stage : _tutorialStages)
        stage->UpdateVisible(false);
}
