#pragma once

#include <utility>

namespace Engine {

/// Owns one numbered object of the current graphics or sound context, which must outlive it.
template <auto Generate, auto Delete>
class DeviceObject {
public:
    DeviceObject() { Generate(1, &_name); }
    DeviceObject(DeviceObject&& other) noexcept : _name(std::exchange(other._name, 0)) {}
    ~DeviceObject() { Delete(1, &_name); }

    DeviceObject& operator=(DeviceObject&& other) noexcept
    {
        std::swap(_name, other._name);
        return *this;
    }

    unsigned Name() const { return _name; }

private:
    unsigned _name = 0;
};

} // namespace Engine
