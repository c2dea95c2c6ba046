#pragma once

#include "imaging/composer/PictogramComposer.h"
#include "library/editor/EditData.h"
#include "platform/Shielded.h"
#include "ui/dialogs/ListController.h"
#include "ui/shell/View.h"

namespace ovra {

/// The symbol editor: the words of one symbol beside the picture composer, which edits its picture. Synonyms,
/// suggestions, its place in the catalogs, a copy of it and, for own symbols, its grammar.
class View_EditElement : public ovra::View, public Published<View_EditElement> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A component of the scene")
    Q_PROPERTY(int symbolId READ SymbolID NOTIFY symbolChanged)
    /// Shown as plain text.
    Q_PROPERTY(QString symbolName READ SymbolName NOTIFY symbolChanged)
    /// Standard symbols keep their pictures and their grammar.
    Q_PROPERTY(bool own READ IsOwn NOTIFY symbolChanged)
    Q_PROPERTY(int synonymsCount READ SynonymsCount NOTIFY countsChanged)
    Q_PROPERTY(int conjugationsCount READ ConjugationsCount NOTIFY countsChanged)
    Q_PROPERTY(int suggestionsCount READ SuggestionsCount NOTIFY countsChanged)
    Q_PROPERTY(ovra::EditData* grammar READ Grammar CONSTANT)
    /// Edits the picture beside the editor's own controls, and ends the editing.
    Q_PROPERTY(ovra::PictogramComposer* composer READ Composer CONSTANT)

public:
    View_EditElement();

    using View::Enable;
    /// Opens it, with the composer, for one symbol.
    void Enable(PictogramPtr symbol);
    /// `disableEvent` runs once when editing ends; copies go into `parentFolder`.
    void EnableFromView(PictogramPtr symbol, VoidMethod disableEvent, int parentFolder = 0);
    /// Closes the screen, the composer and the grammar panel.
    void Disable() override;
    /// The screen and its grammar panel only, when the composer closes by itself.
    void DisableViewOnly();
    /// The composer is done: editing ends.
    void PainterCallback(bool written);
    /// Runs the close action once, without closing.
    void EnableDisableCallback();

    Q_INVOKABLE void AddSynonym();
    Q_INVOKABLE void AddSugestions();
    Q_INVOKABLE void ShowParents();
    Q_INVOKABLE void ShowChildrens();
    Q_INVOKABLE void EditDuplicate();
    /// Shows or hides the grammar panel of an own symbol.
    Q_INVOKABLE void EnableEditor();
    Q_INVOKABLE void GetFromCamera();
    Q_INVOKABLE void GetFromGallery();

    [[nodiscard]] const PictogramPtr& CurrentPictogram() const { return currentPictogram_; }
    [[nodiscard]] EditData* Grammar() { return &grammar_; }

signals:
    void symbolChanged();
    void countsChanged();

private:
    [[nodiscard]] static PictogramComposer* Composer();
    [[nodiscard]] int SymbolID() const { return currentPictogram_ ? currentPictogram_->id : kNoSymbol; }
    [[nodiscard]] QString SymbolName() const { return currentPictogram_ ? currentPictogram_->GetName() : QString(); }
    [[nodiscard]] bool IsOwn() const { return currentPictogram_ && currentPictogram_->IsCustom(); }
    [[nodiscard]] int SynonymsCount() const;
    [[nodiscard]] int ConjugationsCount() const;
    [[nodiscard]] int SuggestionsCount() const;

    void AddSynonymCallback();
    void DeleteSynonymCallback(const QString& synonym);
    [[nodiscard]] QList<ListRow> SynonymRows();
    void RefreshSynonymList();
    void NewSuggestionsCallback(const std::optional<QList<int>>& result);
    void ShowRelatives(const QString& title, const QList<int>& ids);
    void Duplicate(bool withChildren, bool withContentName);
    void OpenCopyWhenIdle(int copyID, const QString& name);
    void GetCallback(bool success);
    void RunDisableEvent();

    PictogramPtr currentPictogram_;
    VoidMethod disableEvent_;
    int parentFolder_ = 0;
    QPointer<ListController> synonymList_;
    Shielded<EditData> grammar_{this};
};

}  // namespace ovra
