#include <cstdio>
#include <exception>

#include "engine/app/app.h"
#include "startup/splash_scene.h"

int main() {
    try {
        rm::App::OpenWindow();
    } catch (const std::exception& error) {
        std::fprintf(stderr, "Ravelmoor cannot start: %s\n", error.what());
        return 1;
    }
    int status = 0;
    try {
        rm::DefineSplashScene();
        rm::App::Run(rm::splashSceneName);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "Ravelmoor stopped: %s\n", error.what());
        status = 1;
    }
    rm::App::Close();
    return status;
}
