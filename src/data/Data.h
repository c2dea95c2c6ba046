#pragma once

#include "data/sync/Database.h"
#include "data/user/CustomData.h"
#include "settings/records/SymbolLookup.h"

namespace ovra {

/// What the picture composer and the symbol editor share with the symbols they edit.
struct ComposerState {
    /// The picture being composed; null when there is none.
    QImage tex;
    /// The forms were edited by hand, so a new name must not replace them.
    bool formsChanged = false;
};

/// Owns every symbol, the language tables and the user's layer for one run. `DataSync` fills it.
class Data : public QObject, public Published<Data>, public SymbolLookup {
    Q_OBJECT

public:
    using Published<Data>::Instance;

    /// Loads the user's views.
    Data();

    /// Builds the model anew from the database, with the user's layer merged in.
    void Load(Database database);
    /// Call when picture files have arrived, so that symbols and catalogs show them.
    void RefreshPictures();
    [[nodiscard]] static bool IsLoaded() { return Instance()->loaded_; }
    /// Saves the user's layer a frame later. Before the model is loaded the request is dropped.
    static void Save();

    [[nodiscard]] static PictogramTable& Pictograms() { return Instance()->pictograms_; }
    /// Null for an unknown id.
    [[nodiscard]] static PictogramPtr GetPictogram(int id) { return Pictograms().Value(id); }
    [[nodiscard]] static QString GetPictogramName(int id);
    [[nodiscard]] static bool IsCustom(int id) { return GetCustomData().customPictograms.Contains(id); }
    /// Whether the symbol is gone for good. Only then may stored work that names it be pruned: a symbol is also
    /// missing before the load, and while the file that holds it is set aside.
    [[nodiscard]] static bool IsDeleted(int id);
    [[nodiscard]] static InitEntries ChangeCatalog(int id);
    [[nodiscard]] static InitEntries ChangeCatalogWithVisibles(int id);
    /// Adds an own symbol and completes the other side of its links. False when its id is taken.
    static bool ConnectPictogram(const PictogramPtr& pictogram);
    /// The new own symbol's id, or `kNoSymbol`.
    static int AddPictogram(int parentID);
    static void RemovePictogram(int id);

    /// The database language that goes with the interface language; 1 when the database lacks it.
    [[nodiscard]] static int CurrentLang();
    /// Read from the database's file when the load left it there.
    [[nodiscard]] static const PicLanguage& CurrentLanguage();
    /// Reads the words that were left in the database's file, before a newer database replaces it.
    void KeepEveryLanguage();
    /// The database language that the interface language names, if any, whether or not the database has it.
    [[nodiscard]] static std::optional<int> ChosenLanguage() { return Instance()->language_; }

    [[nodiscard]] static CustomData& GetCustomData() { return Instance()->customData_; }
    [[nodiscard]] static ComposerState& Composer() { return Instance()->composer_; }

    // Views; see `ViewLibrary`.
    static ViewPtr AddView(const QString& viewName, const QString& categoryName);
    static ViewPtr AddNewView(const Json& json, const QString& structName, const QString& categoryName);
    static bool RemoveView(const QString& viewID) { return GetCustomData().RemoveView(viewID); }
    [[nodiscard]] static ViewPtr GetView(const QString& viewID) { return GetCustomData().Views().Value(viewID); }
    static ViewPtr SetView(const QString& viewID) { return GetCustomData().SetView(viewID); }
    [[nodiscard]] static ViewPtr GetCurrentView() { return GetCustomData().GetCurrentView(); }
    [[nodiscard]] static QString CurrentView() { return GetCustomData().CurrentView(); }
    [[nodiscard]] static bool ContainsView(const QString& viewID) { return GetCustomData().ContainsView(viewID); }
    [[nodiscard]] static bool ContainsViewCategory(const QString& categoryName);
    [[nodiscard]] static QStringList GetViewsIDs() { return GetCustomData().GetViewsIDs(); }
    [[nodiscard]] static QStringList GetViewsCategories() { return GetCustomData().GetViewsCategories(); }
    static void AddViewCategory(const QString& categoryName) { GetCustomData().AddViewCategory(categoryName); }
    static void RemoveViewCategory(const QString& categoryName) { GetCustomData().RemoveViewCategory(categoryName); }
    static void MoveViewToCategory(const QString& viewID, const QString& categoryName);

    [[nodiscard]] std::shared_ptr<IInitData> FindSymbol(int id) const override { return GetPictogram(id); }
    [[nodiscard]] bool IsGone(int id) const override { return IsDeleted(id); }
    [[nodiscard]] qint64 OwnPictureSize(int id) const override;

signals:
    void loaded();
    /// Names and forms now come from another language.
    void languageChanged();
    /// Symbols that had no picture may have one now.
    void picturesChanged();

private:
    void LangChange();
    /// Leaves the words of every language but the current one to the file, when they came from there.
    void KeepOnlyCurrentWords();
    void BorrowPictures();

    PictogramTable pictograms_;
    OrderedMap<int, PicLanguage> languages_;
    /// Those whose words are in the database's file only. Only the current language's words are kept in memory.
    QSet<int> unreadLanguages_;
    /// None when the interface language names none; the database's first is used then.
    std::optional<int> language_;
    bool loaded_ = false;
    CustomData customData_;
    ComposerState composer_;
    DeferredSave save_{[this] { customData_.SaveNow(); }};
};

}  // namespace ovra
