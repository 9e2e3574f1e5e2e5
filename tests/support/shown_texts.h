#pragma once

#include <string>
#include <vector>

namespace rm {

class SceneObject;

/// A label a player can read on the loaded scenes, and whether its letters run out of its box.
struct ShownText {
    std::string path;
    std::string text;
    bool overflows = false;
};

/// Active, on an enabled canvas, not faded out and not scaled to nothing: what a player could see.
bool IsShowing(const SceneObject& object);

/// Every label with a text that is showing, in the order of the scenes' trees.
std::vector<ShownText> ShownTexts();

/// The key that gives `shown` in the language `locale`, as "Table/key", placeholders standing for whatever fills
/// them; empty when no table holds it, as for a name typed by the player or a bare count.
std::string KeyOf(const std::string& locale, const std::string& shown);

/// One line for each showing label that runs out of its box, naming the screen, the key, the language and the label.
std::vector<std::string> Overruns(const std::string& screen);

/// A test's name for a language and a window's height, such as "pt_BR_2520": letters, digits and underscores.
std::string LanguageAndShape(const std::string& locale, int height);

}  // namespace rm
