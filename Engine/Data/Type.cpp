/*
 * Reaches a described field or method of an object by name at run time. Both functions search the
 * object's description and answer with an empty writer or false, not an error, when nothing
 * suitable is found.
 */
#include "Engine/Data/Type.h"

namespace Engine {

PropertyWriter FindPropertyWriter(Object& target, std::string_view field)
{
    const Detail::BoundField found = Detail::DescribedOf(target).FindField(field);
    if (!found || !found.Info->Write)
        return {};
    return [found](Vec4 numbers) { found.Info->Write(found.Self, found.Info->Pointer, numbers); };
}

bool CallByName(Object& target, std::string_view method)
{
    const Detail::BoundMethod found = Detail::DescribedOf(target).FindMethod(method);
    if (!found || found.TakesArgument())
        return false;
    found();
    return true;
}

} // namespace Engine
