#pragma once

#include "engine/scene/builder.h"

namespace rm {

class EmoteUI;

/// The hero's emote bubble, a child of the hero's object that stands over his head on his right: a speech bubble
/// with the emote's picture, which pops in for a moment, or for as long as he sleeps. Its pools are the tuned ones.
EmoteUI& BuildEmoteBubble(Builder hero);

}  // namespace rm
