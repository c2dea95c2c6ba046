#pragma once

#include <QColor>
#include <QString>

#include "framework/scene/Callbacks.h"
#include "platform/AtomicFile.h"
#include "platform/FrameLoop.h"
#include "platform/SourceText.h"

namespace ovra {

enum class InfoType { Info, Warning, Error };

/// What a text prompt asks for.
struct TextPrompt {
    QString title;
    QString placeholder;
    VoidMethod onBack;
    StringMethod onAccept;
    QString text;
    int characterLimit = 200;
    bool isPassword = false;
    /// The text goes without its outer blanks, so that one of blanks alone counts as empty.
    bool trimmed = false;
};

/// A file that could not be saved, moved or deleted, as the user is told of it.
struct FileFailure {
    enum class Step { Save, Move, Remove };

    Step step = Step::Save;
    /// As `IO::ShownName` gives it.
    QString name;
    FileFault fault = FileFault::Other;
};

/// How the layers below the screens speak to the user: dialogs, banners and the busy bar. Texts are Polish sources
/// and are translated when shown, unless said otherwise. The scene's first component implements it.
class Notices : public Published<Notices> {
public:
    virtual ~Notices() = default;

    virtual void Inform(const QString& title, const QString& message, VoidMethod onAccept = {},
                        InfoType type = InfoType::Info) = 0;
    /// An information dialog under the title "warning", for a file that could not be written or read.
    virtual void Warn(const QString& message) = 0;
    /// Tells the user, in the interface language, which file it was and why.
    virtual void ReportFileFailure(const FileFailure& failure) = 0;
    /// Tells the user that a file could not be read, and that it is kept at `path`.
    virtual void ReportDamagedFile(const QString& path) = 0;
    virtual void AskYesNo(const QString& question, VoidMethod onBack, VoidMethod onAccept) = 0;
    virtual void AskText(TextPrompt prompt) = 0;
    virtual void ShowToast(const QString& message) = 0;
    /// `message` is shown as it is. A time of 0 keeps the banner until it is tapped.
    virtual void ShowBanner(const QString& message, const QColor& color, Seconds time, VoidMethod onClick = {}) = 0;

    virtual void RunBusy(const QString& message) = 0;
    /// Changes the busy bar's text without adding to its stack.
    virtual void SetBusyText(const QString& message) = 0;
    /// Takes `message` off the busy bar's stack; none empties it.
    virtual void StopBusy(const std::optional<QString>& message = std::nullopt) = 0;
    [[nodiscard]] virtual bool IsBusy() const = 0;
};

}  // namespace ovra
