#pragma once

#include <QImage>
#include <QObject>

#include "imaging/export/SymbolPack.h"
#include "platform/AtomicFile.h"
#include "platform/Published.h"
#include "platform/system/Opener.h"
#include "ui/controls/Stage.h"

namespace ovra {

/// Writes every built-in symbol's picture, with the app's mark on it, into a folder tree that follows the catalogs,
/// with a text file that counts and lists them. It runs when the carer asks for it, never by itself. The pictures are
/// drawn and written on workers; the new pack is put together beside the old one and takes its place only once whole,
/// so a cancelled or failed export leaves the last pack as it was.
class ExportImages : public QObject, public Published<ExportImages> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A component of the scene")
    Q_PROPERTY(bool running READ IsRunning NOTIFY progressChanged)
    Q_PROPERTY(int done MEMBER done_ NOTIFY progressChanged)
    Q_PROPERTY(int total READ Total NOTIFY progressChanged)

public:
    /// `folder` is where the pack goes; `opener` shows it once it is there.
    ExportImages(QString folder, Opener& opener);
    ~ExportImages() override;

    /// Shows the progress and begins. Nothing happens while an export runs.
    Q_INVOKABLE void PreparePack();
    /// The pictures being written are finished; nothing else is, and the last pack stays.
    Q_INVOKABLE void Cancel();

    [[nodiscard]] bool IsRunning() const { return run_ != nullptr; }
    [[nodiscard]] const QString& Folder() const { return folder_; }

    /// The mark drawn over every picture: as large as a pack's picture, clear but for its bottom left corner. Safe on
    /// any thread.
    [[nodiscard]] static QImage Logo();

signals:
    void progressChanged();
    /// The new pack is in its place.
    void finished();

private:
    struct Run;
    enum class Outcome { Written, Unreadable, Cancelled, Failed };
    struct Written {
        Outcome outcome = Outcome::Cancelled;
        WriteResult failure;
    };

    [[nodiscard]] int Total() const;
    void Dispatch();
    void OnWritten(const pack::PackFile& file, const Written& written);
    void Complete();
    /// Drops what was put together, and tells of a failure when there was one.
    void Abandon();
    void HideDialog();
    void Close();

    QString folder_;
    Opener& opener_;
    std::shared_ptr<Run> run_;
    int done_ = 0;
    /// Asked for again while a cancelled export was finishing.
    bool startAgain_ = false;
    StageItem dialog_;
};

}  // namespace ovra
