#pragma once

#include <QObject>

#include "framework/scene/Callbacks.h"
#include "platform/Published.h"

namespace ovra {

class Pictogram;

/// Gives symbols pictures of their own.
class ImageEditor : public QObject, public Published<ImageEditor> {
public:
    /// Writes `texture` at every level that it fills, under the busy bar, then saves the symbol and refreshes what
    /// shows it. `orgImgPath` names the file it was decoded from, which is moved into place if it has a level's size.
    ///
    /// `callback` comes later, with false when the picture could not be written; the symbol then keeps the one it had.
    /// The write goes on even when `owner` dies.
    static void SetImage(const QObject* owner, Pictogram& pictogram, QImage texture, BoolMethod callback = {},
                         const QString& orgImgPath = {});

private:
    /// The writes under way, which share one line of the busy bar.
    int writes_ = 0;
    QString busyText_;
};

}  // namespace ovra
