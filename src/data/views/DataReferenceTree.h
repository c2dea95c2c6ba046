#pragma once

#include <QObject>
#include <QSet>

#include "data/views/PictogramReference.h"
#include "framework/files/DeferredSave.h"

namespace ovra {

inline constexpr auto kDefaultViewCategory = "Views";

class DataReferenceTree;
using ViewPtr = std::shared_ptr<DataReferenceTree>;

/// A view: a board as the user arranged it, a tree of references to symbols. It is one file, rewritten a frame after a
/// change. Operations that are given an unknown reference or symbol change nothing.
class DataReferenceTree final : public QObject, public IInitData {
    Q_OBJECT

public:
    /// The view that the file holds; a missing file gives a new one. Null when the file is damaged and was set aside.
    [[nodiscard]] static ViewPtr FromFile(const QString& structFileName, const QString& categoryName);
    /// A new view with only its root.
    [[nodiscard]] static ViewPtr Create(const QString& drtName, const QString& categoryName);
    /// A new view from a record that came from elsewhere; null when that cannot be read.
    [[nodiscard]] static ViewPtr FromJson(const Json& json, const QString& drtName, bool saveIt);
    [[nodiscard]] static QString ViewsPath();

    [[nodiscard]] const QString& StructID() const { return structID_; }
    [[nodiscard]] QString StructPath() const;
    [[nodiscard]] const QString& Category() const { return category_; }
    void SetCategory(const QString& category) { category_ = category; }
    void SetName(const QString& name);

    [[nodiscard]] InitEntries GetChildrenInits(bool /*onlyVisible*/) const override { return {}; }
    [[nodiscard]] int GetID() const override { return tempID; }
    [[nodiscard]] QString GetName() const override { return name_; }

    [[nodiscard]] Json GetJson(bool withoutMissings = false) const;
    /// Roughly the bytes of a package of this view.
    [[nodiscard]] qint64 GetSize() const;
    /// The length of the text of `GetJson()`, counted without making it.
    [[nodiscard]] qint64 WrittenLength() const;
    void Save();
    void SaveNow();
    /// Deletes the file; the view is never written again.
    void DeleteFile();

    [[nodiscard]] const ReferenceTable& References() const { return references_; }
    [[nodiscard]] ReferencePtr GetReference(int id) const { return references_.Value(id); }
    /// Every reference to an existing symbol but the root, as a flat list.
    [[nodiscard]] InitEntries GetInits(bool onlyVisibles) const;
    /// The entries inside a reference. Children that were removed, or whose symbol was deleted, are pruned on the way.
    [[nodiscard]] InitEntries ListChildren(int id, bool onlyVisibles);
    [[nodiscard]] InitEntries ChangeCatalog(int id) { return ListChildren(id, false); }
    [[nodiscard]] InitEntries ChangeCatalogWithVisibles(int id) { return ListChildren(id, true); }

    /// With `cascade`, all that the symbol holds is copied below the new reference. It is listed in no parent yet.
    ReferencePtr AddReference(int pictogramID, bool cascade);
    ReferencePtr AddReference(int pictogramID, int parentID, bool cascade);
    /// With all that is inside it. Its parent drops the id when it is next listed; nothing is saved.
    void RemoveReference(int id);
    /// Removes the references to deleted symbols.
    void ClearMissings();

    void AddChild(int forID, const Pictogram& pictogram, bool cascade);
    void AddChild(int forID, int addID);
    void RemoveChild(int forID, int removeID);
    /// A folder is never moved into itself.
    void MoveChild(int fromID, int toID, int childID);
    void ChangeOrder(int parentID, int id1, int id2);
    void ChangePosition(int parentID, int refID, int beforeRefID);

    [[nodiscard]] QString GetName(int id) const;
    void Rename(int id, const QString& name);
    void RestoreName(int id) { Rename(id, {}); }

    /// The symbol that stands for the view in lists. Setting it does not save.
    [[nodiscard]] PictogramPtr GetAvatar();
    void SetAvatar(int id);
    void SetAvatar(const Pictogram& pictogram);

    /// The view's place in a list of views, set by whoever lists them.
    int tempID = 0;

signals:
    /// A change is about to be saved.
    void changed();

private:
    DataReferenceTree(QString structID, QString name, QString category);

    /// False, or a JSON error, when the record cannot be used.
    bool LoadJson(const Json& json);
    void AddRootIfEmpty();
    ReferencePtr File(int pictogramID);
    void AddMembers(PictogramReference& reference, QSet<int>& symbolsAbove);
    void RemoveSubtrees(const QList<int>& tops);
    [[nodiscard]] bool CanHold(int parentID, int childID) const;
    [[nodiscard]] ReferencePtr ParentOrWarn(int parentID) const;

    QString structID_;
    QString name_;
    QString category_;
    /// The next reference id.
    int counter_ = 0;
    int avatarID_ = kRootSymbol;
    ReferenceTable references_;
    bool deleted_ = false;
    DeferredSave save_{[this] { SaveNow(); }};
};

}  // namespace ovra
