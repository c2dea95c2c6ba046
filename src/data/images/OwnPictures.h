#pragma once

#include <QObject>

#include "framework/scene/Callbacks.h"
#include "platform/Published.h"

namespace ovra {

class Pictogram;

/// Writes the pictures of the user's own symbols into the image store. The picture tools above give a symbol its
/// picture through this; a package's import and a duplicate use it directly.
class OwnPictures : public QObject, public Published<OwnPictures> {
public:
    /// Writes `texture` at every level that it fills, under the busy bar, then saves the symbol and refreshes what
    /// shows it. `orgImgPath` names the file it was decoded from, which is moved into place if it has a level's size
    /// and lies in the folder that packages are unpacked into; any other is only read.
    ///
    /// `callback` comes later, with false when the picture could not be written; the symbol then keeps the one it had.
    /// The write goes on even when `owner` dies.
    static void Write(const QObject* owner, Pictogram& pictogram, QImage texture, BoolMethod callback = {},
                      const QString& orgImgPath = {});

private:
    /// The writes under way, which share one line of the busy bar.
    int writes_ = 0;
    QString busyText_;
};

}  // namespace ovra
