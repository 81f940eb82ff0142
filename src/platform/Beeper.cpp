// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Beeper.h"

#if defined(QUORVEL_HAVE_CANBERRA)
#include <canberra.h>
#include <dlfcn.h>
#elif defined(_WIN32)
#include <windows.h>
#endif

namespace platform {

#if defined(QUORVEL_HAVE_CANBERRA)

// Plays the freedesktop sound theme's event sounds through libcanberra. The library is
// loaded at the first beep rather than linked, so that start-up does not pay for it and its
// codecs; without it the beeps are silent.
struct SystemBeeper::Backend {
    void* library = nullptr;
    ca_context* context = nullptr;
    decltype(&ca_context_destroy) destroy = nullptr;
    decltype(&ca_context_play) playEvent = nullptr;

    Backend()
    {
        library = ::dlopen("libcanberra.so.0", RTLD_NOW | RTLD_LOCAL);
        if (!library)
            return;
        auto create = reinterpret_cast<decltype(&ca_context_create)>(::dlsym(library, "ca_context_create"));
        destroy = reinterpret_cast<decltype(&ca_context_destroy)>(::dlsym(library, "ca_context_destroy"));
        playEvent = reinterpret_cast<decltype(&ca_context_play)>(::dlsym(library, "ca_context_play"));
        if (!create || !destroy || !playEvent || create(&context) != CA_SUCCESS)
            context = nullptr;
    }
    ~Backend()
    {
        if (context)
            destroy(context);
        // The library stays loaded: its threads may outlive the context briefly.
    }
    void play(BeepKind kind)
    {
        if (!context)
            return;
        const char* id = kind == BeepKind::Exclamation ? "dialog-warning" : "bell";
        // The result is of no interest: without a sound device the call fails, which means silence.
        playEvent(context, 0, CA_PROP_EVENT_ID, id, CA_PROP_EVENT_DESCRIPTION, id, nullptr);
    }
};

#elif defined(_WIN32)

struct SystemBeeper::Backend {
    void play(BeepKind kind) { ::MessageBeep(kind == BeepKind::Exclamation ? MB_ICONWARNING : MB_OK); }
};

#else

struct SystemBeeper::Backend {
    void play(BeepKind) {}
};

#endif

SystemBeeper::SystemBeeper() = default;
SystemBeeper::~SystemBeeper() = default;

void SystemBeeper::MessageBeep(BeepKind kind)
{
    // The sound back-end is opened on first use so that start-up does not pay for it.
    if (!m_backend)
        m_backend = std::make_unique<Backend>();
    m_backend->play(kind);
}

} // namespace platform
