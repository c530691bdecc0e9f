// The desktop's event sound library (libcanberra), opened with dlopen so that the program
// neither links it nor loads it before a sound is wanted. Only its PulseAudio driver is
// used: PipeWire serves it too, and it never plays to the sound card behind the desktop's
// back.
#pragma once

#include <memory>
#include <string>

namespace platform {

class Canberra {
public:
    // Empty when the library or one of its functions is missing.
    static std::unique_ptr<Canberra> load();
    ~Canberra();
    Canberra(const Canberra&) = delete;
    Canberra& operator=(const Canberra&) = delete;

    // Connects to the server when not yet connected; false when it cannot be reached.
    // A failed play drops the connection, so that a server started later is found.
    bool play(const std::string& path);

private:
    struct Api;
    explicit Canberra(std::unique_ptr<Api> api);
    bool open();
    void close();

    std::unique_ptr<Api> api_;
    void* context_ = nullptr;
};

} // namespace platform
