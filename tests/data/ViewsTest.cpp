/*
 * Checks the user's boards, called views, each a tree of references to symbols. Reference 0 is the
 * root, a folder lists its children by reference id, and a counter hands out new ids without going
 * back, so the numbers used here follow from the order of the calls. Edits are saved a little
 * later, which is why tests step frames or restart before they look at the result. Sizes, imported
 * trees and a damaged file are covered as well.
 */
#include <limits>

#include "support/data/DataBench.h"

namespace ovra::test {
namespace {

using namespace sample;
using testing::ElementsAre;
using Views = DataBench;

// Gives only the three keys that shape the tree, so an import also has to cope without the others.
Json Reference(int id, int symbol, const QList<int>& children) {
    return {{"id", id}, {"pictogramID", symbol}, {"Children", children}};
}

TEST_F(Views, AFirstRunHasOneStandardBoard) {
    EXPECT_THAT(Data::GetViewsIDs(), ElementsAre("Standard"));
    EXPECT_THAT(Names(Data::GetCurrentView()->ChangeCatalog(0)),
                ElementsAre("ja", "ty", "tak", "nie", "ludzie", "czynności", "rzeczy", "opisy"));
}

TEST_F(Views, ANewViewIsWrittenAFrameLaterWithAllChangesMadeByThen) {
    const ViewPtr view = Data::AddView("Dom", "Books");
    // The avatar is set before a frame has passed, so the first write must already carry it:
    // AvatarID is 101. Counter is 1 because the root took id 0.
    view->SetAvatar(kMum);
    EXPECT_FALSE(QFile::exists(view->StructPath()));
    StepFrames(2);
    EXPECT_EQ(ReadFile(view->StructPath()),
              R"({"References":[{"id":0,"pictogramID":0,"visible":true,"Children":[],"renamed":"","fontColor":0,)"
              R"("bgColor":1,"isVariantsCat":false,"extraString":"","actionType":0}],"Counter":1,"Category":"Books",)"
              R"("AvatarID":101,"Name":"Dom"})");
}

TEST_F(Views, EditsSurviveARestart) {
    ViewPtr view = Data::AddView("Dom", "Books");
    const QString id = view->StructID();
    view->AddChild(0, Symbol(kThings), true);  // 1 holds 2, which holds 3, 4 and 5
    view->AddChild(0, Symbol(kMum), false);    // 6
    // Juice, element 4, leaves folder 2 for the root, which then holds 1, 6 and 4.
    view->MoveChild(2, 0, 4);
    // This would put 1 into 2, which lies inside 1, and cut both off from the root. It must change
    // nothing, so things is still at the top after the restart.
    view->MoveChild(0, 2, 1);
    view->RemoveChild(2, 5);
    view->Rename(6, "mamusia");
    view->GetReference(4)->visible = false;
    Data::MoveViewToCategory(id, "Szkoła");
    Data::SetView(id);
    Restart();

    view = Data::GetCurrentView();
    EXPECT_THAT(Names(view->ChangeCatalog(0)), ElementsAre("rzeczy", "mamusia", "sok"));
    // The walk goes depth first and takes visible elements only: juice was hidden and apple
    // removed, so neither appears.
    EXPECT_THAT(Names(view->GetInits(true)), ElementsAre("rzeczy", "jedzenie", "woda", "mamusia"));
    // Ids up to 6 were used, and 5 is not given again after its removal, so the next one is 7.
    EXPECT_EQ(view->AddReference(kYes, false)->id, 7);
    EXPECT_THAT(Data::GetCustomData().ViewsCategories().Value("Szkoła"), ElementsAre(id));
    EXPECT_TRUE(Data::ContainsViewCategory("Books"));
}

TEST_F(Views, AnElementMovesToRightBeforeAnother) {
    // Moving to the right needs care, since taking the element out shifts its target. For 1 before
    // 3, the old index of 3 would give 2, 3, 1, 4 instead of 2, 1, 3, 4. An element put before
    // itself or missing from the list, such as 9, changes nothing.
    const struct {
        int moved;
        int before;
        QList<int> expected;
    } cases[] = {{4, 2, {1, 4, 2, 3}}, {1, 3, {2, 1, 3, 4}}, {2, 2, {1, 2, 3, 4}}, {9, 1, {1, 2, 3, 4}}};
    for (const auto& [moved, before, expected] : cases) {
        PictogramReference folder(0, 0, nullptr);
        folder.Children = {1, 2, 3, 4};
        folder.ChangePosition(moved, before);
        EXPECT_EQ(folder.Children, expected) << moved << " before " << before;
    }
}

TEST_F(Views, ARemovedViewStaysRemovedAndTheLastOneIsKept) {
    const ViewPtr held = Data::AddView("Dom", "Books");
    Data::SetView(held->StructID());
    Data::RemoveViewCategory("Books");
    // The pointer still works after its view was removed with the category. A save caused by this
    // rename must not write the file again, or the view would be back after the restart.
    held->SetName("still on a screen");
    EXPECT_FALSE(Data::RemoveView("Standard"));
    Restart();

    EXPECT_THAT(Data::GetViewsIDs(), ElementsAre("Standard"));
    EXPECT_EQ(Preferences::GetString("CurrentView"), "Standard");
}

TEST_F(Views, ASizeCountsEachOwnPictureOnceAndADeletedAvatarGivesWayToTheRoot) {
    const ViewPtr view = Data::AddView("Dom", "Books");
    const int cat = AddOwnSymbol("kot");
    Symbol(cat).imagesizes = QList<int>{100, 900};
    for (int i = 0; i < 3; ++i) {
        view->AddReference(cat, 0, false);
    }
    view->AddReference(kMum, 0, false);
    // Subtracting the text leaves the pictures. Three references to the same own symbol add 900
    // once; its other size, 100, and the standard symbol mum add nothing.
    EXPECT_EQ(view->GetSize() - WriteJson(view->GetJson()).size(), 900);

    view->SetAvatar(cat);
    Data::RemovePictogram(cat);
    EXPECT_EQ(view->GetAvatar()->id, kRootSymbol);
    StepFrames(2);
    EXPECT_TRUE(ReadFile(view->StructPath()).contains(R"("AvatarID":0,)"));
}

TEST_F(Views, ASizeCountsTheTextOfTheViewAsItIsWritten) {
    const QString texts[] = {"",
                             "Dom",
                             "żółć i ŻÓŁĆ",
                             R"(a "quoted" \ back\slash)",
                             "line\nbreak\ttab\r\b\f",
                             QString("\x01 \x1f \x7f control") + QChar(0x85),
                             "😀 outside the basic plane",
                             QString("lone ") + QChar(0xD800) + " and " + QChar(0xDC00),
                             "</b>&amp;"};
    const QList<int> children[] = {{}, {0}, {1, 22, -333, 2147483647}};
    const int numbers[] = {0, -1, 9, 10, 123456789, std::numeric_limits<int>::min()};
    const ViewPtr view = Data::AddView("Dom", "Books");
    // Nine children and the root make ten references, enough for pick() to reach each of the nine
    // texts, three child lists and six numbers.
    for (std::size_t i = 0; i < std::size(texts); ++i) {
        view->AddChild(0, Symbol(kMum), false);
    }
    int i = 0;
    for (const auto& [id, reference] : view->References()) {
        // The index wraps round at the end of a table, and shift lets fields of one reference
        // start at different entries.
        const auto pick = [&](const auto& table, int shift) { return table[(i + shift) % std::ssize(table)]; };
        reference->renamed = pick(texts, 0);
        reference->extraString = pick(texts, 3);
        // These ids need not exist and may form cycles. Only the written text matters from here
        // on, so do not add steps that walk the tree.
        reference->Children = pick(children, 0);
        reference->fontColor = pick(numbers, 0);
        reference->bgColor = pick(numbers, 1);
        reference->actionType = pick(numbers, 2);
        reference->visible = i % 2 == 0;
        reference->isVariantsCat = i % 3 == 0;
        ++i;
    }
    for (const QString& text : texts) {
        view->SetName(text);
        // The loop refers to the array elements themselves, so &text - texts is the index of the
        // current text. Names are paired with categories from the far end: 1 with 7, and 4 with
        // itself.
        view->SetCategory(texts[std::size(texts) - 1 - (&text - texts)]);
        // The size is counted in UTF-16 units, not bytes: ż is one unit but two bytes in UTF-8,
        // and the emoji is two units but four bytes. Escapes count as written, so a quote takes
        // two.
        EXPECT_EQ(view->GetSize(), QString::fromUtf8(WriteJson(view->GetJson())).size()) << text.toStdString();
    }
}

TEST_F(Views, AnImportedTreeLosesItsCyclesAndNeverGivesAnIdTwice) {
    const Json looped{{"References", {Reference(0, 0, {1}), Reference(1, kFood, {2, 1}), Reference(2, kMum, {0})}},
                      {"Counter", 1},
                      {"Name", "theirs"}};
    // Element 1 lists itself and element 2 lists the root; the link from 1 to itself goes, which
    // leaves 1 with just 2. The given counter of 1 is too low for ids up to 2, so the next new id
    // is 3.
    const ViewPtr view = Data::AddNewView(looped, "mine", "Books");
    EXPECT_EQ(view->GetName(), "mine");
    EXPECT_THAT(view->GetReference(1)->Children, ElementsAre(2));
    EXPECT_EQ(view->AddReference(kYes, false)->id, 3);
    view->RemoveChild(0, 1);
    // Removing 1 takes 2, the element below it, along.
    EXPECT_THAT(view->References().Keys(), ElementsAre(0, 3));

    const Json twice{{"References", {Reference(0, 0, {}), Reference(0, 0, {})}}, {"Counter", 1}};
    // Two elements with the same id make the tree ambiguous, so the whole view is refused and the
    // result is null.
    EXPECT_FALSE(Data::AddNewView(twice, "twice", "Books"));
    EXPECT_FALSE(Data::AddNewView(Json::array(), "no object", "Books"));
}

TEST_F(Views, ADamagedFileIsSetAsideAndReportedOnce) {
    scene.reset();
    WriteFile(Profile::DataPath("Views/Standard"), R"({"References":[{"id")");
    Restart();
    // The second start must find a readable state, so the list still has one notice, and the
    // standard board is back with its 8 elements.
    Restart();

    ASSERT_EQ(notices.damagedFiles.size(), 1);
    EXPECT_EQ(ReadFile(notices.damagedFiles[0]), R"({"References":[{"id")");
    EXPECT_THAT(Data::GetViewsIDs(), ElementsAre("Standard"));
    EXPECT_EQ(Data::GetCurrentView()->ChangeCatalog(0).size(), 8);
}

}  // namespace
}  // namespace ovra::test
