#pragma once

namespace rm {

/// Told once the scenes of a scene change have loaded, behind the loading cover. Receivers are told by ascending
/// order index: the tutorials first, the audio at 50.
class IReceiveScenesLoadedEvent {
public:
    virtual ~IReceiveScenesLoadedEvent() = default;

    virtual int OrderIndex() const = 0;
    virtual void OnScenesLoaded() = 0;
};

}  // namespace rm
