#include <filesystem>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "platform/Profile.h"

namespace ovra::test {
namespace {

/// The mask that the tests were started with, before anything here made it the user's alone.
const mode_t startMask = [] {
    const mode_t mask = umask(0);
    umask(mask);
    return mask;
}();

std::filesystem::perms Mode(const QString& path) {
    return std::filesystem::status(path.toStdString()).permissions() & std::filesystem::perms::all;
}

// Under the usual mask of a desktop, the profile that a first start makes, and its lock, are still the user's alone.
TEST(ProfileTest, AClaimedProfileIsTheUsersAloneAndHeldOnce) {
    const QTemporaryDir root;
    const mode_t before = umask(S_IWGRP | S_IWOTH);
    const ProfilePaths paths = ProfilePaths::Under(root.filePath("profile"));
    const std::unique_ptr<QLockFile> lock = Profile::Claim(paths);
    umask(before);
    ASSERT_TRUE(lock);
    using enum std::filesystem::perms;
    EXPECT_EQ(Mode(root.filePath("profile")), owner_all);
    EXPECT_EQ(Mode(paths.data), owner_all);
    EXPECT_EQ(Mode(paths.data + ".lock"), owner_read | owner_write);
    EXPECT_FALSE(Profile::Claim(paths));
}

// A board's picture or a printout is for others to see: it and the folder it is put in get the usual modes, while
// the place above them stays as it was.
TEST(ProfileTest, WhatIsMadeToBeSharedKeepsTheUsualModes) {
    const QTemporaryDir root;
    Profile::KeepPrivate();
    ASSERT_TRUE(QDir().mkpath(root.filePath("storage/OVRA_PDF")));
    QFile file(root.filePath("storage/OVRA_PDF/board.pdf"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    using enum std::filesystem::perms;
    ASSERT_EQ(Mode(file.fileName()), owner_read | owner_write);

    Profile::MakeShareable(file.fileName(), root.filePath("storage"));
    const auto usual = [](mode_t mode) { return static_cast<std::filesystem::perms>(mode & ~startMask); };
    EXPECT_EQ(Mode(file.fileName()), usual(0666));
    EXPECT_EQ(Mode(root.filePath("storage/OVRA_PDF")), usual(0777));
    EXPECT_EQ(Mode(root.filePath("storage")), owner_all);
}

}  // namespace
}  // namespace ovra::test
