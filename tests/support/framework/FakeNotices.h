/*
 * Records every notice in a list instead of showing it, and moves the callbacks in so that a test
 * can call them later as the user's answer. Nothing here calls a callback or closes a dialog, so
 * the lists keep growing until the test clears them; only the busy messages are taken off again.
 */
#pragma once

#include <QStringList>

#include "framework/scene/Notices.h"

namespace ovra::test {

/// Keeps what would have been shown, with the callbacks, so that a test can answer.
class FakeNotices : public Notices {
public:
    struct Dialog {
        QString title;
        QString message;
        VoidMethod accept;
        VoidMethod back;
        InfoType type = InfoType::Info;
    };

    struct Banner {
        QString message;
        QColor color;
        Seconds time;
        VoidMethod click;
    };

    void Inform(const QString& title, const QString& message, VoidMethod onAccept, InfoType type) override {
        dialogs.append({.title = title, .message = message, .accept = std::move(onAccept), .type = type});
    }
    void Warn(const QString& message) override { warnings.append(message); }
    void ReportFileFailure(const FileFailure& failure) override { fileFailures.append(failure); }
    void ReportDamagedFile(const QString& path) override { damagedFiles.append(path); }
    void AskYesNo(const QString& question, VoidMethod onBack, VoidMethod onAccept) override {
        // A question joins the plain dialogs' list, with its text as the title and `message` left
        // empty.
        dialogs.append({.title = question, .accept = std::move(onAccept), .back = std::move(onBack)});
    }
    void AskText(TextPrompt prompt) override { prompts.append(std::move(prompt)); }
    void ShowToast(const QString& message) override { toasts.append(message); }
    void ShowBanner(const QString& message, const QColor& color, Seconds time, VoidMethod onClick) override {
        banners.append({message, color, time, std::move(onClick)});
    }

    // The inner assignment runs first, so the text becomes the current one and then joins the
    // running messages.
    void RunBusy(const QString& message) override { busy.append(busyText = message); }
    // The list keeps the message that `RunBusy` was given, and that is the one `StopBusy` has to
    // name.
    void SetBusyText(const QString& message) override { busyText = message; }
    void StopBusy(const std::optional<QString>& message) override {
        // Without a message the list is emptied. With one, every equal entry goes, so two runs of
        // the same text end with a single stop.
        busy.removeIf([&](const QString& shown) { return !message || shown == *message; });
    }
    [[nodiscard]] bool IsBusy() const override { return !busy.isEmpty(); }

    QList<Dialog> dialogs;
    QStringList warnings;
    QList<FileFailure> fileFailures;
    QStringList damagedFiles;
    QList<TextPrompt> prompts;
    QStringList toasts;
    QList<Banner> banners;
    QStringList busy;
    QString busyText;
};

}  // namespace ovra::test
