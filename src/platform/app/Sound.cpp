#include "platform/app/Sound.h"

#include "platform/app/Canberra.h"
#include "platform/io/ScopedOverride.h"

#include <QFile>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

namespace platform {

namespace {
Seam<SoundHook>& soundHook() {
    static Seam<SoundHook> hook;
    return hook;
}

// What the caller and the sound thread share. It lives as long as either of them: a thread
// still waiting on a server when the program ends is left behind rather than waited for.
struct Queue {
    std::mutex mutex;
    std::condition_variable changed;
    std::optional<std::string> next;
    bool stopping = false;
    bool stopped = false;
};

void serve(std::shared_ptr<Queue> queue) {
    std::unique_ptr<Canberra> canberra;
    bool loaded = false;
    for (;;) {
        std::string path;
        {
            std::unique_lock<std::mutex> lock(queue->mutex);
            queue->changed.wait(lock, [&] { return queue->stopping || queue->next; });
            if (queue->stopping)
                break;
            path = std::move(*queue->next);
            queue->next.reset();
        }
        if (!loaded) {
            canberra = Canberra::load();
            loaded = true;
        }
        if (canberra)
            canberra->play(path);
    }
    canberra.reset();
    const std::lock_guard<std::mutex> lock(queue->mutex);
    queue->stopped = true;
    queue->changed.notify_all();
}

// The thread is started by the first sound; the program's end stops it.
class SoundThread {
public:
    SoundThread() : queue_(std::make_shared<Queue>()), thread_(serve, queue_) {}
    ~SoundThread() {
        std::unique_lock<std::mutex> lock(queue_->mutex);
        queue_->stopping = true;
        queue_->changed.notify_all();
        const bool stopped = queue_->changed.wait_for(lock, std::chrono::milliseconds(500),
                                                      [this] { return queue_->stopped; });
        lock.unlock();
        if (stopped)
            thread_.join();
        else
            thread_.detach();
    }
    SoundThread(const SoundThread&) = delete;
    SoundThread& operator=(const SoundThread&) = delete;

    void post(std::string path) {
        const std::lock_guard<std::mutex> lock(queue_->mutex);
        queue_->next = std::move(path);
        queue_->changed.notify_all();
    }

private:
    std::shared_ptr<Queue> queue_;
    std::thread thread_;
};
} // namespace

void playSound(const QString& path) {
    if (soundHook()) {
        soundHook()(path);
        return;
    }
    static SoundThread thread;
    thread.post(QFile::encodeName(path).toStdString());
}

SoundHook setSoundHook(SoundHook hook) {
    return soundHook().replace(std::move(hook));
}

} // namespace platform
