#pragma once

#include <QObject>

#include "framework/scene/Callbacks.h"
#include "platform/FrameLoop.h"
#include "platform/HttpClient.h"

namespace ovra {

struct BatchOptions {
    BoolMethod callback;
    FilesProgressMethod progressLog;
    /// Wait for the network and ask for failed files again, instead of giving them up.
    bool retryMode = false;
    QString collection;
};

/// One batch of files, fetched from a base address into a folder and written off the frame thread.
class Downloads : public QObject {
public:
    /// Both are relative to the batch's bases.
    struct Download {
        QString source;
        QString destination;
    };

    static constexpr int kDownloadsAtOnce = 100;
    static constexpr int kMostRetries = 3;

    Downloads(const QObject* owner, HttpClient& http, QList<Download> items, QString source, QString destination,
              BatchOptions options);

    void Run();
    /// Once a frame; true when the batch has finished.
    [[nodiscard]] bool CheckProgress();
    void Callback() const;
    /// It finishes at its next check, without calling back.
    void Cancel();

    [[nodiscard]] const QString& CollectionName() const { return options_.collection; }

private:
    struct Transfer {
        QString path;
        RequestHandle request;
        qint64 received = 0;
        int retries = 0;
    };

    void CompleteTheList();
    /// True when the transfer is over, one way or the other.
    bool Settle(Transfer& transfer, bool timedOut);
    void Store(const Transfer& transfer);
    void Finish(bool success);
    void NoConnectionInfo();
    void ReportProgress(float underway) const;

    QPointer<const QObject> owner_;
    HttpClient& http_;
    QList<Download> items_;
    QString source_;
    QString destination_;
    BatchOptions options_;
    QList<Transfer> transfers_;
    int started_ = 0;
    int counter_ = 0;
    Seconds idleTime_{};
    bool success_ = true;
    bool noConnInfDisplayed_ = false;
    bool writeFailureShown_ = false;
};

}  // namespace ovra
