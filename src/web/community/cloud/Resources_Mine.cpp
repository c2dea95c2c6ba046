/*
 * Fills the cloud panel through a chain of requests, each sent from the answer to the one before:
 * the account's status, the user's own resources, offers not yet accepted, then accepted shares.
 * The steps collect entries in one list and add up sizes, and the last one builds the visible list
 * from them. An answer that does not arrive ends the chain with a message. Opening and closing
 * both go through DisposeWWW, which drops what is pending and starts a new generation.
 */
#include "web/community/cloud/Resources_Mine.h"

#include "framework/net/ServerAnswer.h"
#include "framework/scene/CommonManager.h"
#include "platform/Log.h"
#include "platform/SourceText.h"
#include "settings/TextTranslationModule.h"
#include "settings/UserConfig.h"
#include "settings/language/Lang.h"
#include "ui/dialogs/Information.h"
#include "ui/dialogs/LoadBar.h"
#include "web/community/View_Resources.h"
#include "web/community/catalogue/AnswerDeadline.h"

namespace ovra {
namespace {

QString OwnID() {
    return QString::number(UserConfig::Instance()->USER_ID);
}

}  // namespace

Resources_Mine::Resources_Mine() : SubView("Ovra/Web/community/cloud/CloudPanel.qml") {
    // The status sentence is put together from translated words at each read, so a change of
    // language has to make the view read it again.
    Lang::AddListener(this, [this] { emit statusChanged(); });
}

Resources_Mine::~Resources_Mine() = default;

void Resources_Mine::Enable() {
    SubView::Enable();
    searchText_.clear();
    emit searchTextChanged();
    showOnlyType = -1;
    displayAsList_ = true;
    emit displayChanged();
    // The chain only adds to this sum, so each opening has to start it from zero.
    tempSpace = 0;
    SetLoading(true);
    // Must come before GetCloudStatus: both use the same owner object, and dropping afterwards
    // would take the new request with it.
    DisposeWWW();
    cloudFailed_ = false;
    ClearTiles();
    GetCloudStatus();
    LoadLocal();
}

void Resources_Mine::Disable() {
    SubView::Disable();
    resourceToShare.clear();
    SetLoading(false);
    DisposeWWW();
    DisableFriends();
    activeContacts.clear();
    ClearTiles();
}

void Resources_Mine::GetCloudStatus() {
    Ask(CommunityMethods::GetCloudStatus, [this](const CommunityReply& reply) {
        if (!reply.Arrived()) {
            // The lists wait for the next opening; the loader does not.
            CloudFailed("Nie udało się pobrać statusu chmury."_pl);
            return;
        }
        // A refused or unreadable status keeps the previous one, and the lists are still fetched.
        if (reply.HasCode(ServerAnswer::kDone)) {
            if (const auto status = CloudStatus::FromJson(reply.Data())) {
                Log::Info("My id " + OwnID());
                maxSpace = status->maxSpace;
                // Takes the space already used, the same figure that UsedShare divides by the
                // maximum.
                freeSpace = status->space;
                View_Resources::Instance()->SetCloudSpace(maxSpace, freeSpace);
                status_ = *status;
                emit statusChanged();
            }
        }
        LoadCloud();
    });
}

std::optional<QList<ServerResource>> Resources_Mine::Listed(const CommunityReply& reply) {
    // An empty optional marks a refusal or an answer that is no list, as distinct from an empty
    // list. The first two lists treat both alike and go on; the last step stops on a refusal.
    if (!reply.HasCode(ServerAnswer::kDone) || !reply.Data().is_array()) {
        return std::nullopt;
    }
    return ServerResource::ListFromJson(reply.Data());
}

void Resources_Mine::LoadCloud() {
    // Cleared only at the head of the chain, since the later steps append: own resources come
    // first, then offers, then accepted shares.
    cloudObjects_.clear();
    Ask(CommunityMethods::GetMyResources, [this](const CommunityReply& reply) {
        if (!reply.Arrived()) {
            // LoadShared, which otherwise stops the bar, is not reached on this path.
            LoadBar::Stop();
            CloudFailed("Nie udało się pobrać zasobów."_pl);
            return;
        }
        for (const ServerResource& resource : Listed(reply).value_or(QList<ServerResource>())) {
            // Own and accepted resources count towards the sum, offers do not. Own items of 3 and
            // 2, an offer of 4 and a share of 1 make 6.
            tempSpace += resource.Size();
            cloudObjects_.append({Pending::Kind::Own, resource});
        }
        LoadShared();
    });
}

void Resources_Mine::LoadShared() {
    Ask(CommunityMethods::GetSharedWithMeNoAccepted, [this](const CommunityReply& reply) {
        // Whatever the answer, the busy bar has nothing more to wait for, not even a download that a reload cut.
        LoadBar::Stop();
        if (!reply.Arrived()) {
            CloudFailed("Nie udało się pobrać zasobów."_pl);
            return;
        }
        for (const ServerResource& resource : Listed(reply).value_or(QList<ServerResource>())) {
            cloudObjects_.append({Pending::Kind::Offer, resource});
        }
        LoadSharedStepTwo();
    });
}

void Resources_Mine::LoadSharedStepTwo() {
    Ask(CommunityMethods::GetSharedWithMe, [this](const CommunityReply& reply) {
        // Comes before the checks, so the loader ends whatever the last answer holds.
        SetLoading(false);
        if (!reply.Arrived()) {
            CloudFailed("Nie udało się pobrać zasobów."_pl);
            return;
        }
        const auto resources = Listed(reply);
        if (!resources) {
            return;
        }
        for (const ServerResource& resource : *resources) {
            tempSpace += resource.Size();
            cloudObjects_.append({Pending::Kind::Shared, resource});
        }
        BuildCloudList();
    });
}

void Resources_Mine::Ask(const std::function<void(const QObject* owner, CommunityMethod)>& call,
                         CommunityMethod callback) {
    // Every step of the chain goes out under the one owner object, so a single drop covers
    // whichever is pending.
    CallWithDeadline(&calls_, call, Current(std::move(callback)));
}

void Resources_Mine::DisposeWWW() {
    // Every answer that is on its way belongs to an opening that is over.
    ++generation_;
    DropCalls(&calls_);
    emit friendsChanged();
}

void Resources_Mine::CloudFailed(const QString& message) {
    SetLoading(false);
    cloudFailed_ = true;
    emit listsChanged();
    Information::Create("Uwaga"_pl, message);
}

void Resources_Mine::SetLoading(bool loading) {
    if (loading_ != loading) {
        loading_ = loading;
        emit loadingChanged();
    }
}

// The key is placed inside markup, so it is escaped; a less-than sign in it would otherwise be
// read as the start of a tag.
QString Resources_Mine::KeyText() const {
    return TextTranslationModule::GetWord("Klucz"_pl) + ": <b>" +
           UserConfig::Instance()->USER_FRIEND_KEY.toHtmlEscaped() + "</b>";
}

qint64 Resources_Mine::GetSizeOfString(const QString& text) {
    // Counts UTF-16 units, not bytes: "ż" counts as 1, though it takes two bytes in UTF-8.
    return text.size();
}

QString Resources_Mine::StatusText() const {
    return status_ ? ovra::StatusText(*status_, DeviceNumbers()) : QString();
}

// Before the first status arrives the bar stands at 0 and the sentence is empty.
double Resources_Mine::UsedShare() const {
    return status_ ? ovra::UsedShare(*status_) : 0;
}

void Resources_Mine::Reload() {
    View_Resources* screen = View_Resources::Instance();
    // The caller may be a tile of this panel, which the reload lets go of.
    CommonManager::Schedule(screen, [screen] { screen->EnableLocal(); });
}

}  // namespace ovra
