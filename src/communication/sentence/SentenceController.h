#pragma once

#include <optional>

#include "communication/sentence/SentenceModel.h"
#include "framework/scene/SefuBehaviour.h"
#include "platform/Json.h"
#include "ui/controls/AccessState.h"

namespace ovra {

/// The sentence that the user is building. It outlives the board's screen; SentenceBar.qml shows it.
/// Words are named by their place, and a place that holds none changes nothing.
class SentenceController : public ovra::SefuBehaviour, public Published<SentenceController> {
    Q_OBJECT
    Q_PROPERTY(QAbstractItemModel* words READ Model CONSTANT)
    Q_PROPERTY(bool empty READ IsEmpty NOTIFY changed)
    Q_PROPERTY(QString currentSentence READ GetSentence NOTIFY changed)
    Q_PROPERTY(bool shown MEMBER visible_ NOTIFY shownChanged)
    Q_PROPERTY(bool bigReadButton READ HasBigReadButton NOTIFY bigReadButtonChanged)
    Q_PROPERTY(bool speaking READ IsSpeaking NOTIFY speakingChanged)

public:
    /// The words alone, for `RenderCanvas`.
    static inline const QString kPictureQml = "Ovra/Communication/sentence/SentencePicture.qml";

    void OnAppStart() override;

    /// A hidden bar takes no words.
    void SetVisible(bool visible);

    /// Takes a symbol or a board's element; a reference that belongs to no view is a typed word. The caller reloads
    /// the suggestions.
    void AddToBar(WordEntry entry, bool allowDuplicates = false);
    /// The moved word takes the target's place, and the words between them close up.
    Q_INVOKABLE void Replace(int target, int moved);
    Q_INVOKABLE void MoveToEnd(int place) { Replace(LastPlace(), place); }
    Q_INVOKABLE void Remove(int place);
    Q_INVOKABLE void ClearLast() { Remove(LastPlace()); }
    Q_INVOKABLE void Clear();

    [[nodiscard]] const QList<SentenceWord>& Content() const { return model_.Words(); }
    [[nodiscard]] bool IsEmpty() const { return Content().isEmpty(); }
    /// The words in their grammatical forms, each with a blank before it.
    [[nodiscard]] QString GetSentence() const;

    /// Says the sentence; while this very sentence is being said, stops it. Another one being said gives way to it.
    Q_INVOKABLE void Read();
    /// While the bar's own sentence is being said: a word added or removed since makes it another sentence.
    [[nodiscard]] bool IsSpeaking() const;
    Q_INVOKABLE void ReadWord(int place) const;
    Q_INVOKABLE void AddToFavourites() const;

signals:
    /// The words or their forms.
    void changed();
    void wordAdded();
    /// For the usage statistics: the id and the name of each word.
    void sentenceRead(const ovra::Json& words);

    void shownChanged();
    void bigReadButtonChanged();
    void speakingChanged();

private:
    /// Symbols and the elements of each book are numbered apart, so an id alone does not tell two words apart.
    struct Identity {
        bool isSymbol = false;
        int id = 0;
        int symbolID = 0;

        bool operator==(const Identity&) const = default;
    };

    [[nodiscard]] QAbstractItemModel* Model() { return &model_; }
    [[nodiscard]] static bool HasBigReadButton();
    [[nodiscard]] int LastPlace() const { return model_.rowCount() - 1; }
    void SuggestAfterLastWord() const;

    SentenceModel model_;
    bool visible_ = true;
    std::optional<Identity> lastAddedPictogram_;
    /// The text that was read last.
    QString spoken_;
};

struct SentenceControllerForQml {
    Q_GADGET
    QML_FOREIGN(ovra::SentenceController)
    QML_NAMED_ELEMENT(SentenceController)
    QML_SINGLETON

public:
    static SentenceController* create(QQmlEngine* /*engine*/, QJSEngine* /*script*/) {
        return LendToQml<SentenceController>();
    }
};

}  // namespace ovra
