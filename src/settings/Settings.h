#pragma once

#include <QHash>
#include <QObject>

#include "framework/files/DeferredSave.h"
#include "framework/scene/ConditionalEvent.h"
#include "settings/SettingsDocument.h"

namespace ovra {

/// Where and how a setting is registered.
struct Placement {
    static constexpr int kFormerPlace = -1;

    QString category;
    /// Beyond the category's end means last.
    int place = kFormerPlace;
    /// Replace a stored setting of that name, value and all.
    bool overrideIfExist = false;
};

/// The registry of named settings, with their order on the panel, their listeners and their file.
class Settings : public QObject, public Published<Settings> {
    Q_OBJECT

public:
    /// Raise it when the default settings change; they are then merged into the user's file.
    static constexpr int kVersion = 1;

    explicit Settings(int version = kVersion);

    /// Null when there is no setting of that kind and name.
    template <typename Kind>
    [[nodiscard]] static std::shared_ptr<Kind> Get(const QString& name) {
        return std::static_pointer_cast<Kind>(Get(Kind::kType, name));
    }
    [[nodiscard]] static std::shared_ptr<SettingObj> Get(SettingType type, const QString& name) {
        return Instance()->document_.Find(type, name);
    }
    [[nodiscard]] static SettingType GetType(const QString& name);
    /// Of any kind. A name that is not registered is an error.
    [[nodiscard]] static std::shared_ptr<SettingObj> GetSettingObj(const QString& name);

    /// -1 when there is no such choice.
    [[nodiscard]] static int GetVariantsObjCurrentID(const QString& name);
    [[nodiscard]] static bool CheckVariantYesNo(const QString& name) { return CheckVariant(name) == "yes"; }
    [[nodiscard]] static std::optional<QString> CheckVariant(const QString& name);
    /// The value of a number, or the stored form of a text.
    template <typename Kind>
    [[nodiscard]] static std::optional<decltype(Kind::value)> Check(const QString& name) {
        const auto setting = Get<Kind>(name);
        return setting ? std::optional(setting->value) : std::nullopt;
    }

    [[nodiscard]] static const QList<SettingsCategory>& Categories() { return Instance()->document_.categories; }
    [[nodiscard]] static std::optional<QString> FindInCategories(const QString& name);
    [[nodiscard]] static bool CheckIfNotInCategory(const QString& name, const QString& categoryName);
    [[nodiscard]] static int Count(const QString& categoryName);

    /// False when the stored setting of that name stays in its place.
    template <std::derived_from<SettingObj> Kind>
    static bool Add(Kind setting, const Placement& placement) {
        return Add(std::make_shared<Kind>(std::move(setting)), placement);
    }
    static bool Add(std::shared_ptr<SettingObj> setting, const Placement& placement);
    static bool RemoveObj(const QString& name);
    static void RemoveEmptyCategories();

    /// Listeners run in the order they were added, for as long as their owner lives.
    static void AddChangedEventListener(const QObject* owner, VoidMethod action, const QString& name);
    static void RemoveChangedEventListener(const QObject* owner, const QString& name);
    static void AddAcceptedEventListener(const QObject* owner, VoidMethod action, const QString& name);
    static void AddConditional(ConditionalEvent::ConditionDelegate condition, const QString& name);
    static void SetConditional(ConditionalEvent::ConditionAsyncDelegate gate, const QString& name);

    /// Runs `changes` if and when the setting's conditions allow `value`.
    void BeforeValueChanged(const QString& name, const QVariant& value, VoidMethod changes);
    /// Tells the listeners, and saves.
    void ValueChanged(const QString& name);
    void ValueAccepted(const QString& name);

    static void Save() { Instance()->save_.Request(); }
    void SaveSelf();
    [[nodiscard]] Json GetJson() const { return document_.GetJson(); }
    /// For a file that the panel cannot be built from: tells the user, sets the file aside and restarts.
    void RemoveConfigFile();

    [[nodiscard]] static QString SettingsPath();
    [[nodiscard]] static QString SettingsPathDump() { return SettingsPath() + "_dump"; }

signals:
    /// The setting was added, or its object replaced.
    void registered(const QString& name);
    void removed(const QString& name);
    /// After the setting's own listeners have run.
    void valueChanged(const QString& name);
    /// The panel raises these: for a row that it showed or hid, when it opens, and after it has restored its rows.
    void visibilityChanged(const QString& name, bool isActive);
    void panelOpened();
    void panelDeclined();

private:
    struct Listener {
        QPointer<const QObject> owner;
        VoidMethod action;
    };
    using Listeners = QHash<QString, QList<Listener>>;

    static void Raise(const Listeners& listeners, const QString& name);

    void LoadFromLocal();
    void TakeFromResources();
    void ActualizeFromResources();
    void AddSettings(const Placement& placement, const SettingObj& setting);
    /// Writes the file, unless it holds these bytes already.
    bool Write(const QByteArray& bytes);

    int version_;
    /// What the file was last read or written with. The start puts some settings again as they were, and the file need
    /// not be written again for it.
    QByteArray onDisk_;
    SettingsDocument document_;
    Listeners afterChangeEvents_;
    Listeners acceptationEvents_;
    QHash<QString, ConditionalEvent> beforeChangeEvents_;
    DeferredSave save_{[this] { SaveSelf(); }};
};

}  // namespace ovra
