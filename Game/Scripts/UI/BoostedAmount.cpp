/*
 * Fills in a pop-up's text and ends its life: Initialize must come first, since
 * OnAnimationComplete runs the callback stored there.
 */
#include "Game/Scripts/UI/BoostedAmount.h"

#include "Engine/Core/Format.h"
#include "Engine/Data/Type.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/UI/Label.h"

using namespace Engine;

namespace Game::Scripts::UI {

static const Registration<BoostedMoves> MOVES_REGISTRATION;
static const Registration<BoostedTime> TIME_REGISTRATION;

void BoostedAmount::Describe(Type<BoostedAmount>& type)
{
    type.Field("text", &BoostedAmount::_text)
        .Field("textFormat", &BoostedAmount::_textFormat)
        .Method("OnAnimationComplete", &BoostedAmount::OnAnimationComplete);
}

void BoostedAmount::Initialize(int amount, std::function<void()> onComplete)
{
    _onComplete = std::move(onComplete);
    // An amount of 5 reads "+5" with the format of BoostedMoves and "+5s" with that of
    // BoostedTime.
    _text->SetText(Format(_textFormat, {amount}));
}

void BoostedAmount::OnAnimationComplete()
{
    // Calling an empty std::function throws, so having no callback is allowed.
    if (_onComplete)
        _onComplete();
    Owner().Destroy();
}

} // namespace Game::Scripts::UI
