#pragma once

#include <cstdint>
#include <string>

namespace rm {

/// One thing the device reported, in plain terms. Points are in window pixels, origin upper left, y down.
struct DeviceEvent {
    enum class Kind : std::uint8_t {
        PointerDown,
        PointerMove,  ///< The mouse moves with no button down too, so that the game can tell where it hovers.
        PointerUp,
        Wheel,       ///< `wheelX` and `wheelY` are in notches; positive y is away from the player.
        TextInput,   ///< `text` holds the UTF-8 that was typed.
        KeyPress,    ///< `key` was pressed, or repeats while held.
        Resized,     ///< The window's size or pixel density changed.
        Background,  ///< Minimised or sent away: the game should save.
        Foreground,
        Quit,  ///< Closed, or told to stop by a signal.
    };

    /// The keys that editing a text needs; the others are not reported.
    enum class Key : std::uint8_t { Backspace, Enter, Escape };

    /// The mouse, and the first of any touch screen's fingers that has no number yet.
    static constexpr int mouseFinger = 0;

    Kind kind = Kind::Quit;
    /// The mouse is finger 0; touches count from 1, each keeping its number until it is lifted.
    int finger = mouseFinger;
    float x = 0;
    float y = 0;
    float wheelX = 0;
    float wheelY = 0;
    std::string text;
    Key key = Key::Enter;
};

}  // namespace rm
