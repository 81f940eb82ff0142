#include "Beeper.h"

#if defined(QUORVEL_HAVE_CANBERRA)
#include <canberra.h>
#elif defined(_WIN32)
#include <windows.h>
#endif

namespace platform {

#if defined(QUORVEL_HAVE_CANBERRA)

// The freedesktop sound theme names for the two system sounds.
struct SystemBeeper::Backend {
    ca_context* context = nullptr;

    Backend()
    {
        if (ca_context_create(&context) != CA_SUCCESS)
            context = nullptr;
    }
    ~Backend()
    {
        if (context)
            ca_context_destroy(context);
    }
    void play(BeepKind kind)
    {
        if (!context)
            return;
        const char* id = kind == BeepKind::Exclamation ? "dialog-warning" : "bell";
        // The result is of no interest: without a sound device the call fails, which means silence.
        ca_context_play(context, 0, CA_PROP_EVENT_ID, id, CA_PROP_EVENT_DESCRIPTION, id, nullptr);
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
