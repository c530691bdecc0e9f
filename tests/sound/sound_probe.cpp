// Times the game's sound call as the game makes it: plays a file COUNT times, 20 ms apart,
// and prints the longest call in microseconds. The program then ends as the game does,
// whatever the sound thread is waiting for.
#include "platform/app/Sound.h"

#include <QString>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s FILE COUNT\n", argv[0]);
        return 2;
    }
    const QString file = QString::fromLocal8Bit(argv[1]);
    const int count = std::atoi(argv[2]);
    using Clock = std::chrono::steady_clock;
    long long longest = 0;
    for (int i = 0; i < count; ++i) {
        const Clock::time_point start = Clock::now();
        platform::playSound(file);
        const auto took =
            std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - start).count();
        longest = std::max<long long>(longest, took);
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    std::printf("longest call: %lld us\n", longest);
    return 0;
}
