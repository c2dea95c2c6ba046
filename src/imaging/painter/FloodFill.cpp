/*
 * Runs one bucket fill at a time on a worker: working_ is raised before the job is queued and
 * lowered when its result comes back, with or without a filled picture.
 */
#include "imaging/painter/FloodFill.h"

#include <optional>

#include "framework/scene/Async.h"
#include "framework/scene/Callbacks.h"
#include "imaging/painter/FloodFillObject.h"

namespace ovra {

void FloodFill::Execute(const QObject* owner, const QImage& picture, QPointF seed, QRgb newColor, Done callback) {
    FloodFill* self = Instance();
    if (!self || self->working_) {
        return;
    }
    self->working_ = true;
    // Copied here, so that the painter may go on drawing into its own while the job runs.
    Async::OperationToDo(
        self,
        [copy = picture.copy(), seed, newColor]() mutable -> std::optional<QImage> {
            FloodFillObject fill(std::move(copy));
            if (!fill.Fill(seed, newColor)) {
                return std::nullopt;
            }
            return std::move(fill).Take();
        },
        [self, done = WhileAlive(owner, std::move(callback))](std::optional<QImage> filled) {
            // Lowered before the callback and outside its WhileAlive wrapper, so that done may
            // start the next fill, and an owner that is gone does not leave the flag up.
            self->working_ = false;
            if (filled) {
                done(*filled);
            }
        });
}

bool FloodFill::IsWorking() {
    return Instance() && Instance()->working_;
}

}  // namespace ovra
