/*
 * Checks the editor for one element of a book: its caption, extra text, two colours and
 * visibility. Each test opens the editor on the same juice reference, and ChangeEverything touches
 * every one of these fields. Accepting has to store them all, while any other way out has to leave
 * the reference as it was.
 */
#include "communication/tileeditor/Controller_PictogramReferenceEditor.h"
#include "support/communication/SentenceBench.h"

namespace ovra::test {
namespace {

using namespace sample;

class ReferenceEditorTest : public SentenceBench {
protected:
    static Controller_PictogramReferenceEditor& Editor() { return *Controller_PictogramReferenceEditor::Instance(); }

    void SetUp() override {
        SentenceBench::SetUp();
        const ViewPtr book = Data::AddView("Dom", kDefaultViewCategory);
        bookID = book->StructID();
        juice = book->AddReference(kJuice, 0, false);
        book->SaveNow();
        StepFrames();
    }

    void ChangeEverything() const {
        screen.Tap("Podpis");
        // The typed text goes after the caption already there, which makes "sok z czarnej
        // porzeczki".
        screen.Type(" z czarnej porzeczki");
        screen.Tap("Dodatkowy tekst");
        screen.Type("bez cukru");
        screen.Tap("Kolor tła: Kolor 4");
        screen.Tap("Kolor podpisu: Kolor 9");
        screen.Tap("Pokazuj na tablicy");
    }

    QString bookID;
    ReferencePtr juice;
};

TEST_F(ReferenceEditorTest, AcceptingStoresEveryField) {
    QSignalSpy accepted(&Editor(), &Controller_PictogramReferenceEditor::accepted);
    Editor().Enable(juice);
    screen.Screenshot("element-look");
    ChangeEverything();
    // The preview cuts the caption of 23 characters to its first 18 and adds dots, while the
    // stored caption below stays whole.
    EXPECT_TRUE(screen.Shows("sok z czarnej porz..."));
    screen.Tap("Zapisz");
    EXPECT_EQ(accepted.size(), 1);

    Restart();
    const ReferencePtr stored = Data::GetView(bookID)->GetReference(juice->id);
    EXPECT_EQ(stored->renamed, "sok z czarnej porzeczki");
    EXPECT_EQ(stored->extraString, "bez cukru");
    // Colours are numbered from 1 on the screen and from 0 in the data, so "Kolor 4" is stored as
    // 3 and "Kolor 9" as 8.
    EXPECT_EQ(stored->bgColor, 3);
    EXPECT_EQ(stored->fontColor, 8);
    EXPECT_FALSE(stored->visible);
}

TEST_F(ReferenceEditorTest, EveryOtherWayOutChangesNothing) {
    // Taken once before the loop, so a change that leaks from one way out also fails the passes
    // after it.
    const Json before = juice->GetJson();
    const QList<VoidMethod> ways{[this] { screen.Tap("Anuluj"); }, [this] { screen.Press(Qt::Key_Escape); },
                                 [] { Editor().Disable(); }};
    for (const VoidMethod& leave : ways) {
        Editor().Enable(juice);
        ChangeEverything();
        leave();
        EXPECT_EQ(screen.Find("Zapisz"), nullptr);
        EXPECT_EQ(juice->GetJson(), before);
    }
}

TEST_F(ReferenceEditorTest, ThePreviewHasItsLabelAgainOnceTextsAreBack) {
    const auto labels = [this] {
        Editor().Enable(juice);
        screen.Settle();
        return screen.Texts().count("sok");
    };
    Choose("pictogram_display", "no_text");
    const auto withoutText = labels();
    Choose("pictogram_display", "text_top");
    // The word can stand in other places of the editor too, so the test compares two counts and
    // expects exactly one more.
    EXPECT_EQ(labels(), withoutText + 1);
}

}  // namespace
}  // namespace ovra::test
