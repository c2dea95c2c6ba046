/*
 * Feeds hand-built JSON to the parsers of the community records and checks what they accept, fill
 * in or drop. Record() supplies a readable resource, and the tests alter it to see how one change
 * affects the result. Numbers may arrive as texts or as numbers, and in the lists tested here an
 * unreadable entry is left out while its neighbours stay.
 */
#include <gmock/gmock.h>

#include "web/community/CloudRecords.h"

namespace ovra::test {
namespace {

using testing::ElementsAre;

// The numbers are texts here, and size, grade and files are absent, so a case without extras shows
// the defaults.
Json Record(const Json& extra = Json::object()) {
    Json record{{"id", "7"},    {"name", "Dom"}, {"description", "a\\nb"}, {"icon", "files/icons/x.png"},
                {"splash", ""}, {"type", "1"},   {"price", "0"},           {"hash", "h"}};
    // Keys in extra replace those of the base record or are added to it, one level deep: a grade
    // given here arrives whole.
    record.update(extra);
    return record;
}

struct ResourceCase {
    const char* what;
    Json json;
    QString size;
    float count;
    float sum;
    float average;
};

class Resources : public testing::TestWithParam<ResourceCase> {};

// The average is not in the JSON but follows from the other two: 14 / 4 is 3.5 and 9 / 2 is 4.5. A
// count of 0 has to give 0, since 0 / 0 would be NaN and equal nothing.
TEST_P(Resources, SizeAndGradeHaveTheirDefaults) {
    const std::optional<ServerResource> resource = ServerResource::FromJson(GetParam().json);
    ASSERT_TRUE(resource);
    EXPECT_EQ(resource->size, GetParam().size);
    EXPECT_FLOAT_EQ(resource->gradeCount, GetParam().count);
    EXPECT_FLOAT_EQ(resource->gradeSum, GetParam().sum);
    EXPECT_FLOAT_EQ(resource->gradeAvg, GetParam().average);
}

INSTANTIATE_TEST_SUITE_P(
    CloudRecords, Resources,
    testing::Values(ResourceCase{"bare", Record(), "0", 0, 0, 0},
                    ResourceCase{"sized", Record({{"size", "2048"}}), "2048", 0, 0, 0},
                    ResourceCase{"graded", Record({{"grade", {{"count", "4"}, {"sum", "14"}}}}), "0", 4, 14, 3.5},
                    ResourceCase{"no sum", Record({{"grade", {{"count", "3"}, {"sum", "0"}}}}), "0", 3, 0, 0},
                    ResourceCase{"nulls", Record({{"grade", {{"count", nullptr}, {"sum", nullptr}}}}), "0", 0, 0, 0},
                    ResourceCase{"numbers", Record({{"size", 12}, {"grade", {{"count", 2}, {"sum", 9}}}}), "12", 2, 9,
                                 4.5}),
    [](const auto& info) {
        // GoogleTest accepts only letters, digits and underscores in these names, so "no sum"
        // becomes no_sum.
        QString name = info.param.what;
        return name.replace(' ', '_').toStdString();
    });

TEST(CloudRecords, RecordsThatCannotBeReadAreLeftOutOfAList) {
    Json missingHash = Record();
    missingHash.erase("hash");
    // Only the first and the last entry are readable. Between them stand a missing hash, a size
    // that is no number, a bare text, a name that is a number and a grade count that is no number.
    const Json list =
        Json::array({Record({{"id", "1"}}), missingHash, Record({{"size", "many"}}), "text",
                     Record({{"id", "2"}, {"name", 5}}), Record({{"grade", {{"count", "x"}}}}), Record({{"id", "3"}})});
    QStringList ids;
    for (const ServerResource& resource : ServerResource::ListFromJson(list)) {
        ids.append(resource.id);
    }
    EXPECT_THAT(ids, ElementsAre("1", "3"));
    // An object or a null in place of the array gives an empty list, not a failure.
    EXPECT_TRUE(ServerResource::ListFromJson(Record()).isEmpty());
    EXPECT_TRUE(ServerResource::ListFromJson(nullptr).isEmpty());
}

TEST(CloudRecords, FilesWithoutAnExtensionGetOneAndEmptyOnesAreDropped) {
    // With an empty icon the resource falls back on the address of its type 3 file that has one,
    // here the file with the id 2.
    const Json json = Record({{"icon", ""},
                              {"files",
                               {{{"id", "1"}, {"type", "3"}, {"name", "Miniatura"}, {"url", ""}},
                                {{"id", "2"}, {"type", "3"}, {"name", "Miniatura"}, {"url", "files/resources/ab"}},
                                {{"id", "3"}, {"type", 1}, {"name", "Pełny rozmiar"}, {"url", "files/a.b/c.jpg"}},
                                {{"id", "4"}, {"type", "2"}, {"name", "Struktura"}, {"url", "files/a.b/c"}},
                                "no file"}}});
    const std::optional<ServerResource> resource = ServerResource::FromJson(json);
    ASSERT_TRUE(resource);
    QStringList urls;
    for (const ResourceFile& file : resource->files) {
        urls.append(QString("%1:%2:%3").arg(file.id).arg(file.type).arg(file.url));
    }
    // The file with the id 1 has no address and is gone, as is the bare text. The dot in the
    // folder a.b does not count as an extension, so files/a.b/c still gets .dat.
    EXPECT_THAT(urls, ElementsAre("2:3:files/resources/ab.dat", "3:1:files/a.b/c.jpg", "4:2:files/a.b/c.dat"));
    // The icon is taken as it came, before the completion of the address.
    EXPECT_EQ(resource->icon, "files/resources/ab");
    EXPECT_EQ(resource->FirstFile(CloudFileType::Structure)->id, 4);
    EXPECT_EQ(resource->FirstFile(CloudFileType::Package), nullptr);
    EXPECT_EQ(resource->ShownDescription(), "a\nb");
    EXPECT_EQ(resource->Type(), CloudResourceType::Table);
    // An unknown type does not make the record unreadable; only Type() comes back empty.
    EXPECT_EQ(ServerResource::FromJson(Record({{"type", "9"}}))->Type(), std::nullopt);
}

// A path in the avatar, with either kind of slash, costs the contact its avatar but not its place
// in the list. An id that is no number drops the whole contact.
TEST(CloudRecords, ContactsTakeOnlyAPlainFileNameAsTheirAvatar) {
    const Json list = Json::array({
        {{"id", "5"}, {"name", "Ala"}, {"pushid", ""}, {"avatar", "0f3a.png"}},
        {{"id", "6"}, {"name", "Ola"}, {"avatar", "../../Config/settings.cfg"}},
        {{"id", "7"}, {"name", "Ela"}, {"avatar", "/etc/passwd"}},
        {{"id", "8"}, {"name", "Iza"}, {"avatar", "..\\x.png"}},
        {{"id", "x"}, {"name", "Nobody"}},
        {{"id", 9}, {"name", "Uma"}, {"avatar", nullptr}},
    });
    QStringList contacts;
    for (const ContactRecord& contact : ContactRecord::ListFromJson(list)) {
        contacts.append(QString("%1 %2 [%3]").arg(contact.id).arg(contact.name, contact.avatar));
    }
    EXPECT_THAT(contacts, ElementsAre("5 Ala [0f3a.png]", "6 Ola []", "7 Ela []", "8 Iza []", "9 Uma []"));
    EXPECT_FALSE(IsPlainFileName(".."));
    EXPECT_FALSE(IsPlainFileName("a:b"));
    EXPECT_TRUE(IsPlainFileName("avatar 1.png"));
}

TEST(CloudRecords, TheStatusNeedsBothSpacesAndTheCatalogueItsNames) {
    const auto status = CloudStatus::FromJson({{"maxSpace", "10485760"}, {"space", "512"}, {"messages_space", "12"}});
    ASSERT_TRUE(status);
    EXPECT_EQ(status->maxSpace, 10485760);
    EXPECT_EQ(status->space, 512);
    EXPECT_EQ(status->messagesSpace, 12);
    EXPECT_FALSE(CloudStatus::FromJson({{"maxSpace", "10"}}));
    EXPECT_FALSE(CloudStatus::FromJson({{"maxSpace", "ten"}, {"space", "1"}}));

    // The first category keeps one of its two resources, as a hash must be a text. The nameless
    // one is dropped, and the one without resources stays with an empty list.
    const auto categories =
        ResourceCategory::ListFromJson(Json::array({{{"name", "Dom"}, {"resources", {Record(), Record({{"hash", 1}})}}},
                                                    {{"resources", Json::array()}},
                                                    {{"name", "Szkoła"}}}));
    ASSERT_EQ(categories.size(), 2);
    EXPECT_EQ(categories[0].name, "Dom");
    EXPECT_EQ(categories[0].resources.size(), 1);
    EXPECT_TRUE(categories[1].resources.isEmpty());
}

}  // namespace
}  // namespace ovra::test
