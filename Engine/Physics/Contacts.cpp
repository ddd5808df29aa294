/*
 * Collects contacts from Box2D's callbacks during a step and raises their events from Report, when
 * the world is no longer locked and handlers may destroy fixtures. An ended contact only has its
 * entry nulled; entries are erased after Report's loop.
 */
#include "Engine/Physics/Contacts.h"

#include "Engine/Core/Log.h"
#include "Engine/Physics/Body.h"
#include "Engine/Physics/SimulatedShape.h"

#include <box2d/b2_contact.h>

#include <algorithm>

namespace Engine {
namespace {

void Tell(const SimulatedShape& shape, const SimulatedShape& other, bool isNew)
{
    if (const SimulatedBody* simulated = shape.AttachedBody()) {
        const Body& body = simulated->Owner();
        Log::Guard([&] { (isNew ? body.ContactBegan : body.ContactStayed).Raise(other.Owner().Owner()); });
    }
}

} // namespace

void Contacts::Report()
{
    // Contacts begin only inside a step, so handlers never make the list grow.
    for (Touch& touch : _touches) {
        if (touch.Contact)
            Tell(*touch.First, *touch.Second, touch.IsNew);
        // Asked again, because the first handler may have ended the contact and destroyed the
        // shapes.
        if (touch.Contact)
            Tell(*touch.Second, *touch.First, touch.IsNew);
        touch.IsNew = false;
    }
    std::erase_if(_touches, [](const Touch& touch) { return !touch.Contact; });
}

void Contacts::BeginContact(b2Contact* contact)
{
    _touches.push_back(
        {contact, &SimulatedShape::Of(*contact->GetFixtureA()), &SimulatedShape::Of(*contact->GetFixtureB())});
}

void Contacts::EndContact(b2Contact* contact)
{
    // Also runs inside Report's loop when a handler ends a contact, so the entry must stay in the
    // list.
    if (const auto touch = std::ranges::find(_touches, contact, &Touch::Contact); touch != _touches.end())
        touch->Contact = nullptr;
}

} // namespace Engine
