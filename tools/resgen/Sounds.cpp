// The game's three sounds, short and soft: a pawn selected, a move played, the end of a
// game. None is louder than a quarter of full scale.
#include "Generators.h"
#include "Wave.h"

namespace resgen {

void makeSounds(const QDir& res) {
    // A light tick, high and brief.
    writeWave(res.filePath(QStringLiteral("selection.wav")),
              mix(0.07, {{0, 0.07, 1320, 1250, 0.16, 0.018}, {0, 0.05, 2640, 2500, 0.04, 0.010}}));
    // A wooden knock that falls in pitch.
    writeWave(res.filePath(QStringLiteral("coup.wav")),
              mix(0.16, {{0, 0.16, 520, 360, 0.24, 0.045}, {0, 0.08, 1040, 720, 0.06, 0.020}}));
    // Three rising notes of a major chord, the last one held.
    writeWave(res.filePath(QStringLiteral("fin.wav")),
              mix(0.70, {{0.00, 0.30, 523.25, 523.25, 0.14, 0.12},
                         {0.12, 0.30, 659.25, 659.25, 0.14, 0.12},
                         {0.24, 0.46, 783.99, 783.99, 0.16, 0.20},
                         {0.24, 0.46, 1567.98, 1567.98, 0.03, 0.12}}));
}

} // namespace resgen
