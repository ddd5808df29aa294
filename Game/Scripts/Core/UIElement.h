#pragma once

#include "Engine/Scene/Component.h"

/// A piece of UI that the UIManager shows and hides. The alternate pair is used while a pop-up covers the state.
class UIElement : public Engine::Component {
public:
    /// Whether AltShow and AltHide switch the object on and off.
    virtual bool SetActiveOnAlts() const { return true; }
    virtual void Show();
    virtual void AltShow();
    virtual void Hide();
    virtual void AltHide();

protected:
    virtual void OnShow() {}
    virtual void OnHide() {}
};
