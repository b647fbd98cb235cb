/*
 * Starts a module's load, reports its outcome when polled, and hands out factories by class name.
 */
#include "host/class_loader.hpp"

namespace zoppel {

GameModule GameModule::builtIn() {
    return {.classes = {{"Zoppel", [](Stage& stage) { return std::make_unique<Zoppel>(stage); }}}};
}

void ClassLoader::load(std::string_view path) {
    path_ = path;
    module_.load();
}

std::string_view ClassLoader::poll() const {
    const GameModule::Progress progress = module_.progress();
    if (progress == GameModule::Progress::Loading) return {};
    // Any state other than Loading and Loaded counts as an error.
    return progress == GameModule::Progress::Loaded ? CLASS_LOADED : LOAD_ERROR;
}

GameFactory ClassLoader::getClass(std::string_view className) const {
    // The map's std::less<> allows a lookup by string_view without building a string.
    const auto found = module_.classes.find(className);
    if (found != module_.classes.end()) return found->second;
    device_.reportError(std::string(className) + " definition not found in " + path_);
    return nullptr;
}

}  // namespace zoppel
