#pragma once

#include "framework/scene/SefuBehaviour.h"
#include "platform/Json.h"
#include "platform/Published.h"
#include "settings/AccessLock.h"

namespace ovra {

/// The app-wide switches, and the operations that act on the whole app.
class Config_OVRA : public SefuBehaviour, public Published<Config_OVRA> {
    Q_OBJECT

public:
    void OnAppStart() override;

    /// Whether a tapped tile is spoken.
    [[nodiscard]] static bool IsClickVoice();
    [[nodiscard]] static bool IsBigReadBtnActive();

    /// The restart. It happens after the calling stack has unwound.
    static void ReloadScene();
    /// These two end in a restart, as on a first start.
    static void ClearAllData();
    static void ClearAllWithoutImages();

    /// The preferences that travel in a backup's header.
    [[nodiscard]] static Json WriteHeader();
    static void ReadHeader(const Json& header);
    /// Those of the header's parameters that are such preferences; anything else that a backup brought is dropped.
    [[nodiscard]] static Json HeaderPreferences(const Json& header);

    /// A background job that shows its progress; `callback` learns whether every file was copied.
    static void CopyDirectoryContentTo(const QString& sourcePath, const QString& destinationPath, BoolMethod callback);

signals:
    void OnReload();

private:
    AccessLock lock_;
};

}  // namespace ovra
