#pragma once

#include "Game/Scripts/UI/TweenAnimated/TweenAnimatedUIElement.h"

#include "Engine/Core/Math.h"

#include <algorithm>
#include <functional>
#include <optional>

namespace Engine {
class Animator;
class Image;
class UIGroup;
} // namespace Engine

namespace Game::Scripts::Juice {
struct BounceConfiguration;
}

namespace Game::Scripts::UI {

class BoostedAmount;
class MovesLeftTextHolder;

/// What the views of the move counter and the countdown have in common.
class UICounter : public TweenAnimated::TweenAnimatedUIElement {
public:
    static void Describe(Engine::Type<UICounter>& type);

    /// A counter that was put away for the win screen stays away until the next level is played.
    void Show() override;
    virtual void UpdateVisibility(bool visible);
    /// Animation event.
    void HideAnimationComplete();

protected:
    void OnCreate() override;
    virtual void OnAwake() {}
    /// The text that shows the value during play.
    virtual MovesLeftTextHolder& MainText() const = 0;
    virtual bool IsUnlimited() const = 0;

    /// Shows the infinity icon in place of the value, or the other way round.
    void RefreshUnlimitedLook();
    /// Undoes whatever the end of the last level did to the counter.
    void ResetLook();
    void HideUntilNextActionPhase();
    /// Once the pop-up has arrived, calls back and bounces the whole counter.
    void Boost(BoostedAmount& popup, int amount, std::function<void()> onComplete,
               const Juice::BounceConfiguration& bounce);

    /// The colour of the lowest threshold that reaches the value, else of the highest. Nothing when the text is to keep
    /// its colour.
    template <class Entry>
    std::optional<Engine::Color> PickColor(const std::vector<Entry>& entries, int Entry::* threshold, int value) const
    {
        if (entries.size() < (IsUnlimited() ? 1 : 2))
            return std::nullopt;
        const Entry* lowest = nullptr;
        for (const Entry& entry : entries) {
            if (entry.*threshold >= value && (!lowest || entry.*threshold < lowest->*threshold))
                lowest = &entry;
        }
        const Engine::Color color = lowest && !IsUnlimited() ? lowest->Color : HighestColor(entries, threshold);
        return color == Engine::Color{} ? std::nullopt : std::optional(color);
    }

    /// Of the last entry with the highest threshold. There must be an entry.
    template <class Entry>
    static Engine::Color HighestColor(const std::vector<Entry>& entries, int Entry::* threshold)
    {
        return std::ranges::max_element(entries.rbegin(), entries.rend(), {}, threshold)->Color;
    }

    Engine::UIGroup& Title() const { return *_titleTextCg; }
    Engine::Image& UnlimitedIcon() const { return *_unlimitedMovesIcon; }
    Engine::Animator& DefeatAnimator() const { return *_defeatAnimator; }

private:
    Engine::Ref<Engine::UIGroup> _contentHolderCG;
    Engine::Ref<Engine::UIGroup> _titleTextCg;
    Engine::Ref<Engine::Image> _unlimitedMovesIcon;
    Engine::Ref<Engine::Animator> _defeatAnimator;

    bool _hiddenUntilNextActionPhase = false;
};

} // namespace Game::Scripts::UI
