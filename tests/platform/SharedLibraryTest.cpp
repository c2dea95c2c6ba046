/*
 * Checks how a library is opened by the first of its names that works, how functions are looked up
 * in it and how a failure is described. The same rules are then followed through whole tables of
 * functions, where one failure leaves no table at all, and through the libraries that the app
 * itself uses.
 */
#include <array>

#include <gmock/gmock.h>

#include "platform/libraries/CryptoLibrary.h"
#include "platform/libraries/PdfLibrary.h"
#include "platform/libraries/SdlLibrary.h"
#include "platform/libraries/SharedLibrary.h"
#include "support/platform/TestBasics.h"

namespace ovra::test {
namespace {

using testing::HasSubstr;

constexpr std::array kMissing{"libovra-missing.so.0"};
constexpr std::array kMaths{"libm.so.6"};

struct Maths {
    double (*Cos)(double);
    double (*Missing)(double);
};

TEST(SharedLibraryTest, AMissingLibraryIsReportedAndResolvesNothing) {
    SharedLibrary library(kMissing);
    EXPECT_FALSE(library.IsOpen());
    EXPECT_THAT(library.Problem().toStdString(), HasSubstr("libovra-missing.so.0"));
    // Starts out non-null, so the null afterwards proves that a failed lookup clears the pointer.
    double (*cos)(double) = [](double) { return 2.0; };
    EXPECT_FALSE(library.Resolve(cos, "cos"));
    EXPECT_EQ(cos, nullptr);
}

TEST(SharedLibraryTest, TheNextNameIsTriedAndAMissingFunctionIsNamed) {
    SharedLibrary library(std::array{"libovra-missing.so.0", "libm.so.6"});
    ASSERT_TRUE(library.IsOpen());
    Maths maths{};
    ASSERT_TRUE(library.Resolve(maths.Cos, "cos"));
    EXPECT_EQ(maths.Cos(0), 1);
    // The name that failed first leaves no problem behind once the second one opens.
    EXPECT_TRUE(library.Problem().isEmpty());
    EXPECT_FALSE(library.Resolve(maths.Missing, "ovra_no_such_function"));
    EXPECT_EQ(maths.Missing, nullptr);
    EXPECT_THAT(library.Problem().toStdString(), HasSubstr("ovra_no_such_function"));
}

TEST(SharedLibraryTest, ATableWithAMissingLibraryOrFunctionIsNoneAndAWarning) {
    LogWatcher log;
    const auto cosine = [](SharedLibrary& library, Maths& maths) { return library.Resolve(maths.Cos, "cos"); };
    const auto both = [](SharedLibrary& library, Maths& maths) {
        // The first lookup succeeds, so it is the second function alone that costs the whole
        // table.
        return library.Resolve(maths.Cos, "cos") && library.Resolve(maths.Missing, "ovra_no_such_function");
    };

    EXPECT_FALSE(LoadTable<Maths>(kMissing, cosine));
    EXPECT_FALSE(LoadTable<Maths>(kMaths, both));
    // One warning for each failed table, in the order of the two calls above.
    const QStringList warnings = log.Take(LogType::Warning);
    ASSERT_EQ(warnings.size(), 2);
    EXPECT_THAT(warnings[0].toStdString(), HasSubstr("libovra-missing.so.0"));
    EXPECT_THAT(warnings[1].toStdString(), HasSubstr("ovra_no_such_function"));

    const std::optional<Maths> maths = LoadTable<Maths>(kMaths, cosine);
    ASSERT_TRUE(maths);
    EXPECT_EQ(maths->Cos(0), 1);
}

// The names of the libraries and of their functions are spelt out by hand: each must be found in the installed one.
TEST(SharedLibraryTest, TheAppsLibrariesHaveEveryFunctionThatItNames) {
    LogWatcher log;
    EXPECT_NE(SdlLibrary(), nullptr);
    EXPECT_NE(PdfLibrary(), nullptr);
    ASSERT_NE(CryptoLibrary(), nullptr);
    // Both functions must hand out the same table, not two copies of it.
    EXPECT_EQ(&RequireCryptoLibrary(), CryptoLibrary());
    EXPECT_EQ(log.Take(LogType::Warning), QStringList());
}

}  // namespace
}  // namespace ovra::test
