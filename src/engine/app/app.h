#pragma once

#include <filesystem>
#include <string>

#include "engine/core/event.h"
#include "platform/device_event.h"

namespace rm {

class DrawList;

/// The program's loop: it polls the device, runs a frame on the real clock, draws it and waits out the rest of the
/// frame's time at the target frame rate, save for a few frames just after a scene loads that change nothing on
/// screen, which come at once. Going to the background and quitting deliver the application-paused notice before
/// anything else, because that is when the game saves; the preferences are written after it.
class App {
public:
    /// Opens the window and sizes the screen to it. Throws, saying why, when there is no display.
    static void OpenWindow();
    /// Opens the sound card, loads `firstScene` and runs until the window is closed or the program is told to stop;
    /// the sound card is closed when it returns.
    static void Run(const std::string& firstScene);
    /// Builds the frame, with world texts placed through the main camera, and sends it to the window without
    /// showing it yet: `BuildFrame`, then `SubmitFrame`.
    static void DrawFrame(DrawList& list);
    /// The frame's triangles, on the processor alone.
    static void BuildFrame(DrawList& list);
    /// Gives the window the atlas pages that changed and the triangles of `list`.
    static void SubmitFrame(const DrawList& list);
    static void Close();
    /// What `Run` does with each pointer, wheel, text and key event it polls: the pointer and the keyboard queue it
    /// to play at the start of the next frame, and `DeviceInput::OnEvent` hears of it. Other kinds are the loop's own
    /// and are ignored here.
    static void HandInput(const DeviceEvent& event);

    /// Raised by `Run` once each frame is on screen, so that the speed probe can time the launch by what a player
    /// sees rather than by what the game has merely computed.
    static inline Event<> OnFramePresented;
};

}  // namespace rm
