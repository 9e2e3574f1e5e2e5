#pragma once

#include <string>

namespace rm {

/// The whole game, as the program and the test driver start it: every scene defined, and the one to open first.
class Game {
public:
    static void DefineScenes();
    static std::string FirstScene();
};

}  // namespace rm
