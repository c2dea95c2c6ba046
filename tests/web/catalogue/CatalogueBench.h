#pragma once

#include "framework/net/ServerManager.h"
#include "service/Service.h"
#include "settings/TextTranslationModule.h"
#include "settings/UserConfig.h"
#include "support/framework/ScriptedServer.h"
#include "support/ui/ShellBench.h"
#include "web/community/CommunityMethods.h"
#include "web/community/View_Resources.h"
#include "web/community/catalogue/ResourceDetail.h"
#include "web/community/catalogue/Resources_Global.h"

namespace ovra::test {

/// The community screen with its catalogue and the detail panel, before the real web service with its published
/// catalogue. The user is Ala; Bob and Ela grade too.
class CatalogueBench : public ShellBench {
protected:
    CatalogueBench() { StartService(service::ServiceOptions::kDefaultSpace); }

    void Build(Scene& built) override {
        ShellBench::Build(built);
        built.Add<ServerManager>(ServiceAccess{fake ? fake->Url() : service->Url(), "key"});
        auto& community = built.Add<View_Resources>();
        auto& detail = built.Add<ResourceDetail>();
        community.globalResources = &built.Add<Resources_Global>(detail);
        SignInAs(ala);
    }

    /// A Polish text in the interface language.
    [[nodiscard]] static QString Tr(const QString& polish) { return TextTranslationModule::GetWord(polish); }

    static void SignInAs(const service::Account& account) { UserConfig::Instance()->USER_ID = account.id.toInt(); }

    [[nodiscard]] static Resources_Global& Catalogue() { return *Resources_Global::Instance(); }
    [[nodiscard]] static ResourceDetail& Detail() { return *ResourceDetail::Instance(); }

    /// Opens the community screen at the catalogue and waits for its answer.
    bool OpenCatalogue() {
        View_Resources::Instance()->Enable();
        View_Resources::Instance()->EnableGlobal();
        const bool answered = StepUntil([] { return !Catalogue().IsLoading(); });
        screen.Settle();
        return answered;
    }

    /// Waits for the reply of a method called as `account`, who stays signed in meanwhile.
    template <typename Call>
    CommunityReply CallAs(const service::Account& account, Call call) {
        SignInAs(account);
        std::optional<CommunityReply> reply;
        call([&](const CommunityReply& answer) { reply = answer; });
        EXPECT_TRUE(StepUntil([&] { return reply.has_value(); }));
        SignInAs(ala);
        return reply.value_or(CommunityReply{});
    }

    void Grade(const service::Account& account, const QString& resource, int grade) {
        const CommunityReply reply = CallAs(account, [&](CommunityMethod done) {
            CommunityMethods::SetMyGrade(&owner, resource, grade, std::move(done));
        });
        ASSERT_TRUE(reply.IsDone());
    }

    /// The names of what the account holds as its own in the cloud.
    QStringList CloudOf(const service::Account& account) {
        const CommunityReply reply =
            CallAs(account, [&](CommunityMethod done) { CommunityMethods::GetMyResources(&owner, std::move(done)); });
        QStringList names;
        for (const ServerResource& resource : ServerResource::ListFromJson(reply.Data())) {
            names.append(resource.name);
        }
        return names;
    }

    /// Call it in the fixture's constructor, for a service whose accounts have this much room in the cloud.
    void StartService(qint64 maxSpace) {
        service = std::make_unique<service::Service>(
            service::ServiceOptions{.stateFolder = folder.filePath("service-" + QString::number(maxSpace)),
                                    .vocabularyFolder = service::Service::ShippedVocabulary(),
                                    .apiKey = "key",
                                    .maxSpace = maxSpace});
        ala = service->CreateAccount("Ala");
        bob = service->CreateAccount("Bob");
        ela = service->CreateAccount("Ela");
    }

    std::unique_ptr<service::Service> service;
    /// Stands in for the service when it is set before `SetUp`.
    std::optional<ScriptedServer> fake;
    service::Account ala;
    service::Account bob;
    service::Account ela;
};

}  // namespace ovra::test
