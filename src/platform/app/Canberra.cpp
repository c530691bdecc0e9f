/*
 * Plays sound files through libcanberra functions that are looked up at run time. load() hands out
 * an object only once all six functions are found, so the other methods call through the table
 * without checking it. play() connects on demand through open(); a failure to connect or to play
 * leaves no context behind, so the next play starts with a new one.
 */
#include "platform/app/Canberra.h"

#include <canberra.h>
#include <dlfcn.h>

namespace platform {

// decltype takes each signature from canberra.h without calling the function, so the pointer types
// follow the header and nothing has to be linked.
struct Canberra::Api {
    decltype(&ca_context_create) create = nullptr;
    decltype(&ca_context_set_driver) setDriver = nullptr;
    decltype(&ca_context_change_props) changeProps = nullptr;
    decltype(&ca_context_open) open = nullptr;
    decltype(&ca_context_play) play = nullptr;
    decltype(&ca_context_destroy) destroy = nullptr;
};

namespace {
template <class F> bool find(void* library, const char* name, F& function) {
    function = reinterpret_cast<F>(dlsym(library, name));
    return function != nullptr;
}
} // namespace

std::unique_ptr<Canberra> Canberra::load() {
    // Never closed: its driver's threads may outlive any scope of ours.
    void* library = dlopen("libcanberra.so.0", RTLD_NOW | RTLD_LOCAL);
    if (!library)
        return nullptr;
    auto api = std::make_unique<Api>();
    if (!find(library, "ca_context_create", api->create) ||
        !find(library, "ca_context_set_driver", api->setDriver) ||
        !find(library, "ca_context_change_props", api->changeProps) ||
        !find(library, "ca_context_open", api->open) ||
        !find(library, "ca_context_play", api->play) ||
        !find(library, "ca_context_destroy", api->destroy))
        return nullptr;
    return std::unique_ptr<Canberra>(new Canberra(std::move(api)));
}

Canberra::Canberra(std::unique_ptr<Api> api) : api_(std::move(api)) {}

Canberra::~Canberra() {
    close();
}

bool Canberra::open() {
    if (context_)
        return true;
    ca_context* context = nullptr;
    if (api_->create(&context) != CA_SUCCESS)
        return false;
    // The chain stops at the first failure. The context is still local here, so it is destroyed on
    // the spot, and context_ only ever holds one that was opened.
    if (api_->setDriver(context, "pulse") != CA_SUCCESS ||
        api_->changeProps(context, CA_PROP_APPLICATION_NAME, "Pionnade", CA_PROP_APPLICATION_ID,
                          "org.example.pionnade", nullptr) != CA_SUCCESS ||
        api_->open(context) != CA_SUCCESS) {
        api_->destroy(context);
        return false;
    }
    context_ = context;
    return true;
}

void Canberra::close() {
    if (context_)
        api_->destroy(static_cast<ca_context*>(context_));
    // Cleared so that a second close(), such as the destructor's after a failed play, does not
    // destroy the context twice.
    context_ = nullptr;
}

bool Canberra::play(const std::string& path) {
    if (!open())
        return false;
    // The null pointer ends the variable list of property names and values.
    if (api_->play(static_cast<ca_context*>(context_), 0, CA_PROP_MEDIA_FILENAME, path.c_str(),
                   nullptr) == CA_SUCCESS)
        return true;
    close();
    return false;
}

} // namespace platform
