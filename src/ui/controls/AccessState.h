#pragma once

#include <QObject>
#include <QPointF>
#include <QQmlEngine>

#include "framework/scene/Callbacks.h"
#include "platform/FrameLoop.h"

namespace ovra {

/// What the screens need to know of the access method in force. The access layer keeps it up to date.
class AccessState : public QObject, public Published<AccessState> {
    Q_OBJECT
    /// Whether grids must page, because the user cannot scroll them.
    Q_PROPERTY(bool paginationOnly READ IsPaginationOnly NOTIFY paginationOnlyChanged)
    /// Whether text fields open the app's own keyboard.
    Q_PROPERTY(bool appKeyboard READ UsesAppKeyboard NOTIFY appKeyboardChanged)
    /// Whether a pointer of the app's own (keys, a joystick or the eyes) is in force. It clicks by choosing a control,
    /// so whatever follows a held finger also needs a control that it can choose.
    Q_PROPERTY(bool ownPointer READ HasOwnPointer NOTIFY ownPointerChanged)

public:
    [[nodiscard]] bool IsPaginationOnly() const { return paginationOnly_; }
    void SetPaginationOnly(bool paginationOnly);

    [[nodiscard]] bool UsesAppKeyboard() const { return appKeyboard_; }
    void SetAppKeyboard(bool appKeyboard);

    [[nodiscard]] bool HasOwnPointer() const { return ownPointer_; }
    void SetOwnPointer(bool ownPointer);
    /// Where the user points in the window at this moment: the finger or the mouse while it is down, and otherwise
    /// the app's own pointer, when there is one.
    [[nodiscard]] Q_INVOKABLE QPointF PointerNow() const { return pointerSource_ ? pointerSource_() : QPointF(); }
    void SetPointerSource(std::function<QPointF()> source) { pointerSource_ = std::move(source); }

    /// The virtual pointer's place in the window, and how long it must rest to choose. Set them before `pointerAtEdge`.
    [[nodiscard]] QPointF PointerPosition() const { return pointerPosition_; }
    void SetPointerPosition(QPointF position) { pointerPosition_ = position; }
    [[nodiscard]] Seconds SelectTime() const { return selectTime_; }
    void SetSelectTime(Seconds time) { selectTime_ = time; }

    /// Opens the app keyboard for an InputField, which gets the result through its `commit`.
    Q_INVOKABLE void EditField(QObject* field, const QString& text, bool isPassword);
    /// The same at the end of the frame, with the field's text of then: for a field that is still being set up, and
    /// whose dialog takes the back slot after it.
    Q_INVOKABLE void EditFieldSoon(QObject* field, bool isPassword);

signals:
    void paginationOnlyChanged();
    void appKeyboardChanged();
    void ownPointerChanged();
    /// `prompt` is what the field is asked for, `placeholder` its hint.
    void keyboardRequested(const QString& text, bool isPassword, const ovra::StringMethod& onEnter,
                           const QString& prompt, const QString& placeholder);
    /// In every frame in which the virtual pointer pushes against an edge of the window.
    void pointerAtEdge(Qt::Edge edge);

private:
    bool paginationOnly_ = false;
    bool appKeyboard_ = false;
    bool ownPointer_ = false;
    std::function<QPointF()> pointerSource_;
    QPointF pointerPosition_;
    Seconds selectTime_{1};
};

/// Hands a component of the scene to QML as a singleton, without handing over its ownership.
template <typename T>
T* LendToQml() {
    QJSEngine::setObjectOwnership(T::Instance(), QJSEngine::CppOwnership);
    return T::Instance();
}

struct AccessStateForQml {
    Q_GADGET
    QML_FOREIGN(ovra::AccessState)
    QML_NAMED_ELEMENT(AccessState)
    QML_SINGLETON

public:
    static AccessState* create(QQmlEngine* /*engine*/, QJSEngine* /*script*/) { return LendToQml<AccessState>(); }
};

}  // namespace ovra
