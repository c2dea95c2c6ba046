/*
 * Shows one catalogue resource with its icon and the user's grade, and lets the user grade it or
 * take it into the cloud. `Enable` stores the resource and starts the icon and grade requests;
 * their replies update the panel later. Grade calls and cloud calls have separate holders, so
 * closing the panel drops the grade calls while a taking under way can finish.
 */
#include "web/community/catalogue/ResourceDetail.h"

#include "framework/net/ServerManager.h"
#include "platform/Log.h"
#include "platform/SourceText.h"
#include "settings/UserConfig.h"
#include "ui/dialogs/Information.h"
#include "ui/dialogs/PopUpYesNo.h"
#include "ui/shell/View_LeftMenu.h"
#include "web/community/CommunityMethods.h"
#include "web/community/catalogue/AnswerDeadline.h"
#include "web/community/catalogue/CatalogueNumbers.h"
#include "web/community/catalogue/CloudTake.h"

namespace ovra {

ResourceDetail::ResourceDetail() : SubView("Ovra/Web/community/catalogue/ResourceDetailPanel.qml") {}

ResourceDetail::~ResourceDetail() {
    AbortIcon();
}

void ResourceDetail::Enable(const ServerResource& resource) {
    // The previous resource's request goes first, or its late picture could appear on this one.
    AbortIcon();
    SetIcon({});
    tempResource_ = resource;
    emit resourceChanged();
    if (!tempResource_.icon.isEmpty()) {
        auto handle = ServerManager::GetTextureFromServer(this, UserConfig::ServerURL() + tempResource_.icon,
                                                          [this](bool success, const QImage& texture) {
                                                              iconWWW_.reset();
                                                              if (success && !texture.isNull()) {
                                                                  SetIcon(texture);
                                                              }
                                                          });
        // A request may be answered before the handle is returned. The callback has then already
        // run, and storing the handle would keep a finished request.
        if (handle && !handle->IsDone()) {
            iconWWW_ = std::move(handle);
        }
    }
    GetMyRate();
    SubView::Enable();
    // Must follow `SubView::Enable`, as it does nothing while the panel is inactive.
    TakeBackSlot();
}

// Also runs when a message or question has been answered, by which time the panel may have closed;
// the check for activity keeps a closed panel from claiming the back method.
void ResourceDetail::TakeBackSlot() {
    if (View_LeftMenu* bar = View_LeftMenu::Instance(); bar && IsActive()) {
        bar->SetReturnMethod([this] { Disable(); }, this);
    }
}

void ResourceDetail::Disable() {
    if (!IsActive()) {
        return;
    }
    SubView::Disable();
    ServerManager::DisposeCollection(kGradeCollection);
    DropCalls(&gradeCalls_);
    AbortIcon();
    SetIcon({});
    if (View_LeftMenu* bar = View_LeftMenu::Instance()) {
        bar->ReleaseReturnMethod(this);
    }
}

QString ResourceDetail::AverageText() const {
    return GradeText(tempResource_.gradeAvg);
}

QString ResourceDetail::CountText() const {
    // The qualifier is needed because this method's name hides the free function.
    return ovra::CountText(tempResource_.gradeCount);
}

void ResourceDetail::GetMyRate() {
    // The stars go dark at once, so the grade of the resource shown before doesn't linger while
    // the request runs or if it fails.
    SetLitStars(0);
    const QString shown = tempResource_.id;
    const auto ask = [shown](const QObject* owner, CommunityMethod done) {
        CommunityMethods::GetMyGrade(owner, shown, std::move(done));
    };
    CallWithDeadline(&gradeCalls_, ask, [this, shown](const CommunityReply& reply) {
        // The panel may show another resource by now; a reply for the earlier one must not light
        // its stars.
        if (shown != tempResource_.id || !reply.IsDone()) {
            return;
        }
        if (const std::optional<int> grade = CommunityMethods::GradeOf(reply)) {
            SetLitStars(*grade);
        }
    });
}

void ResourceDetail::Rate(int grade) {
    const QString shown = tempResource_.id;
    const auto send = [shown, grade](const QObject* owner, CommunityMethod done) {
        CommunityMethods::SetMyGrade(owner, shown, grade, std::move(done));
    };
    CallWithDeadline(&gradeCalls_, send, [this, shown](const CommunityReply& reply) {
        if (!reply.IsDone()) {
            Log::Warning("The grade was not set: " + (reply.answer ? reply.answer->message : reply.error));
            Information::Create("Uwaga"_pl, "Nie udało się dodać oceny."_pl,
                                WhileAlive(this, [this] { TakeBackSlot(); }), InfoType::Warning);
            return;
        }
        Information::Create("Sukces"_pl, "Dodano Twoją ocenę."_pl, WhileAlive(this, [this] { TakeBackSlot(); }));
        // The outcome is told whichever resource is on show, but the stars are read again only for
        // the one that was graded. They come from the service, not from the number sent.
        if (shown == tempResource_.id) {
            GetMyRate();
        }
    });
}

void ResourceDetail::GetResource() {
    // A copy, so that a "yes" takes the resource the question was about, even if `tempResource_`
    // has changed since.
    const ServerResource resource = tempResource_;
    const auto backSlot = WhileAlive(this, [this] { TakeBackSlot(); });
    PopUpYesNo::Create("Dodać zasób do własnej kolekcji?"_pl, backSlot, WhileAlive(this, [this, resource, backSlot] {
                           TakeBackSlot();
                           TakeIntoCloud(
                               &cloudCalls_, resource, [this] { Disable(); }, backSlot);
                       }));
}

// `Disable` doesn't call this, so whoever needs a taking to stop must do so separately.
void ResourceDetail::DropCloudCalls() {
    DropCalls(&cloudCalls_);
}

void ResourceDetail::SetIcon(const QImage& icon) {
    // Going from no icon to no icon tells nobody; any other assignment emits the signal, even for
    // an equal picture.
    if (icon_.isNull() && icon.isNull()) {
        return;
    }
    icon_ = icon;
    emit iconChanged();
}

void ResourceDetail::SetLitStars(int count) {
    // A grade from outside is brought into the range of the stars: -1 lights none, and anything
    // above `kStars` lights them all.
    count = std::clamp(count, 0, kStars);
    if (count != litStars_) {
        litStars_ = count;
        emit litStarsChanged();
    }
}

void ResourceDetail::AbortIcon() {
    // The member is emptied before the abort, so a callback run by it finds no handle left, and a
    // second call does nothing.
    if (const RequestHandle request = std::exchange(iconWWW_, nullptr)) {
        request->Abort();
    }
}

}  // namespace ovra
