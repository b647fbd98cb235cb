/*
 * Runs the game to its end; an exception becomes one stderr line and exit code 1.
 */
#include <cstdio>
#include <exception>

#include "platform/desktop/application.hpp"

int main() try {
    zoppel::Application(zoppel::assetsBesideTheProgram()).run();
    return 0;
} catch (const std::exception& error) {
    std::fprintf(stderr, "zoppel: %s\n", error.what());
    return 1;
}
