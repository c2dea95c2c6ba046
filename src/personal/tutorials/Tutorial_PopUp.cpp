/*
 * Turns a screen's help steps into a flat list of rows and shows one row at a time. Enable fills
 * the rows and chooses the first, EnableChapter sets the index and finds the picture, and Disable
 * empties everything. The getters translate the current row's text when they are read. A rendered
 * picture arrives through a callback, and `generation_` ties it to the chapter that asked for it.
 */
#include "personal/tutorials/Tutorial_PopUp.h"

#include "communication/speech/SpeakerController.h"
#include "framework/text/TextFormat.h"
#include "settings/TextTranslationModule.h"
#include "ui/offscreen/RenderCanvas.h"
#include "ui/shell/View_LeftMenu.h"

namespace ovra {
namespace {

/// The background of a drawn element: the ground that the screens stand on (the theme's `ground`). Titles and
/// tool rows lie on it without a card of their own, and their dark ink would vanish on a dark one.
const QColor kRenderBackground(0xF6, 0xF3, 0xEC);

/// The step with its element, where it names one of the screen's QML that is on show.
TutorialStep Resolved(TutorialStep step, const View* view) {
    // An element given directly wins over a name. One that is hidden or has no size is passed
    // over, which leaves the step to its own sprite.
    if (!step.toHighlight && !step.highlightName.isEmpty() && view && view->Item()) {
        auto* item = view->Item()->findChild<QQuickItem*>(step.highlightName);
        if (item && item->isVisible() && item->width() > 0 && item->height() > 0) {
            step.toHighlight = item;
        }
    }
    return step;
}

}  // namespace

Tutorial_PopUp::Tutorial_PopUp() : SubView("Ovra/Personal/tutorials/HelpPanel.qml") {
    connect(View_LeftMenu::Instance(), &View_LeftMenu::wentHome, this, [this] {
        if (IsActive()) {
            Disable();
        }
    });
    connect(View_LeftMenu::Instance(), &View_LeftMenu::helpStepsRequested, this, [this] { Enable(); });
}

void Tutorial_PopUp::Enable(const QList<TutorialStep>& steps) {
    if (steps.isEmpty()) {
        return;
    }
    // The loop below appends, so the rows of an earlier opening must go first, or both lists would
    // show.
    Disable();
    SubView::Enable();
    View_LeftMenu::Instance()->SetReturnMethod(WhileAlive(this, [this] { Disable(); }), this);

    const View* view = View_LeftMenu::Instance()->GetCurrentView();
    const QString screen = view ? TextTranslationModule::GetWord(view->Info().title) : QString();
    // The title is shown as styled text, so a "<" or "&" in the screen's name would be taken for
    // markup if it were not escaped.
    title_ = Fill(TextTranslationModule::GetWord("Pomoc dla: <i>{0}</i>"_pl), {screen.toHtmlEscaped()});
    // `rows_` and `submenu_` must grow together, as they share an index. A step A with sub-steps a
    // and b, then a step B, gives the rows A, a, b, B with the marks false, true, true, false.
    // Sub-steps of sub-steps are not followed.
    for (const TutorialStep& step : steps) {
        rows_.append(Resolved(step, view));
        submenu_.append(false);
        for (const TutorialStep& subStep : step.subMenu) {
            rows_.append(Resolved(subStep, view));
            submenu_.append(true);
        }
    }
    emit chaptersChanged();
    EnableChapter(0);
}

void Tutorial_PopUp::Enable() {
    if (const View* view = View_LeftMenu::Instance()->GetCurrentView()) {
        Enable(view->TutorialList());
    }
}

void Tutorial_PopUp::EnableChapter(int index) {
    if (index < 0 || index >= rows_.size()) {
        return;
    }
    // Must come before the render below, which captures the new generation. It also keeps the last
    // chapter's picture from staying on a chapter that has none.
    ClearSlot();
    current_ = index;
    const TutorialStep& step = rows_[index];
    if (step.toHighlight) {
        RenderCanvas::Render(this, *step.toHighlight, {"Suggestions"},
                             {.height = kRenderHeight, .background = kRenderBackground},
                             [this, generation = generation_](const QImage& image) {
                                 // If chapter 0 asked at generation 2 and the user has moved on to
                                 // chapter 1, the count is 3 and the late image is dropped.
                                 // Closing raises the count too.
                                 if (generation == generation_) {
                                     picture_ = image;
                                     emit chapterChanged();
                                 }
                             });
    } else if (!step.additionallSprite.isNull()) {
        picture_ = step.additionallSprite;
    }
    emit chapterChanged();
}

void Tutorial_PopUp::Read() const {
    SpeakerController::Read(StepText(), true);
}

void Tutorial_PopUp::Disable() {
    View_LeftMenu::Instance()->ReleaseReturnMethod(this);
    SubView::Disable();
    ClearSlot();
    rows_.clear();
    submenu_.clear();
    current_ = -1;
    // Sent once the rows, index and picture are all cleared: a getter run by these signals sees -1
    // and gives its empty value instead of indexing an empty list.
    emit chaptersChanged();
    emit chapterChanged();
}

void Tutorial_PopUp::ClearSlot() {
    ++generation_;
    picture_ = {};
}

QVariantList Tutorial_PopUp::Chapters() const {
    QVariantList chapters;
    for (int row = 0; row < rows_.size(); ++row) {
        const QString title = TextTranslationModule::GetWord(rows_[row].title);
        // A sub-step stands under its step, marked by a dash.
        chapters.append(QVariantMap{{"title", submenu_[row] ? "- " + title : title}, {"submenu", submenu_[row]}});
    }
    return chapters;
}

bool Tutorial_PopUp::PictureBeside() const {
    return current_ >= 0 && rows_[current_].layout == TutorialStep::LayoutType::LEFT;
}

QString Tutorial_PopUp::StepTitle() const {
    return current_ >= 0 ? TextTranslationModule::GetWord(rows_[current_].title) : QString();
}

QString Tutorial_PopUp::StepText() const {
    return current_ >= 0 ? TextTranslationModule::GetWord(rows_[current_].text) : QString();
}

double Tutorial_PopUp::PictureScale() const {
    return current_ >= 0 ? rows_[current_].imageScale.x() : 1.0;
}

}  // namespace ovra
