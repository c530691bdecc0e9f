// Short sounds played through the desktop's sound server. The sound library is loaded the
// first time a sound is wanted, and a thread of its own talks to the server, so that a
// missing or slow server neither delays nor stops the caller: the sound is then not heard.
#pragma once

#include <QString>
#include <functional>

namespace platform {

// Plays a WAV file once and returns at once. While a sound waits for the server, a newer
// one replaces it: a late sound is worse than none.
void playSound(const QString& path);

// Tests see the sounds that would be played instead of playing them.
using SoundHook = std::function<void(const QString& path)>;
SoundHook setSoundHook(SoundHook hook);

} // namespace platform
