/*
 * Carries the loading overlay across a scene change and moves its bar in two parts. Load first
 * follows the real load up to a random cap, then fills the rest over a set time. Once the scene is
 * ready it asks the LevelTransitionController to cover the screen, and the callback of that
 * covering starts the game flow and fades this overlay out.
 */
#include "Game/Scripts/Core/SceneTransitionController.h"

#include "Game/Scripts/Core/GameManager.h"
#include "Game/Scripts/Core/LevelTransitionController.h"
#include "Game/Scripts/Core/StaticPrefs.h"
#include "Game/Scripts/Settings/SettingsFacade.h"

#include "Engine/Core/Format.h"
#include "Engine/Data/Type.h"
#include "Engine/Scene/SceneLoad.h"
#include "Engine/Tweens/Tweens.h"
#include "Engine/UI/Label.h"
#include "Engine/UI/Slider.h"
#include "Engine/UI/UIGroup.h"

namespace Game::Scripts::Core {

using namespace Engine;

static const Registration<SceneTransitionController> REGISTRATION;

/// A load's progress when only the scene's activation is left.
static constexpr float PROGRESS_WHEN_READ = 0.9f;
static constexpr float NEARLY_READ = 0.99f;

void SceneTransitionController::Describe(Type<SceneTransitionController>& type)
{
    using Self = SceneTransitionController;
    type.Field("screenCg", &Self::_screenCg)
        .Field("slider", &Self::_slider)
        .Field("progressText", &Self::_progressText)
        .Field("progressFormat", &Self::_progressFormat)
        .Field("actualSceneLoadingPercentage", &Self::_actualSceneLoadingPercentage)
        .Field("progressAppearConfig", &Self::_progressAppearConfig)
        .Field("progressDisappearConfig", &Self::_progressDisappearConfig)
        .Field("delayBeforeHideTransitionScreen", &Self::_delayBeforeHideTransitionScreen)
        .Field("isLoadingTransition", &Self::_isLoadingTransition);
}

void SceneTransitionController::OnCreate()
{
    Instance = this;
    _screenCg->SetAlpha(0);
    ShowProgress(0);
    // Load goes on running after the old scene has gone, so its object has to survive the change.
    Owner().KeepAcrossScenes();
}

void SceneTransitionController::LoadScene(std::string sceneName)
{
    Juice::Fade(*_screenCg, _progressAppearConfig);
    StartRoutine(Load(std::move(sceneName)));
}

Routine SceneTransitionController::Load(std::string sceneName)
{
    const SceneLoad load = SceneLoad::Start(sceneName);
    const float cap = static_cast<float>(_actualSceneLoadingPercentage.Random()) / 100;
    while (!load.IsDone()) {
        // With a cap of 60 percent, a load progress of 0.45 counts as half read and puts the bar
        // at 0.3.
        const float read = Clamp01(load.Progress() / PROGRESS_WHEN_READ);
        ShowProgress(cap * read);
        // Leaves without waiting for IsDone; the loop after the fill does that.
        if (read > NEARLY_READ)
            break;
        co_yield Wait::NextFrame();
    }

    const float fillSeconds = Settings::SettingsFacade::Instance()->GetStartupSettings().LoadingScreenDuration();
    // Starts from where the bar stands, so it does not jump. If the load was done before the first
    // check, the bar fills from 0.
    Tweens::Value(*this, _slider->Value(), 1, fillSeconds, [this](float progress) { ShowProgress(progress); });
    co_yield Wait::Seconds(fillSeconds);

    // The cover's controller sets Instance in its own OnCreate, so a finished load alone is not
    // enough to go on.
    while (!load.IsDone() || !LevelTransitionController::Instance)
        co_yield Wait::NextFrame();

    LevelTransitionController::Instance->ShowScreen([self = Ref(this)] {
        GameManager::Instance->SceneTransitionComplete();
        self->FadeOut();
    });
}

void SceneTransitionController::ShowProgress(float progress)
{
    _slider->SetValue(progress);
    // The inner format fixes two decimals: 0.5 becomes 50.00, and the default outer format makes
    // it "Loading: 50.00%".
    _progressText->SetText(Format(_progressFormat, {Format("{0:F2}", {progress * 100})}));
}

void SceneTransitionController::FadeOut()
{
    Juice::Fade(*_screenCg, _progressDisappearConfig).OnComplete([self = Ref(this)] {
        // AudioManager holds its ambient sources back until this flag is set.
        if (self->_isLoadingTransition)
            StaticPrefs::SetLoadingComplete(true);
        self->Owner().Destroy();
    });
}

} // namespace Game::Scripts::Core
