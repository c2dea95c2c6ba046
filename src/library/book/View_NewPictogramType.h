#pragma once

#include "data/symbols/SymbolIds.h"
#include "framework/scene/Callbacks.h"
#include "ui/shell/SubView.h"

namespace ovra {

/// The ways of adding own symbols to a folder of the library: a new one in the symbol editor, a photo, a picture
/// from the gallery, or a copy of another symbol. When it is done, it runs the library's return action.
class View_NewPictogramType : public ovra::SubView, public Published<View_NewPictogramType> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A component of the scene")

public:
    View_NewPictogramType();

    /// Shows the panel for the folder that receives the new symbols. The back key closes it.
    void EnableFromContainer(VoidMethod disableEvent, int containerID);
    void Enable() override;
    void Disable() override;
    /// Runs the return action and closes.
    Q_INVOKABLE void InvokeAndDisable();

    Q_INVOKABLE void AddMyPictogram();
    /// Draws the new symbol in the painter, and names it afterwards.
    Q_INVOKABLE void AddDrawing();
    Q_INVOKABLE void AddFromGallery();
    Q_INVOKABLE void AddFromCamera();
    Q_INVOKABLE void Duplicate();

signals:
    /// A symbol was made, with its name for a new one and empty otherwise.
    void pictogramAdded(const QString& message);

private:
    /// A new own symbol in the folder, saved; `kNoSymbol` when none could be made.
    static int MakeSymbol(int folderID, const QString& name);
    /// Asks for the new symbol's name.
    void Name(const std::function<void(const QString& name)>& then);
    /// Ends the editing of the symbol made for the editor: it stays when it has its picture, and goes otherwise.
    /// Whether it stays.
    bool FinishEditing(int symbolID);
    /// Removes the symbol that the editor was working on when the app last ended, if it got no picture.
    void DropLeftOver();
    /// A symbol whose picture could not be set is removed again. `visit` is the opening of the panel that the pick
    /// began in; the panel of a later one is left alone.
    void AddPictogramCallback(bool success, int symbolID, int visit);
    void CopySymbol(int symbolID, bool withChildren);
    void InvokeDisableMethod();
    void TakeBackSlot();

    int containerID_ = 0;
    VoidMethod disableEvent_;
    /// Counts the openings of the panel, and the ways home that end one.
    int visit_ = 0;
    /// The symbol made for the editor, until its editing has ended.
    int unfinished_ = kNoSymbol;
};

}  // namespace ovra
