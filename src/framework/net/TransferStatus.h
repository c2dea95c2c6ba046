#pragma once

#include <QObject>

#include "platform/FrameLoop.h"

namespace ovra {

/// The transfer indicator: a direction and a percentage that vanish shortly after the last update.
class DownloadUploadStatus : public QObject, public Published<DownloadUploadStatus> {
    Q_OBJECT
    Q_PROPERTY(bool shown MEMBER shown_ NOTIFY changed)
    Q_PROPERTY(bool downloading MEMBER downloading_ NOTIFY changed)
    Q_PROPERTY(QString statusText MEMBER statusText_ NOTIFY changed)

public:
    void SetImage(bool download);
    void ActualizeDownload(float progress);
    void Actualize(float progress);
    void Actualize(int percent);

signals:
    void changed();

private:
    void Show(const QString& text);

    bool shown_ = false;
    bool downloading_ = true;
    QString statusText_;
    int framesLeft_ = 0;
};

/// The synchronisation overlay: a message, a percentage and a filling circle.
class SynchLoaderCtrl : public QObject, public Published<SynchLoaderCtrl> {
    Q_OBJECT
    Q_PROPERTY(bool shown MEMBER shown_ NOTIFY changed)
    Q_PROPERTY(QString message MEMBER message_ NOTIFY changed)
    Q_PROPERTY(QString percentage MEMBER percentage_ NOTIFY changed)
    Q_PROPERTY(double fill MEMBER fill_ NOTIFY changed)

public:
    /// `message` is shown as it is.
    static void Log(const QString& message, int count, int all);
    static void Stop();

signals:
    void changed();

private:
    bool shown_ = false;
    QString message_;
    QString percentage_;
    double fill_ = 0;
};

}  // namespace ovra
