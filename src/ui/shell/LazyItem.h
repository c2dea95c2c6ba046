#pragma once

#include "ui/controls/Stage.h"

namespace ovra {

/// The QML of a screen or a panel: loaded when it is first shown, and kept while it is hidden unless it is to be
/// released then.
class LazyItem {
public:
    /// The file gets `owner` as its property `view`.
    LazyItem(QObject* owner, Layer layer, QString file, bool releasedWhenHidden = false)
        : owner_(owner), layer_(layer), file_(std::move(file)), releasedWhenHidden_(releasedWhenHidden) {}

    /// In front on its layer.
    void Show();
    void Hide();

    [[nodiscard]] bool IsShown() const { return shown_; }
    /// Null before the first `Show`.
    [[nodiscard]] QQuickItem* Item() const { return item_.Item(); }

private:
    QObject* owner_;
    Layer layer_;
    QString file_;
    bool releasedWhenHidden_;
    StageItem item_;
    bool shown_ = false;
};

}  // namespace ovra
