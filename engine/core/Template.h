#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace engine {

class GameObject;

// A named builder of an object tree with its tuning values (what other engines call a prefab).
// World::Instantiate runs the builder on a fresh root; nothing in the tree wakes until the builder
// has returned, so components see their tuning values in Awake. A template's identity (its
// address) is what the object pool keys on.
class Template {
public:
    using Builder = std::function<void(GameObject& root)>;

    Template(std::string name, Builder builder);
    Template(const Template&) = delete;
    Template& operator=(const Template&) = delete;
    ~Template();

    const std::string& name() const { return name_; }
    void Build(GameObject& root) const { builder_(root); }

    // Templates are findable by name while they live ("Popup/ConfirmPopup").
    static const Template* Find(std::string_view name);

private:
    std::string name_;
    Builder builder_;
};

}  // namespace engine
