#pragma once

#include <memory>

#include <QStringList>

#include "platform/Json.h"

// The five kinds of setting. They are plain data and know nothing of the registry.
namespace ovra {

enum class SettingType { Variants, Integer, Float, Unit, InputField, NoExist };

class SettingObj {
public:
    /// The setting's row is shown only while the parent has one of these values.
    struct ExpectedParent {
        QString parentName;
        QStringList parentExpectedValues;
    };
    using Parents = QList<ExpectedParent>;

    virtual ~SettingObj() = default;

    /// Throws a JSON error when the record is no setting of that kind. Conditions of the wrong kind are passed over,
    /// and `passedOver` is then set.
    [[nodiscard]] static std::shared_ptr<SettingObj> FromJson(SettingType type, const Json& record,
                                                              bool* passedOver = nullptr);
    [[nodiscard]] Json GetJson() const;

    [[nodiscard]] virtual SettingType Type() const = 0;
    /// Whether the current value, as a text, is one of these.
    [[nodiscard]] virtual bool CheckExpected(const QStringList& values) const = 0;
    /// Takes over the value of a setting of the same kind, within its own limits.
    virtual void TakeValue(const SettingObj& stored) = 0;

    /// The language key of its label.
    [[nodiscard]] const QString& Label() const { return getExternalTranslation ? externalName : name; }

    QString name;
    Parents parents;
    int version = 0;
    bool getExternalTranslation = false;
    QString externalName;

protected:
    SettingObj(QString name, Parents parents) : name(std::move(name)), parents(std::move(parents)) {}

    virtual void Read(const Json& record) = 0;
    virtual void Write(Json& record) const = 0;
};

/// A choice among texts. A stored choice may hold an index past its variants, which none of them names.
class VariantsObj : public SettingObj {
public:
    static constexpr SettingType kType = SettingType::Variants;

    VariantsObj(QString name, QStringList variants, int current = 0, Parents parents = {});

    /// Empty for an index that no variant names.
    [[nodiscard]] QString GetCurrentVariant() const { return variants.value(current); }
    [[nodiscard]] bool IsListed() const { return current >= 0 && current < variants.size(); }
    void Set(int index) { current = std::clamp(index, 0, static_cast<int>(variants.size()) - 1); }

    [[nodiscard]] SettingType Type() const override { return kType; }
    [[nodiscard]] bool CheckExpected(const QStringList& values) const override {
        return values.contains(GetCurrentVariant());
    }
    void TakeValue(const SettingObj& stored) override { Set(dynamic_cast<const VariantsObj&>(stored).current); }

    QStringList variants;
    int current = 0;

protected:
    void Read(const Json& record) override;
    void Write(Json& record) const override;
};

class IntegerObj : public SettingObj {
public:
    static constexpr SettingType kType = SettingType::Integer;

    IntegerObj(QString name, int min, int max, int value, Parents parents = {})
        : SettingObj(std::move(name), std::move(parents)), min(min), max(max), value(value) {}

    /// A fraction is cut off.
    void Set(double wanted) { value = wanted < min ? min : wanted > max ? max : static_cast<int>(wanted); }

    [[nodiscard]] SettingType Type() const override { return kType; }
    [[nodiscard]] bool CheckExpected(const QStringList& values) const override {
        return values.contains(QString::number(value));
    }
    void TakeValue(const SettingObj& stored) override { Set(dynamic_cast<const IntegerObj&>(stored).value); }

    int min;
    int max;
    int value;

protected:
    void Read(const Json& record) override;
    void Write(Json& record) const override;
};

class FloatObj : public SettingObj {
public:
    static constexpr SettingType kType = SettingType::Float;

    /// `format` is a pattern such as "0.00" or "0.0s".
    FloatObj(QString name, double min, double max, double value, QString format, Parents parents = {})
        : SettingObj(std::move(name), std::move(parents)),
          min(min),
          max(max),
          value(value),
          format(std::move(format)) {}

    void Set(double wanted) { value = wanted < min ? min : std::min(wanted, max); }

    [[nodiscard]] SettingType Type() const override { return kType; }
    [[nodiscard]] bool CheckExpected(const QStringList& values) const override {
        return values.contains(QString::number(value));
    }
    void TakeValue(const SettingObj& stored) override { Set(dynamic_cast<const FloatObj&>(stored).value); }

    double min;
    double max;
    double value;
    QString format;

protected:
    void Read(const Json& record) override;
    void Write(Json& record) const override;
};

class UnitObj : public FloatObj {
public:
    static constexpr SettingType kType = SettingType::Unit;

    UnitObj(QString name, double min, double max, double value, QString format, QString unit, Parents parents = {})
        : FloatObj(std::move(name), min, max, value, std::move(format), std::move(parents)), unit(std::move(unit)) {}

    [[nodiscard]] SettingType Type() const override { return kType; }

    QString unit;

protected:
    void Read(const Json& record) override;
    void Write(Json& record) const override;
};

/// A text. A password is stored only as a salted hash, which can check a password but not give it back.
class InputFieldObj : public SettingObj {
public:
    enum class InputFieldType { Standard, Name, Email, Integer, Float, Password, Phone };

    static constexpr SettingType kType = SettingType::InputField;

    InputFieldObj(QString name, const QString& text, InputFieldType inputFieldType, QString placeholder = "enterText",
                  Parents parents = {});

    void SetValue(const QString& text) { value = StoredForm(text); }
    /// The stored form, which for a password is its hash.
    [[nodiscard]] QString GetValue() const { return value; }
    /// What `SetValue(text)` would store. Hashing a password takes a noticeable moment.
    [[nodiscard]] QString StoredForm(const QString& text) const;
    /// Whether the typed text is the value, or for a password, the password that was set. A password is compared in
    /// constant time, and no text matches an empty one.
    [[nodiscard]] bool Matches(const QString& typed) const;

    [[nodiscard]] SettingType Type() const override { return kType; }
    [[nodiscard]] bool CheckExpected(const QStringList& values) const override { return values.contains(value); }
    void TakeValue(const SettingObj& stored) override { value = dynamic_cast<const InputFieldObj&>(stored).value; }

    InputFieldType inputFieldType;
    /// In its stored form.
    QString value;
    QString placeholder;

protected:
    void Read(const Json& record) override;
    void Write(Json& record) const override;
};

}  // namespace ovra
