#pragma once

#include "framework/scene/Callbacks.h"
#include "platform/Shielded.h"
#include "platform/SourceText.h"
#include "ui/controls/Stage.h"

namespace ovra {

/// Base of everything that is made when it opens and deletes itself when it closes. What is still open ends with
/// the scene.
class Dialog : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(DialogBase)
    QML_UNCREATABLE("Opened from C++")
    Q_PROPERTY(QString title READ Title CONSTANT)

public:
    /// `title` is shown as it is.
    explicit Dialog(QString title);

    [[nodiscard]] const QString& Title() const { return title_; }
    [[nodiscard]] bool IsOpen() const { return static_cast<bool>(item_); }

    /// Reads it aloud; a second call stops the reading.
    Q_INVOKABLE virtual void ReadMessage();

protected:
    enum class Closing { Quietly, WithSound };

    /// The QML file gets this object as its property `dialog`.
    void Open(const QString& qml, Layer layer = Layer::Dialog);
    void Open(const QString& qml, QQuickItem* parent);
    void TakeBackSlot(VoidMethod action);

    /// Runs the user's answer, if there is one, and closes. Only the first answer counts.
    void Finish(const VoidMethod& answer, Closing closing);
    void Close();

private:
    QString title_;
    StageItem item_;
    bool answered_ = false;
};

}  // namespace ovra
