#pragma once

#include <optional>

#include <QImage>

#include "data/symbols/Grammar.h"
#include "data/symbols/SymbolIds.h"
#include "settings/records/IInitData.h"

namespace ovra {

class Pictogram;
using PictogramPtr = std::shared_ptr<Pictogram>;
/// Symbols by id, in the order they were loaded or made.
using PictogramTable = OrderedMap<int, PictogramPtr>;

/// One symbol: its words, its picture and its place in the graph of catalogs. A catalog is a symbol with members.
/// Every edit changes the shared model at once and asks for the user's layer to be saved.
class Pictogram final : public IPictogramElement {
public:
    /// The word types that rules depend on. The database uses 4 to 10 as well, for colour coding alone.
    enum WordType { OtherWord = 0, NounWord = 1, VerbWord = 2, AdjectiveWord = 3, PersonWord = 11 };

    Pictogram() = default;
    /// Touches no table, so it is safe on any thread. Throws a JSON error for a record of another shape.
    explicit Pictogram(const Json& json);

    [[nodiscard]] Json GetJson(bool noChildren = false, bool noParents = false) const;
    /// Marks the symbol as made here and now, under that id.
    void SetOryginalID(int newID);
    [[nodiscard]] bool IsCustom() const { return id < 0; }

    [[nodiscard]] int GetPictogramID() const override { return id; }
    [[nodiscard]] int GetReferenceID() const override { return kNoReference; }
    [[nodiscard]] bool IsPictogram() const override { return true; }
    [[nodiscard]] InitEntries GetChildrenInits(bool onlyVisibles) const override;
    [[nodiscard]] int GetID() const override { return id; }

    // The catalog graph. Ids that name no symbol are passed over, and every walk ends on a cycle.
    [[nodiscard]] QList<PictogramPtr> GetChildren(bool onlyVisibles) const;
    [[nodiscard]] QList<PictogramPtr> GetPictograms() const { return GetChildren(false); }
    [[nodiscard]] bool HasChildren() const { return !Children.isEmpty(); }
    /// This symbol and all below it, once for each path.
    [[nodiscard]] int CountPictograms() const;
    /// From the root down to the first parent.
    [[nodiscard]] QList<int> GetParentsPath() const;
    /// Whether `symbolID` is this symbol or lies anywhere below it.
    [[nodiscard]] bool Holds(int symbolID) const;
    /// Does nothing for an unknown catalog, an existing link, or a link that would close a cycle.
    void AddParent(int newParent);
    void AddParentApply(int newParent);
    bool RemoveParent(int parent, bool removeIfCustomAndNoParents);
    bool RemoveParentApply(int parent);
    bool RemoveChild(int child, bool removeIfCustomAndNoParents);
    /// Whether the link stays away after the next load.
    [[nodiscard]] bool IsParentRemovable(int parent) const;
    void CheckChangesRemove() const;
    void ChangeOrder(int id1, int id2);

    // Making and deleting own symbols. What answers an id answers `kNoSymbol` on failure.
    int AddNewChild();
    /// The record's links are ignored. A null `texture` sets no picture.
    int AddNewChild(const Json& json, const QImage& texture, bool newAuthor);
    [[nodiscard]] PictogramPtr Copy(int withid, bool withChildren, bool withParents, bool copyImageFile) const;
    [[nodiscard]] PictogramPtr Copy(bool withChildren, bool withParents) const;
    int DuplicatePictogram(bool withParents, bool withChildren, bool copyImageFile) const;
    int DuplicatePictogram(int newParent, bool withChildren, bool copyImageFile) const;
    /// Deletes an own symbol with the own members that it alone holds. A standard symbol stays.
    void RemovePictogram();

    // Pictures. A symbol without a picture file shows the one it borrows.
    /// Empty when there is none.
    [[nodiscard]] QString GetImage() const;
    [[nodiscard]] float GetTreshold() const;
    [[nodiscard]] std::optional<QList<int>> GetImagesizes() const;
    [[nodiscard]] int GetBgstImgSize() const;
    [[nodiscard]] int GetSmllstImgSize() const;
    [[nodiscard]] qint64 GetResourceSize() const;
    void FindImageInChildren();

    // Words, in the current database language. The user's forms win over the database's.
    [[nodiscard]] QString GetName() const override;
    [[nodiscard]] QStringList GetSynonyms() const;
    [[nodiscard]] bool IsVerb() const;
    [[nodiscard]] bool IsNoun() const;
    [[nodiscard]] bool IsAdjective() const;
    [[nodiscard]] QString GetConjugation(int conID) const;
    [[nodiscard]] WordForms GetConjugations() const;
    [[nodiscard]] QString GetAdjectiveForm(int adjID) const;
    [[nodiscard]] WordForms GetAdjectiveForms() const;
    [[nodiscard]] int GetNounIndex() const;

    void SetName(const QString& newName);
    void AddSynonym(const QString& synonym);
    bool RemoveSynonym(const QString& synonym);
    void SetConjugation(int conjugationID, const QString& conjugation);
    bool RemoveConjugations(int conjugationID);
    bool RemoveConjugations(const QString& conjugation);
    void SetAdjectiveForm(int adjID, const QString& form);
    bool RemoveAdjectiveForm(int adjID);
    void SetNoun(int nounID);
    bool RemoveNoun();
    static void CopyVerb(int fromPicID, int toPicID);
    static void CopyAdjective(int fromPicID, int toPicID);
    static void CopyNoun(int fromPicID, int toPicID);

    int id = 0;
    std::optional<QString> name;
    /// An own symbol's; those of a standard symbol are in the language tables and in its change record.
    QStringList Synonyms;
    QString description;
    QString adnotations;
    QString image;
    float image_treshold = 0;
    /// How often each symbol followed this one.
    OrderedMap<int, int> Suggestions;
    QList<int> Parents;
    QList<int> Children;
    bool visible = true;
    int type = OtherWord;
    /// The byte sizes of the picture files, smallest level first.
    std::optional<QList<int>> imagesizes;
    int oryginalID = 0;
    QString author;
    QString version;
    /// The descendant whose picture is borrowed.
    std::optional<int> altImagePic;

private:
    void SaveNewVersion();
};

/// How well a typed word matches a symbol: 100 for an equal text.
struct PictogramCompareResult {
    int ID = kNoSymbol;
    double compareLevel = 0;
};

}  // namespace ovra
