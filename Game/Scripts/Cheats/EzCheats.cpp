/*
 * Runs a panel whose pages are made on request. AddTab and AddStaticTab instantiate a page and
 * return a build context, through which the caller fills it with rows. Switchable pages are kept
 * by name, and `_activeTab` decides which of them is shown. Listeners of the panel and of its rows
 * record how to detach them in one shared list, which OnDestroy runs through.
 */
#include "Game/Scripts/Cheats/EzCheats.h"

#include "Game/Scripts/Core/GameManager.h"
#include "Game/Scripts/Core/Level.h"

#include "Engine/Data/Type.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/LayoutGroup.h"

#include <algorithm>
#include <stdexcept>

using namespace Engine;

namespace Game::Scripts::Cheats {

static const Registration<EzCheats> REGISTRATION;

void EzCheats::Describe(Type<EzCheats>& type)
{
    type.Field("openButton", &EzCheats::_openButton)
        .Field("closeButton", &EzCheats::_closeButton)
        .Field("ui", &EzCheats::_ui)
        .Field("tabContainerPrefab", &EzCheats::_tabContainerPrefab)
        .Field("tabSelectButtonPrefab", &EzCheats::_tabSelectButtonPrefab)
        .Field("prefabs", &EzCheats::_prefabs)
        .Field("tabsContainer", &EzCheats::_tabsContainer)
        .Field("staticTabContainer", &EzCheats::_staticTabContainer)
        .Field("tabSelectorContainer", &EzCheats::_tabSelectorContainer)
        .Method("Win", &EzCheats::Win)
        .Method("Lose", &EzCheats::Lose)
        .Method("Open", &EzCheats::Open)
        .Method("Close", &EzCheats::Close);
}

void EzCheats::OnCreate()
{
    Close();
    Instance = this;
}

void EzCheats::OnStart()
{
    Listen(*_openButton, _openButton->Clicked, [this] { Open(); }, _unsubscribeActions);
    Listen(*_closeButton, _closeButton->Clicked, [this] { Close(); }, _unsubscribeActions);
}

void EzCheats::OnDestroy()
{
    // An entry made by Listen checks that its control still exists, so controls may be destroyed
    // before the panel.
    for (const auto& unsubscribe : _unsubscribeActions)
        unsubscribe();
}

void EzCheats::SetUnlimitedMoves(bool unlimitedMoves)
{
    _unlimitedMoves = unlimitedMoves;
    // The flag is stored first, so a listener that reads UnlimitedMoves() gets the new value.
    UnlimitedMovesUpdated.Raise(unlimitedMoves);
}

void EzCheats::Win()
{
    if (const Ref<Level> level = GameManager::Instance->CurLevel())
        level->Win();
}

void EzCheats::Lose()
{
    if (const Ref<Level> level = GameManager::Instance->CurLevel())
        level->Lose();
}

EzCheatsBuildContext& EzCheats::AddTab(Ref<EzCheatsTab>* tab, const std::string& name)
{
    EzCheatsTab& page = _tabContainerPrefab.Instantiate(&*_tabsContainer);
    *tab = page;
    EzCheatsTabSelectorButton& selector = _tabSelectButtonPrefab.Instantiate(&*_tabSelectorContainer);
    selector.SetText(name);
    // Captures the name and not the entry, because `_tabs` may move its entries when it grows.
    Listen(selector, selector.OnClick(), [this, name] { SwitchToTab(name); }, _unsubscribeActions);
    if (FindTab(name))
        throw std::invalid_argument("There is already a tab named " + name);

    _tabs.push_back({name, page, selector});
    // Must come before ShowIfActive, which compares with `_activeTab`; otherwise the first page
    // would start hidden.
    if (_tabs.size() == 1)
        _activeTab = name;
    ShowIfActive(_tabs.back());
    // A single tab leaves nothing to choose, so the selector bar appears with the second.
    _tabSelectorContainer->Owner().SetActive(_tabs.size() > 1);
    return AddContext(page);
}

EzCheatsBuildContext& EzCheats::AddStaticTab()
{
    return AddContext(_tabContainerPrefab.Instantiate(&*_staticTabContainer));
}

void EzCheats::SwitchToTab(const std::string& name)
{
    const Tab* wanted = FindTab(name);
    if (!wanted)
        throw std::out_of_range("No tab named " + name);

    _activeTab = name;
    for (const Tab& tab : _tabs)
        ShowIfActive(tab);
    // The page is told to show only after its object has been activated.
    wanted->Page->InitiateShow();
    FixLayout();
}

void EzCheats::FixLayout()
{
    for (const Tab& tab : _tabs)
        LayoutGroup::Rebuild(tab.Page->Container());
    LayoutGroup::Rebuild(*_tabSelectorContainer);
}

void EzCheats::Open()
{
    for (const Ref<SceneObject>& object : _ui)
        object->SetActive(true);
    // The layouts are rebuilt once the objects are active, and before the active page is told to
    // show. Without tabs there is no such page.
    FixLayout();
    if (const Tab* active = FindTab(_activeTab))
        active->Page->InitiateShow();
}

void EzCheats::Close()
{
    for (const Ref<SceneObject>& object : _ui)
        object->SetActive(false);
}

EzCheatsBuildContext& EzCheats::AddContext(const EzCheatsTab& page)
{
    // The list keeps its elements in place, so references handed out earlier stay good as pages
    // are added. A page's context has no parent.
    return _contexts.emplace_back(page.Container(), nullptr, _prefabs, _unsubscribeActions);
}

const EzCheats::Tab* EzCheats::FindTab(const std::string& name) const
{
    const auto tab = std::ranges::find(_tabs, name, &Tab::Name);
    // Points into `_tabs`, so it is good only until the next tab is added.
    return tab == _tabs.end() ? nullptr : &*tab;
}

void EzCheats::ShowIfActive(const Tab& tab) const
{
    tab.Page->Owner().SetActive(tab.Name == _activeTab);
    tab.Selector->SetActive(tab.Name == _activeTab);
}

} // namespace Game::Scripts::Cheats
