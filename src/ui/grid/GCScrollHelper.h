#pragma once

#include "platform/FrameLoop.h"
#include "ui/controls/Stage.h"

namespace ovra {

/// Offers a Flickable to dwell scrolling for as long as it is active and visible.
class DwellScroll : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* view MEMBER view NOTIFY changed)
    Q_PROPERTY(bool horizontal MEMBER horizontal NOTIFY changed)
    Q_PROPERTY(bool active MEMBER active NOTIFY changed)
    /// A higher level wins, however far from the pointer it is.
    Q_PROPERTY(int level MEMBER level NOTIFY changed)

public:
    explicit DwellScroll(QObject* parent = nullptr);

    QPointer<QQuickItem> view;
    bool horizontal = false;
    bool active = true;
    int level = 0;

signals:
    void changed();
};

/// Scrolls the nearest list once the virtual pointer has rested at an edge of the window for the dwell time.
class GCScrollHelper : public QObject, public Published<GCScrollHelper> {
    Q_OBJECT

public:
    /// In pixels a second.
    static constexpr double kSpeed = 100;

    GCScrollHelper();

    void Register(DwellScroll& scroll);

private:
    void OnBound(Qt::Edge edge);
    /// False once the dwell has ended.
    bool Step();
    void Stop();
    [[nodiscard]] QQuickItem* GetNearestScroll() const;
    [[nodiscard]] bool IsHorizontal() const { return edge_ == Qt::LeftEdge || edge_ == Qt::RightEdge; }

    QList<QPointer<DwellScroll>> scrolls_;
    QPointer<QQuickItem> bestScroll_;
    Qt::Edge edge_ = Qt::TopEdge;
    /// Whether the pointer was at the edge since the last step.
    bool reported_ = false;
    Seconds boundTimer_{};
    FrameLoop::Handle stepping_ = 0;
    StageItem indicator_;
};

}  // namespace ovra
