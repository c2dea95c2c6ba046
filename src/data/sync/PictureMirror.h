#pragma once

#include <optional>

#include <QObject>
#include <QStringList>

#include "framework/scene/Callbacks.h"

namespace ovra {

/// Keeps the folder of server pictures in step with the names that a database asks for.
class PictureMirror : public QObject {
public:
    enum class Purpose {
        /// For the model on show: progress is displayed and a lost connection is waited out.
        CurrentData,
        /// For the next start, unseen. The old pictures stay until `RemoveOldPictures`.
        NewData,
    };

    void Require(const QStringList& pictureNames);
    /// With nothing to fetch, `callback` comes inside the call. `listed` is the picture folder as listed beforehand
    /// (`DownloadQueue::ListFiles`); without it the folder is listed in the call.
    void Synchronize(Purpose purpose, BoolMethod callback, std::optional<QStringList> listed = {});
    static void RemoveOldPictures();
    /// Takes the extension off every server picture. A file whose bare name is taken stays as it is.
    static void Migration();

    /// The last run failed, so the folder may lack pictures.
    [[nodiscard]] bool IsInconsistent() const { return inconsistent_; }

private:
    /// Every level's file of each name, made only for a run: the names are the database's own strings, while their
    /// paths would take some 20,000 strings for as long as the app runs.
    [[nodiscard]] QStringList RequiredFiles() const;

    QStringList pictureNames_;
    QStringList folders_;
    bool inconsistent_ = false;
};

}  // namespace ovra
