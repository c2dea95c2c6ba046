#pragma once

#include "library/pickers/PickerView.h"
#include "ui/grid/Pickers.h"

namespace ovra {

/// The symbol picker: tabs, a search and a grid, and a strip of what was chosen so far.
class View_PickElements : public ovra::PickerView, public SymbolPicker {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A component of the scene")
    /// Each has a `name`, a `count` and a `color`.
    Q_PROPERTY(QVariantList tabs READ Tabs NOTIFY opened)
    Q_PROPERTY(int currentCategory MEMBER currentCategory_ NOTIFY categoryChanged)
    Q_PROPERTY(QVariantList chosen READ Chosen NOTIFY chosenChanged)
    /// Whether it takes symbols, and so offers to make a new one from a photo or a picture.
    Q_PROPERTY(bool ofSymbols READ OfSymbols NOTIFY opened)

public:
    View_PickElements();

    void Pick(PickRequest request) override;
    /// After `Pick`: accepting then also hands over a picture of the strip, null when it is empty.
    void ReturnTextureOnAccept(Texture2DMethod callback) { textureCallback_ = std::move(callback); }

    void Complete() override;
    void Decline() override;
    void Disable() override;

    Q_INVOKABLE void SwitchCategory(int index);
    Q_INVOKABLE void DeleteElement(int index);
    Q_INVOKABLE void ClearChosen();
    void AddPictogramToTopBar(const EntryPtr& entry);
    /// A new own symbol in the folder on show, named first, with a picture from the gallery or the camera; it joins
    /// the strip once its picture is written.
    Q_INVOKABLE void AddFromGallery();
    Q_INVOKABLE void AddFromCamera();
    /// A new own symbol drawn in the painter, into the chosen strip.
    Q_INVOKABLE void AddFromDrawing();
    /// A new own symbol named "Testowy" in the folder on show, straight into the strip; for trying the picker out.
    void AddTest();

signals:
    void categoryChanged();
    void chosenChanged();
    /// A new own symbol got its picture; with its name.
    void pictogramAdded(const QString& name);

private:
    [[nodiscard]] InitEntries EntriesOf(int folderID) const;
    void OnElementClick(const EntryPtr& entry);
    [[nodiscard]] QVariantList Tabs() const;
    [[nodiscard]] QVariantList Chosen() const;
    [[nodiscard]] bool OfSymbols() const { return request_.pictogramMode; }
    void AddOwn(bool fromCamera);
    void AddOwnCallback(int symbolID, const QString& name, bool success);

    PickRequest request_;
    Texture2DMethod textureCallback_;
    int currentCategory_ = 0;
    InitEntries chosen_;
};

}  // namespace ovra
