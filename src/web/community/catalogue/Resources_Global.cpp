/*
 * Fetches the catalogue for the interface language and builds one strip for each category in the
 * answer. Enable sends the request, Answered handles its outcome, and Disable undoes everything,
 * including the detail panel that the tiles open. The catalogue request and the taking of the
 * resource at the top run under separate owner objects, so one can be dropped without the other.
 * Strips are replaced through ClearCategories, and the view hears of it through
 * ForceLayoutsUpdate.
 */
#include "web/community/catalogue/Resources_Global.h"

#include "communication/speech/VoiceChoice.h"
#include "platform/Log.h"
#include "platform/Preferences.h"
#include "platform/SourceText.h"
#include "ui/dialogs/Information.h"
#include "ui/shell/View_Menu.h"
#include "web/community/CommunityMethods.h"
#include "web/community/View_Resources.h"
#include "web/community/catalogue/AnswerDeadline.h"
#include "web/community/catalogue/CatalogueNumbers.h"
#include "web/community/catalogue/CloudTake.h"
#include "web/community/catalogue/ResourceDetail.h"

namespace ovra {

Resources_Global::Resources_Global(ResourceDetail& detail)
    : SubView("Ovra/Web/community/catalogue/CataloguePanel.qml"), detail_(detail) {}

QString Resources_Global::CatalogueLanguage() {
    return GetShortLanguageNameFromFull(Preferences::GetString("Lang", "english"));
}

void Resources_Global::Enable() {
    SubView::Enable();
    SetLoading(true, false);
    // Drops a request left from an earlier call before the new one goes out under the same owner.
    // A taking under cloudCalls_ is not touched here.
    DisposeWWW();
    CallWithDeadline(
        &wwwCall_,
        [language = CatalogueLanguage()](const QObject* owner, CommunityMethod done) {
            CommunityMethods::GetResources(owner, language, std::move(done));
        },
        [this](const CommunityReply& reply) { Answered(reply); });
}

void Resources_Global::Answered(const CommunityReply& reply) {
    // No answer at all closes the whole community screen and goes back to the menu, whereas an
    // answer with an unexpected code is only logged and the panel stays open.
    if (!reply.Arrived()) {
        Log::Warning("The catalogue could not be fetched: " + reply.error);
        SetLoading(false, false);
        Information::Create("Uwaga"_pl, "Brak połączenia z internetem."_pl, {}, InfoType::Error);
        if (View_Resources* screen = View_Resources::Instance()) {
            screen->Disable();
        }
        if (View_Menu* home = View_Menu::Instance()) {
            home->Enable();
        }
        return;
    }
    if (!reply.HasCode(ServerAnswer::kDone)) {
        Log::Warning("error: the catalogue came with the code " + QString::number(reply.answer->code));
    } else if (reply.Data().is_array()) {
        // The old strips go only now that a new list is in hand.
        ClearCategories();
        // Every strip and tile gets a copy of this callback. It reaches the detail panel through
        // this object, which is also the strips' parent.
        const auto open = [this](const ServerResource& record) { detail_.Enable(record); };
        for (const Json& category : reply.Data()) {
            // A category without a list of resources gets no strip, but one with an empty list
            // does.
            if (!Member(category, "resources").is_array()) {
                continue;
            }
            auto* strip = new ResourcesCategory(open, this);
            strip->Initialize(category);
            for (const ResourceUnit* tile : strip->Tiles()) {
                // Read back from the tiles, so the records follow the sorted order and leave out
                // those that could not be read. Only Disable empties this list.
                resources_.append(tile->Record());
            }
            categories_.append(strip);
        }
    }
    ForceLayoutsUpdate();
    SetLoading(false, true);
}

void Resources_Global::Disable() {
    SubView::Disable();
    detail_.Disable();
    // A switch of the community screen's panels also ends what was being taken.
    detail_.DropCloudCalls();
    DropCalls(&cloudCalls_);
    SetLoading(false, false);
    DisposeWWW();
    ClearCategories();
    ForceLayoutsUpdate();
    if (imageLoaded_) {
        actualsImage_ = QImage();
        imageLoaded_ = false;
    }
    actualResource_.reset();
    actualTitle_.clear();
    actualDescription_.clear();
    emit actualChanged();
    resources_.clear();
}

void Resources_Global::ForceLayoutsUpdate() {
    emit categoriesChanged();
}

// Keeps its own copy of the record, so a later ActualDownload does not depend on the tile or strip
// it came from.
void Resources_Global::InitializeActual(const ServerResource& resource) {
    actualResource_ = resource;
    actualTitle_ = resource.name + " [" + SizeText(resource.Size()) + "]";
    actualDescription_ = resource.ShownDescription();
    // Nothing loads a picture for it: the view shows none.
    actualsImage_ = QImage();
    imageLoaded_ = false;
    emit actualChanged();
    ForceLayoutsUpdate();
    emit scrolledToTop();
}

void Resources_Global::ActualDownload() {
    // Does nothing until InitializeActual has set a resource, and again after Disable has reset
    // it.
    if (actualResource_) {
        TakeIntoCloud(&cloudCalls_, *actualResource_);
    }
}

void Resources_Global::DisposeWWW() {
    DropCalls(&wwwCall_);
}

void Resources_Global::ClearCategories() {
    // Emits no signal itself: both callers follow it with ForceLayoutsUpdate, so the view is told
    // once, when the new state is complete.
    for (ResourcesCategory* strip : std::exchange(categories_, {})) {
        strip->Clear();
    }
}

void Resources_Global::SetLoading(bool loading, bool loaded) {
    // Both flags share one signal, sent only on a change. Opening goes from false/false to
    // true/false, and an answer to false/true, with one signal for each step.
    if (loading != loading_ || loaded != loaded_) {
        loading_ = loading;
        loaded_ = loaded;
        emit loadingChanged();
    }
}

}  // namespace ovra
