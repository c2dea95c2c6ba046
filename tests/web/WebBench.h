#pragma once

#include "framework/net/ServerManager.h"
#include "support/framework/FrameworkBench.h"
#include "support/framework/ScriptedServer.h"
#include "web/ReportSource.h"

namespace ovra::test {

/// The web client before a scripted service.
class WebBench : public FrameworkBench {
protected:
    void Build(Scene& built) override { built.Add<ServerManager>(ServiceAccess{server.Url(), "key"}); }

    /// The JSON in one field of a request, once that request has arrived.
    Json Sent(int request, int field = 0) {
        EXPECT_TRUE(StepUntil([&] { return server.requests.size() > request; }));
        return ParseJson(server.requests.value(request).form.value(field).second.toUtf8()).value_or(Json());
    }

    ScriptedServer server;
    ReportSource source{.device = {"M1", "Ola", "Handheld", "abc", 256, "Linux", "ARM", 2048},
                        .userID = [] { return 7; }};
};

}  // namespace ovra::test
