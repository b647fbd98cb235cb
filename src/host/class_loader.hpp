#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "runtime/program.hpp"
#include "shell/zoppel.hpp"

namespace zoppel {

using GameFactory = std::function<std::unique_ptr<Zoppel>(Stage&)>;

/// The game is built together with its host. What is left to load is whatever the platform still has to fetch.
struct GameModule {
    using Progress = LoadProgress;

    /// The module as this program contains it, with nothing to fetch.
    static GameModule builtIn();

    std::map<std::string, GameFactory, std::less<>> classes;
    /// Begins a load, or another try after a failed one.
    std::function<void()> load = [] {};
    std::function<Progress()> progress = [] { return Progress::Loaded; };
};

/// Loads the game module and finds a class in it by name.
class ClassLoader {
public:
    static constexpr std::string_view CLASS_LOADED = "classLoaded";
    static constexpr std::string_view LOAD_ERROR = "loadError";

    ClassLoader(const GameModule& module, Device& device) : module_(module), device_(device) {}

    void load(std::string_view path);
    /// The event with which the load has ended, or "" while it goes on.
    [[nodiscard]] std::string_view poll() const;
    /// Reports an error, and gives an empty factory, when the module has no such class.
    [[nodiscard]] GameFactory getClass(std::string_view className) const;

private:
    const GameModule& module_;
    Device& device_;
    std::string path_;
};

}  // namespace zoppel
