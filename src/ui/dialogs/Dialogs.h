#pragma once

#include <QStringList>

#include "framework/scene/Notices.h"
#include "ui/controls/Stage.h"
#include "ui/dialogs/LoadBar.h"
#include "ui/dialogs/PercentageLoader.h"

namespace ovra {

/// Why a file could not be written, as a Polish source.
[[nodiscard]] QString WhyNotWritten(FileFault fault);

/// Owns the open dialogs and the busy bar, and opens them for the layers below the screens.
class Dialogs : public QObject, public Notices, public Published<Dialogs> {
    Q_OBJECT

public:
    Dialogs();

    [[nodiscard]] static Dialogs& Current() { return *Published<Dialogs>::Instance(); }

    void Inform(const QString& title, const QString& message, VoidMethod onAccept, InfoType type) override;
    void Warn(const QString& message) override;
    void ReportFileFailure(const FileFailure& failure) override;
    void ReportDamagedFile(const QString& path) override;
    void AskYesNo(const QString& question, VoidMethod onBack, VoidMethod onAccept) override;
    void AskText(TextPrompt prompt) override;
    void ShowToast(const QString& message) override;
    void ShowBanner(const QString& message, const QColor& color, Seconds time, VoidMethod onClick) override;

    void RunBusy(const QString& message) override { LoadBar::Run(message); }
    void SetBusyText(const QString& message) override { LoadBar::SetCurrentOperation(message); }
    void StopBusy(const std::optional<QString>& message) override { LoadBar::Stop(message); }
    [[nodiscard]] bool IsBusy() const override { return LoadBar::IsActive(); }

    /// The column that the banners stand in.
    [[nodiscard]] QQuickItem* Banners() const { return banners_.Item(); }

private:
    void TellOfDamagedFiles();

    LoadBar loadBar_;
    PercentageLoader percentageLoader_;
    StageItem banners_;
    QStringList damagedFiles_;
};

}  // namespace ovra
