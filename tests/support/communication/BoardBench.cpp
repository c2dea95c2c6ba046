/*
 * Puts the board on top of the sentence scene and gives the book's root a fixed set of six
 * children before the board opens, so that tests know what is on show.
 */
#include "support/communication/BoardBench.h"

#include "communication/board/View_OneElement.h"

namespace ovra::test {

void BoardBench::Build(Scene& built) {
    SentenceBench::Build(built);
    built.Add<View_OneElement>();
    built.Add<View_Main>();
}

void BoardBench::SetUp() {
    SentenceBench::SetUp();
    // Goes over a copy, as `RemoveChild` changes the list of children.
    for (const int id : QList<int>(Book().GetReference(0)->Children)) {
        Book().RemoveChild(0, id);
    }
    for (const int id : {sample::kI, sample::kYou, sample::kYes, sample::kNo, sample::kActions, sample::kThings}) {
        Book().AddChild(0, Symbol(id), true);
    }
    Board().Enable();
}

// Throws when no element has the name, so a misspelt one ends the test there.
PictogramReference& BoardBench::Element(const QString& name) {
    for (const auto& [id, reference] : Book().References()) {
        if (reference->GetName() == name) {
            return *reference;
        }
    }
    throw std::out_of_range("The book has no " + name.toStdString());
}

void BoardBench::Tap(const QStringList& names) const {
    for (const QString& name : names) {
        screen.Tap(name);
    }
}

void BoardBench::Reopen() {
    Restart();
    Board().Enable();
}

}  // namespace ovra::test
