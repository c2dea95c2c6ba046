#pragma once

#include "framework/scene/SefuBehaviour.h"
#include "ui/controls/AccessState.h"
#include "ui/grid/GridContainer.h"

namespace ovra {

/// The side book: a column beside the board that lists every symbol of a second book. SideBook.qml shows it.
class AdditionalContMW : public ovra::SefuBehaviour, public Published<AdditionalContMW> {
    Q_OBJECT
    Q_PROPERTY(ovra::GridContainer* container READ Container CONSTANT)
    Q_PROPERTY(bool shown READ IsShown NOTIFY shownChanged)

public:
    void OnAppStart() override;

    /// Shows the column if a book is chosen.
    void Enable() { Init(); }
    void Disable() { grid_.Clear(); }

    /// The user's button: asks for a book while the column is hidden, and otherwise puts the book away for good.
    void OpenClose();
    /// Hides the column and keeps the choice. With `remember`, `Return` brings it back.
    void Close(bool remember);
    void Return();

    /// Stores the choice without showing it.
    void SetCurrent(const QString& viewID);
    void Refresh();

    [[nodiscard]] bool IsShown() const { return shown_; }
    [[nodiscard]] GridContainer* Container() { return &grid_; }

signals:
    void shownChanged();

private:
    void ChooseViewCategory();
    void ChooseView(const QString& category);
    void Init();
    void SetShown(bool shown);
    void SuggestForFolder() const;

    /// The side book's id; empty for none.
    QString current_;
    bool shown_ = false;
    bool remember_ = false;
    GridContainer grid_;
};

struct AdditionalContMWForQml {
    Q_GADGET
    QML_FOREIGN(ovra::AdditionalContMW)
    QML_NAMED_ELEMENT(AdditionalContMW)
    QML_SINGLETON

public:
    static AdditionalContMW* create(QQmlEngine* /*engine*/, QJSEngine* /*script*/) {
        return LendToQml<AdditionalContMW>();
    }
};

}  // namespace ovra
