/*
 * Checks the two steps of reading an uploaded form: FormBoundary takes the boundary from a content
 * type, and ParseMultipart splits a body by it. Both return an empty optional for input they
 * refuse. Bodies are put together by Part with the fixed boundary "b0", so a test has to pass that
 * same boundary to the parser.
 */
#include <gmock/gmock.h>

#include "service/Multipart.h"

namespace ovra::test {
namespace {

using service::FormBoundary;
using service::FormPart;
using service::ParseMultipart;

// Builds one section without the closing delimiter, which callers add as "--b0--". The line end
// after the data belongs to the next delimiter, not to the data. Lines passed in "more" must end
// with their own line break, because the blank line that closes the head follows directly.
QByteArray Part(const QByteArray& disposition, const QByteArray& data, const QByteArray& more = {}) {
    return "--b0\r\nContent-Disposition: form-data; " + disposition + "\r\n" + more + "\r\n" + data + "\r\n";
}

TEST(MultipartTest, TheBoundaryIsTakenOnlyFromAFormDataTypeAndWithinItsRules) {
    struct Case {
        QByteArray type;
        std::optional<QByteArray> boundary;
    };
    // The rows pin the limits: 70 characters pass and 71 do not, a quoted value may hold a space
    // but not end in one, and the type is compared without regard to case.
    for (const auto& [type, boundary] : {
             Case{"multipart/form-data; boundary=abc", "abc"},
             Case{"Multipart/Form-Data;boundary=\"a b:c\"", "a b:c"},
             Case{"multipart/form-data; charset=utf-8; boundary=x-1", "x-1"},
             Case{"multipart/form-data; boundary=" + QByteArray(70, 'a'), QByteArray(70, 'a')},
             Case{"multipart/form-data; boundary=" + QByteArray(71, 'a'), std::nullopt},
             Case{"multipart/form-data; boundary=", std::nullopt},
             Case{"multipart/form-data; boundary=\"a\r\nb\"", std::nullopt},
             Case{"multipart/form-data; boundary=\"ends \"", std::nullopt},
             Case{"multipart/form-data", std::nullopt},
             Case{"multipart/mixed; boundary=abc", std::nullopt},
             Case{"application/x-www-form-urlencoded", std::nullopt},
         }) {
        EXPECT_EQ(FormBoundary(type), boundary) << type.toStdString();
    }
}

TEST(MultipartTest, ReadsPartsInOrderWithTheirBytesUntouched) {
    // Bytes that look like line ends and delimiters, but are none of this form.
    const QByteArray binary("\x89PNG\r\n\x1a\n\0\r\n--b\r\n b0--", 21);
    // The text before the first delimiter and after the closing one must be skipped. The third
    // name holds a semicolon and an escaped quote inside its quotes and is read as a;b"c, while
    // the fourth has no quotes at all.
    const QByteArray body = "preamble\r\n" + Part("name=\"id\"", "7") +
                            Part("name=\"files[0][resource]\"; filename=\"files[0][resource].dat\"", binary,
                                 "Content-Type: application/octet-stream\r\n") +
                            Part("name=\"a;b\\\"c\"", "") + Part("name=users[]", "Żaneta") +
                            Part("name=\"users[]\"; filename=\"\"", "2") + "--b0--\r\nepilogue";

    const std::optional<QList<FormPart>> parts = ParseMultipart(body, "b0");
    // Stops the test here on a refusal, as the lines below dereference the optional.
    ASSERT_TRUE(parts);
    ASSERT_EQ(parts->size(), 5);
    EXPECT_EQ((*parts)[0].name, "id");
    EXPECT_EQ((*parts)[0].data, "7");
    EXPECT_FALSE((*parts)[0].fileName);
    EXPECT_EQ((*parts)[1].name, "files[0][resource]");
    EXPECT_EQ((*parts)[1].data, binary);
    EXPECT_EQ((*parts)[1].contentType, "application/octet-stream");
    EXPECT_EQ((*parts)[2].name, "a;b\"c");
    EXPECT_EQ((*parts)[2].data, "");
    EXPECT_EQ((*parts)[3].data, "Żaneta");
    // An empty filename is still present, unlike the missing one of the first part, which leaves
    // the optional empty.
    EXPECT_EQ((*parts)[4].fileName, "");
}

TEST(MultipartTest, ABodyThatIsCutShortOrMalformedIsTurnedDown) {
    const QByteArray one = Part("name=\"id\"", "7");
    QByteArray many;
    // Counting up to and including kMostParts makes one part more than is allowed.
    for (qsizetype i = 0; i <= service::kMostParts; ++i) {
        many += Part("name=\"x\"", "1");
    }
    struct Case {
        const char* name;
        QByteArray body;
    };
    // Most rows stay close to a valid form, so that a refusal points to the one thing that
    // differs. sliced(6) drops the leading "--b0" and its line end, which the row replaces by
    // "--b0x".
    for (const auto& [name, body] : {
             Case{"no closing delimiter", one},
             Case{"cut in a part", one + "--b0\r\nContent-Disposition: form-data; name=\"x\"\r\n\r\nabc"},
             Case{"cut in a head", one + "--b0\r\nContent-Disp"},
             Case{"no delimiter at all", "name=7"},
             Case{"another boundary", Part("name=\"id\"", "7").replace("b0", "b1") + "--b1--"},
             Case{"no name", Part("filename=\"x\"", "7") + "--b0--"},
             Case{"not form data", "--b0\r\nContent-Disposition: attachment; name=\"x\"\r\n\r\n7\r\n--b0--"},
             Case{"no disposition", "--b0\r\nContent-Type: text/plain\r\n\r\n7\r\n--b0--"},
             Case{
                 "two dispositions",
                 "--b0\r\nContent-Disposition: form-data; name=a\r\nContent-Disposition: form-data; name=b\r\n\r\n7\r\n"
                 "--b0--"},
             Case{"a line without a colon",
                  "--b0\r\nContent-Disposition: form-data; name=a\r\nnonsense\r\n\r\n7\r\n--b0--"},
             Case{"text after a delimiter", "--b0x\r\n" + one.sliced(6) + "--b0--"},
             Case{"head too large",
                  Part("name=\"x\"", "7", "X-Pad: " + QByteArray(service::kLargestPartHead, 'p') + "\r\n") + "--b0--"},
             Case{"too many parts", many + "--b0--"},
         }) {
        EXPECT_FALSE(ParseMultipart(body, "b0")) << name;
    }
    // The same part is accepted once it is closed, so the refusals above are not due to the part
    // itself. Spaces between a delimiter and its line end are allowed.
    EXPECT_TRUE(ParseMultipart(one + "--b0--", "b0"));
    EXPECT_TRUE(ParseMultipart("--b0  \r\nContent-Disposition: form-data; name=a\r\n\r\n7\r\n--b0--", "b0"));
}

}  // namespace
}  // namespace ovra::test
