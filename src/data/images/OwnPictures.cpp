#include "data/images/OwnPictures.h"

#include "data/Data.h"
#include "data/images/ImageUtility.h"
#include "data/images/PictureLevels.h"
#include "framework/scene/Async.h"
#include "framework/scene/Notices.h"
#include "settings/language/Lang.h"

namespace ovra {
namespace {

QString OwnPictureName(int id) {
    return QString("%1.jpg").arg(id);
}

/// Brings the symbol in line with what was written, and answers whether it has the new picture.
bool SavesDone(int id, const QString& formerName, const PictureLevels::Result& result) {
    if (!result.written) {
        IO::Report(result.written);
    }
    const PictogramPtr pictogram = Data::GetPictogram(id);
    if (!pictogram) {
        // Deleted meanwhile. The next symbol with this id must not inherit the files.
        ImageUtility::DeleteImageFile(OwnPictureName(id));
        return false;
    }

    const bool written = !result.newSizes.isEmpty();
    pictogram->image = written ? OwnPictureName(id) : formerName;
    if (written) {
        pictogram->imagesizes = result.newSizes;
        ImageUtility::ForceTextureUpdate(*pictogram);
    }
    Data::Save();
    emit Data::Instance()->picturesChanged();
    return written;
}

}  // namespace

void OwnPictures::Write(const QObject* owner, Pictogram& pictogram, QImage texture, BoolMethod callback,
                        const QString& orgImgPath) {
    OwnPictures& self = *Instance();
    if (self.writes_++ == 0) {
        self.busyText_ = Lang::Get("pleaseWait");
        Notices::Instance()->RunBusy(self.busyText_);
    }

    // Saved now as well: a quit waits for the files, but not for what follows them.
    const QString formerName = std::exchange(pictogram.image, OwnPictureName(pictogram.id));
    Data::Save();

    auto write = [setter = PictureLevels(pictogram.image, std::move(texture), orgImgPath)]() mutable {
        return setter.Write();
    };
    auto finish = [&self, id = pictogram.id, formerName, owner = QPointer<const QObject>(owner),
                   callback = std::move(callback)](const PictureLevels::Result& result) {
        if (--self.writes_ == 0) {
            Notices::Instance()->StopBusy(self.busyText_);
        }
        const bool written = SavesDone(id, formerName, result);
        if (owner && callback) {
            callback(written);
        }
    };
    // In turn, so that of two pictures for one symbol the later one stays.
    Async::Promptly(&self, Async::Lane::InTurn, std::move(write), std::move(finish));
}

}  // namespace ovra
