#pragma once

#include <QPointer>

#include "data/symbols/Pictogram.h"

namespace ovra {

class DataReferenceTree;

/// One element of a board: a symbol with its own place, label and colours. It may also stand alone, without a view.
class PictogramReference final : public IPictogramElement {
public:
    PictogramReference(int id, int pictogramID, DataReferenceTree* drt);
    /// Throws a JSON error for a record of another shape.
    PictogramReference(const Json& json, DataReferenceTree* drt);

    [[nodiscard]] Json GetJson() const;
    /// The length of `GetJson`'s text, counted without making it.
    [[nodiscard]] qsizetype WrittenLength() const;
    /// Null when the symbol is gone.
    [[nodiscard]] PictogramPtr GetPictogram() const;
    /// Null when the reference stands alone or has outlived its view.
    [[nodiscard]] DataReferenceTree* GetMyDRT() const;

    void Rename(const QString& name);
    void RestoreName() { renamed.clear(); }

    // These four leave saving to the view's operations of the same names.
    void AddChild(int childID) { Children.append(childID); }
    void RemoveChild(int childID);
    void ChangePosition(int childID, int insertBefore);
    void ChangeOrder(int id1, int id2);

    [[nodiscard]] int GetPictogramID() const override { return pictogramID; }
    [[nodiscard]] int GetReferenceID() const override { return id; }
    [[nodiscard]] bool IsPictogram() const override { return false; }
    [[nodiscard]] InitEntries GetChildrenInits(bool onlyVisibles) const override;
    [[nodiscard]] int GetID() const override { return id; }
    /// The own label, else the symbol's name; a null text when there is neither.
    [[nodiscard]] QString GetName() const override;

    int id = 0;
    int pictogramID = kRootSymbol;
    bool visible = true;
    QList<int> Children;
    QString renamed;
    int fontColor = 0;
    int bgColor = 1;
    /// The name is spoken on a tap although the element holds others.
    bool isVariantsCat = false;
    QString extraString;
    int actionType = 0;

private:
    QPointer<QObject> drt_;
};

using ReferencePtr = std::shared_ptr<PictogramReference>;
/// References by id, in the order they were filed.
using ReferenceTable = OrderedMap<int, ReferencePtr>;

}  // namespace ovra
