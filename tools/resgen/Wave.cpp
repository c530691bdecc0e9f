/*
 * Synthesizes sounds and stores them as WAV files. Each tone is added to what a shared buffer of
 * doubles already holds, so voices may overlap. The finished buffer becomes 16-bit samples behind
 * a header, assembled in memory first.
 */
#include "Wave.h"

#include "LittleEndian.h"

#include <QFile>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <stdexcept>

namespace resgen {

namespace {
constexpr double Pi = 3.14159265358979323846;
// Long enough that a voice starts and stops without a click.
constexpr double Attack = 0.004;
constexpr double Release = 0.010;

void addTone(std::vector<double>& samples, const Tone& tone) {
    const int first = int(tone.start * SampleRate);
    const int count = int(tone.length * SampleRate);
    double phase = 0;
    // A tone running past the end of the buffer is cut off there.
    for (int i = 0; i < count && first + i < int(samples.size()); ++i) {
        const double t = double(i) / SampleRate;
        const double pitch = tone.from + (tone.to - tone.from) * t / tone.length;
        // Summing the phase keeps the glide true; sin(2 * Pi * pitch * t) would sweep twice as
        // far.
        phase += 2 * Pi * pitch / SampleRate;
        // The smallest ramp wins: 0.002 s in, the attack gives 0.5. Tones under 14 ms never reach
        // 1.
        const double envelope =
            std::min({1.0, t / Attack, (tone.length - t) / Release}) * std::exp(-t / tone.decay);
        samples[first + i] += tone.level * envelope * std::sin(phase);
    }
}

} // namespace

std::vector<double> mix(double length, const std::vector<Tone>& tones) {
    std::vector<double> samples(std::size_t(length * SampleRate), 0.0);
    for (const Tone& tone : tones)
        addTone(samples, tone);
    return samples;
}

void writeWave(const QString& path, const std::vector<double>& samples) {
    const quint32 dataSize = quint32(samples.size() * 2);
    QByteArray out;
    out.append("RIFF");
    // Counts everything after this field: 4 for WAVE, 24 for the format chunk, 8 for the data
    // header, then the samples.
    appendLe32(out, 36 + dataSize);
    out.append("WAVEfmt ");
    appendLe32(out, 16);             // the size of the format chunk
    appendLe16(out, 1);              // PCM
    appendLe16(out, 1);              // mono
    appendLe32(out, SampleRate);     // samples per second
    appendLe32(out, SampleRate * 2); // bytes per second
    appendLe16(out, 2);              // bytes per sample
    appendLe16(out, 16);             // bits per sample
    out.append("data");
    appendLe32(out, dataSize);
    // Overlapping voices can exceed full scale; unclamped, 1.5 would wrap around instead of
    // becoming 32767.
    for (double value : samples)
        appendLe16(out, quint16(qint16(std::lround(std::clamp(value, -1.0, 1.0) * 32767))));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(out) != out.size())
        throw std::runtime_error("cannot write " + path.toStdString());
}

} // namespace resgen
