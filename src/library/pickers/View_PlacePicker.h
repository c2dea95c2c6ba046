#pragma once

#include "library/pickers/PickerView.h"
#include "ui/grid/Pickers.h"

namespace ovra {

/// The place picker: it asks for a folder of a tree, for one entry of it, or for one entry of the caller's list.
class View_PlacePicker : public ovra::PickerView, public PlacePicker {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A component of the scene")
    Q_PROPERTY(bool elementChoice MEMBER elementChoice_ NOTIFY opened)
    Q_PROPERTY(bool searchable MEMBER searchable_ NOTIFY opened)
    Q_PROPERTY(bool folderIsEmpty READ IsFolderEmpty NOTIFY folderChanged)
    Q_PROPERTY(QString additionalIcon MEMBER additionalIcon_ NOTIFY additionalButtonChanged)
    /// Empty while there is no such button.
    Q_PROPERTY(QString additionalCaption MEMBER additionalCaption_ NOTIFY additionalButtonChanged)

public:
    View_PlacePicker();

    void PickPlace(PlaceRequest request) override;
    void PickEntry(EntryRequest request) override;
    void AdditionalButtonInitialize(const QString& icon, const QString& caption, VoidMethod method) override;
    void Close() override { Disable(); }

    void Complete() override;
    void Decline() override { Answer(VoidMethod(decline_)); }
    Q_INVOKABLE void AdditionalButton() const;

signals:
    void additionalButtonChanged();
    void folderChanged();

private:
    [[nodiscard]] bool IsFolderEmpty() const { return Container().InitList().isEmpty(); }
    void AnswerWith(int id);

    IntMethod choose_;
    VoidMethod decline_;
    bool elementChoice_ = false;
    bool searchable_ = false;
    QString additionalIcon_;
    QString additionalCaption_;
    VoidMethod additionalMethod_;
};

}  // namespace ovra
