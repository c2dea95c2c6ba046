#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

#include "data/symbols/Pictogram.h"

namespace ovra {

/// The grammar of one own symbol: its word type, its noun class, and its verb or adjective forms.
class EditData : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by the symbol editor")
    Q_PROPERTY(bool open READ IsOpen NOTIFY openChanged)
    Q_PROPERTY(int type READ Type NOTIFY changed)
    /// A Polish source.
    Q_PROPERTY(QString typeName READ TypeName NOTIFY changed)
    /// 0 none, 1 noun, 2 verb, 3 adjective.
    Q_PROPERTY(int panel READ Panel NOTIFY changed)
    Q_PROPERTY(int nounClass READ NounClass NOTIFY changed)
    Q_PROPERTY(QStringList verbs READ Verbs NOTIFY changed)
    Q_PROPERTY(QStringList adjectives READ Adjectives NOTIFY changed)

public:
    enum PanelKind { NoPanel = 0, NounPanel = 1, VerbPanel = 2, AdjectivePanel = 3 };
    Q_ENUM(PanelKind)

    /// One for each noun class: I, you, he, she, it, we, you plural, they and they.
    static constexpr int kNounClasses = 9;
    /// A verb has a form for each noun class.
    static constexpr int kVerbForms = kNounClasses;
    /// Masculine, feminine, and neuter or plural.
    static constexpr int kAdjectiveForms = 3;

    using QObject::QObject;

    /// The Polish name of a word type; "Inny" for any that the panel does not know.
    [[nodiscard]] static QString CheckType(int type);

    void SetPictogram(PictogramPtr symbol);
    void Enable();
    Q_INVOKABLE void Disable();

    /// Offers the word types in a list.
    Q_INVOKABLE void ChangePictogramType();
    /// Stores the type, and shows its panel.
    Q_INVOKABLE void ChangeView(int type);
    /// From 1.
    Q_INVOKABLE void ChangeNoun(int nounClass);
    /// Form i + 1 becomes the i-th text; an empty one too.
    Q_INVOKABLE void SaveVerbs(const QStringList& forms);
    Q_INVOKABLE void SaveAdjectives(const QStringList& forms);

    [[nodiscard]] bool IsOpen() const { return open_; }

signals:
    void openChanged();
    void changed();

private:
    [[nodiscard]] int Type() const { return symbol_ ? symbol_->type : Pictogram::OtherWord; }
    [[nodiscard]] QString TypeName() const { return CheckType(Type()); }
    [[nodiscard]] int Panel() const;
    [[nodiscard]] int NounClass() const { return symbol_ ? symbol_->GetNounIndex() : 1; }
    [[nodiscard]] QStringList Verbs() const;
    [[nodiscard]] QStringList Adjectives() const;
    void SetOpen(bool open);

    PictogramPtr symbol_;
    bool open_ = false;
};

}  // namespace ovra
