#pragma once

#include "Game/Scripts/UI/TweenAnimated/TweenAnimatedUIElement.h"

namespace Engine {
class Label;
}

/// The coin counter.
class UICoins final : public Game::Scripts::UI::TweenAnimated::TweenAnimatedUIElement {
public:
    static inline Engine::Ref<UICoins> Instance;

    static void Describe(Engine::Type<UICoins>& type);

    /// On the win screen it keeps the total from before the reward, which the flying coins then raise.
    void Show() override;
    /// Shows the saved coins, and has the booster bar check what they buy.
    void UpdateText();
    /// Adds to the number shown, whatever is saved.
    void ForceUpdateText(int increment);
    void ForceText(int value);

private:
    void OnCreate() override;

    Engine::Ref<Engine::Label> _textCoinsCnt;
};
