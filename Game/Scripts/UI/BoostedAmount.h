#pragma once

#include "Engine/Core/Ref.h"
#include "Engine/Scene/Component.h"

#include <functional>
#include <string>
#include <utility>

namespace Engine {
class Label;
}

namespace Game::Scripts::UI {

/// A pop-up that carries an added amount to a counter. It lives until its animation's last frame says so.
class BoostedAmount : public Engine::Component {
public:
    static void Describe(Engine::Type<BoostedAmount>& type);

    void Initialize(int amount, std::function<void()> onComplete);
    /// Animation event: the amount has arrived.
    void OnAnimationComplete();

protected:
    explicit BoostedAmount(std::string textFormat) : _textFormat(std::move(textFormat)) {}

private:
    Engine::Ref<Engine::Label> _text;
    std::string _textFormat;
    std::function<void()> _onComplete;
};

class BoostedMoves final : public BoostedAmount {
public:
    BoostedMoves() : BoostedAmount("+{0}") {}
};

class BoostedTime final : public BoostedAmount {
public:
    BoostedTime() : BoostedAmount("+{0}s") {}
};

} // namespace Game::Scripts::UI
