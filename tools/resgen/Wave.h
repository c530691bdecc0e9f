// Sounds as sample values, and the writer of their WAV files.
#pragma once

#include <QString>
#include <vector>

namespace resgen {

constexpr int SampleRate = 44100;

// One voice of a sound: a sine whose pitch glides from `from` to `to` hertz, starting at
// `start` seconds, rising in a few milliseconds to `level` (of full scale) and dying away
// exponentially with that time constant in seconds.
struct Tone {
    double start;
    double length;
    double from;
    double to;
    double level;
    double decay;
};

// The voices added up over `length` seconds, one value in [-1, 1] per sample.
std::vector<double> mix(double length, const std::vector<Tone>& tones);

// A mono 16-bit PCM WAV file; values beyond [-1, 1] are clipped.
void writeWave(const QString& path, const std::vector<double>& samples);

} // namespace resgen
