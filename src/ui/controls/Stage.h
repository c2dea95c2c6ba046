#pragma once

#include <memory>

#include <QPointer>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>

#include "platform/Published.h"

namespace ovra {

/// The app's type, as the theme names it.
inline constexpr QLatin1StringView kTypeFamily("Andika");

/// From the back to the front. `Screen` and `Panel` fill the room that the navigation bar leaves, the rest the window.
enum class Layer { Screen, Panel, Navigation, Popup, Busy, Dialog, Keyboard, Notice, Pointer };

/// Owns an item on the stage. Letting go takes the item off at once and silences its bindings, and is safe from within
/// the item's own handlers.
class StageItem {
public:
    StageItem() = default;
    StageItem(QQuickItem* item, QQmlContext* context) : item_(item), context_(context) {}
    StageItem(StageItem&& other) noexcept { *this = std::move(other); }
    StageItem& operator=(StageItem&& other) noexcept;
    ~StageItem() { Reset(); }

    void Reset();
    /// Puts it in front of the other items of its layer.
    void Raise() const;

    [[nodiscard]] QQuickItem* Item() const { return item_; }
    QQuickItem* operator->() const { return item_; }
    explicit operator bool() const { return !item_.isNull(); }

private:
    QPointer<QQuickItem> item_;
    QPointer<QQmlContext> context_;
};

/// The scene's QML engine and the layers of the window. It is the scene's first component, so it outlives all that
/// is shown on it.
class Stage : public QObject, public Published<Stage> {
    Q_OBJECT

public:
    explicit Stage(QQuickWindow& window);
    ~Stage() override;

    /// Makes an item from a QML file such as "Ovra/Ui/dialogs/Toast.qml" and puts it in front on its layer.
    /// `properties` are set before its bindings run.
    [[nodiscard]] static StageItem Show(Layer layer, const QString& file, const QVariantMap& properties = {});
    /// The same under any parent.
    [[nodiscard]] static StageItem Create(QQuickItem* parent, const QString& file, const QVariantMap& properties = {});

    /// Makes every `Texts.tr` binding run again.
    void Retranslate();

    [[nodiscard]] QQuickWindow& Window() const { return window_; }
    [[nodiscard]] QQuickItem* Root() const { return root_.get(); }
    [[nodiscard]] QQuickItem* LayerItem(Layer layer) const;
    [[nodiscard]] QQmlEngine& Engine() { return engine_; }
    /// Lets go of the compiled files kept for the items made so far. Those of the items on show stay with them; the
    /// others go with the engine's next trim of its cache and are compiled again when next shown.
    void ForgetCompiledFiles() { components_.clear(); }

private:
    QQuickItem* Instantiate(QQuickItem* parent, const QString& file, QVariantMap properties, QQmlContext* context);

    QQuickWindow& window_;
    QQmlEngine engine_;
    std::map<QString, QQmlComponent> components_;
    std::unique_ptr<QQuickItem> root_;
    int languageChanges_ = 0;
};

}  // namespace ovra
