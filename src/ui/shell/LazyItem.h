#pragma once

#include "ui/controls/Stage.h"

namespace ovra {

/// The QML of a screen or a panel: made when it is first shown, and made anew when it is shown after it was let go.
class LazyItem {
public:
    /// What becomes of the QML while it is hidden.
    enum class WhenHidden {
        /// Kept until `ReleaseHidden`: the home menu and the screens of the modules, which are left for the board.
        KeptUntilReleased,
        /// Kept for as long as the scene lives: the board, where the day is spent.
        Kept,
        /// Let go at once: a screen that is seldom shown again, such as the start.
        Released,
    };

    /// The file gets `owner` as its property `view`.
    LazyItem(QObject* owner, Layer layer, QString file, WhenHidden whenHidden = WhenHidden::KeptUntilReleased);
    ~LazyItem();
    LazyItem(const LazyItem&) = delete;
    LazyItem& operator=(const LazyItem&) = delete;

    /// In front on its layer.
    void Show();
    void Hide();

    [[nodiscard]] bool IsShown() const { return shown_; }
    /// Null before the first `Show`, and after the QML was let go.
    [[nodiscard]] QQuickItem* Item() const { return item_.Item(); }

    /// Lets go of the QML of every hidden item that is kept only until this call. Answers whether there was any.
    static bool ReleaseHidden();

    /// While it lives, as a module is opened from the home menu, an item made anew lets go of the QML of the hidden
    /// items kept until released, other than those on show when it began: the screens of the modules left for the home
    /// menu before are not come back to, and would otherwise stay until the board is next calm. A screen that is
    /// still there is shown as it was, and lets nothing go.
    class OpeningFromHome {
    public:
        OpeningFromHome();
        ~OpeningFromHome();
        OpeningFromHome(const OpeningFromHome&) = delete;
        OpeningFromHome& operator=(const OpeningFromHome&) = delete;

    private:
        friend class LazyItem;
        QList<const LazyItem*> onShow_;
    };

private:
    /// The hidden items kept until released, but `made` and those on show when `opening` began.
    static void ReleaseLeftBehind(const LazyItem& made, const OpeningFromHome& opening);

    static inline const OpeningFromHome* opening_ = nullptr;

    QObject* owner_;
    Layer layer_;
    QString file_;
    WhenHidden whenHidden_;
    StageItem item_;
    bool shown_ = false;
};

}  // namespace ovra
