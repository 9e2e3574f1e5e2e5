/*
 * Opens the window before it defines any scene; an exception from either stage is printed and
 * gives status 1, but `Close` runs only once the window has opened.
 */
#include <cstdio>
#include <exception>

#include "content/game.h"
#include "engine/app/app.h"

int main() {
    try {
        rm::App::OpenWindow();
    } catch (const std::exception& error) {
        std::fprintf(stderr, "Ravelmoor cannot start: %s\n", error.what());
        return 1;
    }
    int status = 0;
    try {
        rm::Game::DefineScenes();
        rm::App::Run(rm::Game::FirstScene());
    } catch (const std::exception& error) {
        std::fprintf(stderr, "Ravelmoor stopped: %s\n", error.what());
        status = 1;
    }
    rm::App::Close();
    return status;
}
