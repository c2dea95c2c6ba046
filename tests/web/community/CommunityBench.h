#pragma once

#include "data/packages/Packages.h"
#include "framework/net/ServerManager.h"
#include "service/Service.h"
#include "settings/UserConfig.h"
#include "support/ui/ShellBench.h"
#include "ui/dialogs/LoadBar.h"
#include "ui/shell/View_Menu.h"
#include "web/community/CommunityMethods.h"
#include "web/community/View_Resources.h"

namespace ovra::test {

/// The community screen before the real web service, run in this process, as the user "ala".
class CommunityBench : public ShellBench {
protected:
    void Build(Scene& built) override {
        ShellBench::Build(built);
        built.Add<Packages>();
        built.Add<ServerManager>(access);
        Home().Register(built.Add<View_Resources>(), {.order = 5});
        UserConfig::Instance()->USER_ID = account.id.toInt();
    }

    static View_Resources& Community() { return *View_Resources::Instance(); }

    template <typename Result, typename Start>
    static std::optional<Result> Await(Start start) {
        std::optional<Result> result;
        start([&result](const Result& answer) { result.emplace(answer); });
        EXPECT_TRUE(StepUntil([&] { return result.has_value(); }));
        return result;
    }

    /// The own items of the account, as the service lists them.
    QList<ServerResource> Mine() {
        const auto reply = Await<CommunityReply>(
            [this](const CommunityMethod& done) { CommunityMethods::GetMyResources(&owner, done); });
        return reply ? ServerResource::ListFromJson(reply->Data()) : QList<ServerResource>();
    }

    /// Waits for the dialog that shows `text` and answers it with `button`.
    void Answer(const QString& text, const QString& button) {
        ASSERT_TRUE(StepUntil([&] { return screen.Shows(text); })) << text.toStdString();
        screen.Tap(button);
    }

    static constexpr qint64 kSpace = 40 * 1024 * 1024;
    service::Service service{{.stateFolder = folder.filePath("service"),
                              .vocabularyFolder = folder.filePath("vocabulary"),
                              .apiKey = "key",
                              .maxSpace = kSpace}};
    service::Account account = service.CreateAccount("ala");
    ServiceAccess access{service.Url(), "key"};
};

}  // namespace ovra::test
