#pragma once

#include "engine/scene/component.h"

namespace rm {

/// Hides its object as the object starts. An object that is built hidden is never created, so the targets on it and
/// below it never register and nothing in another scene can find it; built shown with this beside them, they
/// register as the scene is created and the object is out of sight before its first frame is drawn. It belongs on
/// objects whose parents show from the start: under a hidden one its start waits for the first showing, and would
/// hide the object again then.
class StartHidden final : public Component {
private:
    void OnStarted() override { Object().SetActive(false); }
};

}  // namespace rm
