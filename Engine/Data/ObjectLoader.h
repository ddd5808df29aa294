#pragma once

#include "Engine/Data/Kind.h"
#include "Engine/Data/Node.h"
#include "Engine/Scene/SceneObject.h"

#include <optional>
#include <string>
#include <vector>

namespace Engine::Detail {

/// Turns one parsed file into scene objects. All objects and components are made before any field is read, so that a
/// path may point anywhere in the file. It lives for one call of LoadHeld.
class ObjectLoader {
public:
    struct Options {
        Transform* Parent = nullptr;
        std::optional<Vec3> WorldPosition; ///< Also clears the rotation.
        bool CallsRunMethods = true;
    };

    /// While it lives, paths start from one loaded object; by default from none, which makes any path a fault.
    class Scope {
    public:
        explicit Scope(const ObjectLoader* loader = nullptr, int object = 0);
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;
        ~Scope();

    private:
        friend class ObjectLoader;

        const ObjectLoader* _loader;
        int _object;
        const Scope* _outer;
    };

    /// The root is held (see SceneGraph::Hold). Throws DataError, and then leaves nothing behind.
    static SceneObject& LoadHeld(const Node& file, const Options& options);

    static std::string RootName(const Node& file);

    /// What a `path` or `path:Type#label` that was written in a node stands for, in the innermost Scope.
    static Object& Resolve(const Node& where, std::string_view reference, const Kind& kind);

private:
    static constexpr int NO_PARENT = -1;

    struct LoadedObject {
        SceneObject* Value;
        const Node* Source;
        int Parent; ///< An index into the same list.
    };

    struct LoadedComponent {
        Component* Value;
        const Node::Entry* Source;
        int Owner;
    };

    void Load(const Node& file, const Options& options);
    void AddObject(const Node& node, std::string name, Transform* parent, int parentIndex);
    void AddComponent(const Node::Entry& entry, int owner);

    const SceneObject& TopOfFile(const Node& where, int from) const;
    SceneObject& FindObject(const Node& where, std::string_view path, int from) const;
    Object* FindByKey(SceneObject& object, std::string_view key) const;

    std::vector<LoadedObject> _objects; ///< In hierarchy order.
    std::vector<LoadedComponent> _components;
};

} // namespace Engine::Detail
