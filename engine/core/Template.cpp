#include "engine/core/Template.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace engine {
namespace {
std::vector<const Template*>& Registry() {
    static std::vector<const Template*> registry;
    return registry;
}
}  // namespace

Template::Template(std::string name, Builder builder)
    : name_(std::move(name)), builder_(std::move(builder)) {
    Registry().push_back(this);
}

Template::~Template() {
    auto& r = Registry();
    r.erase(std::remove(r.begin(), r.end(), this), r.end());
}

const Template* Template::Find(std::string_view name) {
    // The latest registration wins, so a test can shadow a game template.
    auto& r = Registry();
    for (auto it = r.rbegin(); it != r.rend(); ++it)
        if ((*it)->name() == name) return *it;
    return nullptr;
}

}  // namespace engine
