#pragma once

#include "framework/scene/SefuBehaviour.h"
#include "ui/controls/Stage.h"

namespace ovra {

/// The gate before the main scene: asks for the system's permissions, and explains them when they stay refused.
class PermissionsAN : public ovra::SefuBehaviour {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A component of the scene")
    Q_PROPERTY(QVariantMap phrase READ GetLanguagePhrase CONSTANT)
    Q_PROPERTY(bool explaining MEMBER explaining_ NOTIFY explainingChanged)

public:
    /// Older systems, and those whose level is unknown, have no run-time permissions and need no gate.
    [[nodiscard]] static bool IsNeeded(int apiLevel);

    PermissionsAN();

    void OnAppStart() override { CheckPermissions(); }

    /// The panel's texts. The gate has its own, as the languages are not loaded yet.
    [[nodiscard]] static QVariantMap GetLanguagePhrase();

    Q_INVOKABLE void GoToMain();
    /// A fresh gate awaits the user's return.
    Q_INVOKABLE void GoToSettings();

signals:
    /// The main scene may be built.
    void opened();
    void explainingChanged();

private:
    void CheckPermissions();
    void Judge(const QStringList& asked);
    void Retry();
    void SetExplaining(bool explaining);

    int retryCounter_ = 3;
    bool explaining_ = false;
    StageItem screen_;
};

}  // namespace ovra
