/*
 * Draws one goal's picture and count, and fades in a mark with a bounce when the amounts match.
 * Each update sets the whole look afresh, so an entry can be handed a different goal.
 */
#include "Game/Scripts/UI/UIGoalEntry.h"

#include "Game/Scripts/Settings/SettingsFacade.h"

#include "Engine/Core/Format.h"
#include "Engine/Data/Type.h"
#include "Engine/Scene/Transform.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Label.h"
#include "Engine/UI/UIGroup.h"

using namespace Engine;

namespace Game::Scripts::UI {

static const Registration<UIGoalEntry> REGISTRATION;

static const AssetRef<Sprite>& SpriteOf(Gameplay::GoalType type, const Settings::GoalsJuice& juice)
{
    if (type == Gameplay::GoalType::Type1)
        return juice.Type1Sprite;
    // Any type other than the first two gets the third sprite.
    return type == Gameplay::GoalType::Type2 ? juice.Type2Sprite : juice.Type3Sprite;
}

void UIGoalEntry::Describe(Type<UIGoalEntry>& type)
{
    type.Field("image", &UIGoalEntry::_image)
        .Field("completeCg", &UIGoalEntry::_completeCg)
        .Field("text", &UIGoalEntry::_text)
        .Field("textFormat", &UIGoalEntry::_textFormat);
}

void UIGoalEntry::UpdateState(const Gameplay::LevelGoal& goal, int completeAmount, int neededAmount)
{
    const Settings::GoalsJuice& juice = Settings::SettingsFacade::Instance()->GetJuiceSettings().Goals();
    // The text takes the needed amount from the goal, the test below from the argument; UIGoals
    // passes the same number for both.
    _text->SetText(Format(_textFormat, {completeAmount, goal.NeededAmount()}));
    _image->SetSprite(SpriteOf(goal.Type, juice));

    // Clears a mark left by an earlier goal. A goal that needs 0 is marked again at once.
    _completeCg->SetAlpha(0);
    if (completeAmount == neededAmount) {
        Sequence(*this)
            .Append(Juice::Bounce(_image->GetTransform(), juice.GoalCompleteBounce))
            .Join(Juice::Fade(*_completeCg, juice.CompleteMarkFadeIn));
    }
}

} // namespace Game::Scripts::UI
