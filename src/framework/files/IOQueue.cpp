#include <QElapsedTimer>

#include "framework/files/IO.h"
#include "platform/Log.h"

namespace ovra {

void IO::AddRequest(const QObject* owner, const QString& name, BytesObjMethod callback, Tag tag, bool highPriority) {
    if (name.isEmpty()) {
        return;
    }
    if (!callback) {
        throw std::invalid_argument("No method in request");
    }
    IO& self = *Instance();
    self.requests_.insert(highPriority ? self.requests_.begin() : self.requests_.end(),
                          {owner, name, std::move(callback), tag});
    if (!std::exchange(self.serving_, true)) {
        FrameLoop::Instance()->EachFrame(&self, [&self] { return self.serving_ = self.Serve(); });
    }
}

void IO::CancelAllRequests() {
    for (const Request& request : std::exchange(Instance()->requests_, {})) {
        if (request.owner) {
            request.method(std::nullopt, request.tag);
        }
    }
}

bool IO::CancelRequestByInt(Tag objID) {
    auto& requests = Instance()->requests_;
    const auto found = std::ranges::find(requests, objID, &Request::tag);
    if (found == requests.end()) {
        return false;
    }
    requests.erase(found);
    return true;
}

bool IO::Serve() {
    QElapsedTimer clock;
    clock.start();
    while (!requests_.empty()) {
        const Request request = std::move(requests_.front());
        requests_.pop_front();
        try {
            if (request.owner) {
                request.method(BytesFromFile(request.name), request.tag);
            }
        } catch (const std::exception& error) {
            Log::Info(QString("Requested object is null! ") + error.what());
        }
        if (std::chrono::nanoseconds(clock.nsecsElapsed()) >= iterationTime) {
            break;
        }
    }
    return !requests_.empty();
}

}  // namespace ovra
