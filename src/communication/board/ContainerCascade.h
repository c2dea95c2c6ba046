#pragma once

#include "communication/board/CategoryStrip.h"
#include "platform/Json.h"

namespace ovra {

/// The board's other face: the book's symbols sorted into one strip for each colour category. Which strips are shown
/// is remembered for each colour scheme.
class ContainerCascade : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by the board")
    Q_PROPERTY(bool opened READ IsOpen NOTIFY changed)
    Q_PROPERTY(QList<ovra::CategoryStrip*> strips READ Strips NOTIFY changed)

public:
    using QObject::QObject;

    Q_INVOKABLE void OpenClose();
    /// Builds the strips anew from the current book.
    void Open();
    void Close(bool remember);
    /// Opens it again if it was last closed with `remember`.
    void Return();
    /// Closes it for good, also when it only waits for `Return`.
    void Forget();

    /// Shows or hides a strip, and remembers that.
    Q_INVOKABLE void Toggle(ovra::CategoryStrip* strip);

    [[nodiscard]] bool IsOpen() const { return opened_; }
    [[nodiscard]] const QList<CategoryStrip*>& Strips() const { return strips_; }

signals:
    void changed();

private:
    void Clear();
    void SetActive(CategoryStrip& strip, bool shown);
    void BuildNextStrip();
    [[nodiscard]] QString SettingsPath() const;
    void LoadJson();
    void SaveJson();

    QList<CategoryStrip*> strips_;
    /// Building a grid takes a while, so one is built in each frame.
    QList<CategoryStrip*> waiting_;
    bool initializing_ = false;
    int colorCode_ = 0;
    Json jsonParams_ = Json::object();
    bool opened_ = false;
    bool remember_ = false;
};

}  // namespace ovra
