#include "app/desktop/TerminationSignals.h"

#include <csignal>

#include <sys/eventfd.h>

namespace ovra {
namespace {

// Open until the process ends, since a signal may come at any time.
const int kSignalled = eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);

void NoteSignal(int /*signal*/) {
    const int savedErrno = errno;
    eventfd_write(kSignalled, 1);
    errno = savedErrno;
}

}  // namespace

TerminationSignals::TerminationSignals(VoidMethod onSignal) : notifier_(kSignalled, QSocketNotifier::Read) {
    QObject::connect(&notifier_, &QSocketNotifier::activated, [onSignal = std::move(onSignal)] {
        eventfd_t count = 0;
        eventfd_read(kSignalled, &count);
        onSignal();
    });
    for (const int number : {SIGTERM, SIGINT, SIGHUP}) {
        std::signal(number, NoteSignal);
    }
}

}  // namespace ovra
