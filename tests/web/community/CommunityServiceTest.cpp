/*
 * Sends the friend and sharing calls to a service held by the fixture and checks both the replies
 * and the records parsed from them. Call turns a callback method into a plain return value, so a
 * test reads as a sequence of requests in which later steps rely on what earlier ones left in the
 * service. The sharing test plays both sides by changing the user id halfway.
 */
#include "web/community/CommunityBench.h"

namespace ovra::test {
namespace {

using testing::ElementsAre;

/// The methods against the service that answers them in the app, as a careful client reads them.
class CommunityServiceTest : public CommunityBench {
protected:
    // When Await yields nothing, the result is a default reply, so tests check arrival or the code
    // before they read the data.
    CommunityReply Call(const std::function<void(const CommunityMethod&)>& call) {
        return Await<CommunityReply>(call).value_or(CommunityReply{});
    }

    service::Account ola = service.CreateAccount("ola");
};

TEST_F(CommunityServiceTest, FriendsAreFoundByKeyListedAndDropped) {
    const CommunityReply wrong =
        Call([&](const CommunityMethod& done) { CommunityMethods::AddFriend(&owner, "00000000", done); });
    // A refused key still brings a reply, so arrival and success are checked apart. Arrival is
    // asserted first because answer is dereferenced below.
    ASSERT_TRUE(wrong.Arrived());
    EXPECT_FALSE(wrong.IsDone());
    EXPECT_EQ(wrong.answer->message, "ERR_NO_CLIENTS_WITH_KEY");

    // The blanks around the key must not keep the account from being found.
    const CommunityReply added = Call(
        [&](const CommunityMethod& done) { CommunityMethods::AddFriend(&owner, " " + ola.friendKey + " ", done); });
    ASSERT_TRUE(added.HasCode(200));
    EXPECT_EQ(AsText(Member(added.Data(), "name")), "ola");

    const CommunityReply friends =
        Call([&](const CommunityMethod& done) { CommunityMethods::GetMyFriends(&owner, done); });
    const QList<ContactRecord> contacts = ContactRecord::ListFromJson(friends.Data());
    ASSERT_EQ(contacts.size(), 1);
    EXPECT_EQ(contacts[0].id, ola.id.toInt());
    EXPECT_EQ(contacts[0].name, "ola");
    const CommunityReply clients =
        Call([&](const CommunityMethod& done) { CommunityMethods::GetAllClients(&owner, done); });
    EXPECT_EQ(ContactRecord::ListFromJson(clients.Data()).size(), 1);

    EXPECT_TRUE(Call([&](const CommunityMethod& done) {
                    CommunityMethods::DeleteFriend(&owner, ola.id.toInt(), done);
                }).HasCode(200));
    EXPECT_TRUE(ContactRecord::ListFromJson(
                    Call([&](const CommunityMethod& done) { CommunityMethods::GetMyFriends(&owner, done); }).Data())
                    .isEmpty());
}

TEST_F(CommunityServiceTest, AShareIsOfferedAcceptedCountedAndDeclined) {
    service.MakeFriends({account.id, ola.id});
    // The client sends nothing while it knows of no free room, so the space is set by hand first.
    Community().SetCloudSpace(kSpace, 0);
    std::optional<bool> sent;
    Community().SendResourceToServer(
        "Dom", "Tablica", 1, "bytes", "Tablica", "4", [&](bool taken) { sent = taken; }, 2048);
    // Waits for true and not for any answer, so a refused upload ends as a failed wait.
    ASSERT_TRUE(StepUntil([&] { return sent == true; }));
    const QString id = Mine().value(0).id;
    ASSERT_TRUE(Call([&](const CommunityMethod& done) {
                    CommunityMethods::ShareResource(&owner, id, {ola.id.toInt()}, done);
                }).IsDone());

    // From here the requests speak for ola, the receiver. The share had to be made before this,
    // while the id was still the sender's.
    UserConfig::Instance()->USER_ID = ola.id.toInt();
    const auto listed = [&](auto method) {
        QStringList names;
        for (const ServerResource& resource :
             ServerResource::ListFromJson(Call([&](const CommunityMethod& done) { method(&owner, done); }).Data())) {
            names.append(resource.name + ' ' + resource.size);
        }
        return names;
    };
    EXPECT_THAT(listed(CommunityMethods::GetSharedWithMeNoAccepted), ElementsAre("Dom 2048"));
    ASSERT_TRUE(Call([&](const CommunityMethod& done) { CommunityMethods::AcceptShared(&owner, id, done); }).IsDone());
    EXPECT_THAT(listed(CommunityMethods::GetSharedWithMe), ElementsAre("Dom 2048"));
    const CommunityReply status =
        Call([&](const CommunityMethod& done) { CommunityMethods::GetCloudStatus(&owner, done); });
    // The good answer of this method has code 100, not the 200 of the friend calls.
    ASSERT_TRUE(status.HasCode(100));
    const auto space = CloudStatus::FromJson(status.Data());
    ASSERT_TRUE(space);
    EXPECT_EQ(space->maxSpace, kSpace);
    // In this test ola uploaded nothing, so the 2048 comes from the accepted share.
    EXPECT_EQ(space->space, 2048);

    // A share that was already accepted can still be declined, which takes it off the list.
    ASSERT_TRUE(
        Call([&](const CommunityMethod& done) { CommunityMethods::DeclineShared(&owner, id, true, done); }).IsDone());
    EXPECT_TRUE(listed(CommunityMethods::GetSharedWithMe).isEmpty());
    // Grades are only for what the catalogue lists.
    EXPECT_FALSE(
        Call([&](const CommunityMethod& done) { CommunityMethods::SetMyGrade(&owner, id, 4, done); }).IsDone());
}

}  // namespace
}  // namespace ovra::test
