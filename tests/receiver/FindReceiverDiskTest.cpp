/*
 * Runs FindReceiverDisk over fake volume lists and checks that it returns the root of a ready,
 * valid volume with exactly the receiver's capacity, or the not-found text. Each case fills a
 * FakeVolumeSource and compares the one string that comes back. Since path and not-found text
 * share that string, IsReceiverAbsent is tested as the way to tell them apart.
 */
#include <gtest/gtest.h>

#include "FakeVolumeSource.h"
#include "receiver/FindReceiverDisk.h"

namespace {

// The name becomes part of the test's name, so it has to be unique and made of letters and digits.
// The expected root ends in exactly one slash.
struct DiscoveryCase {
    const char* name;
    QVector<MountedVolume> volumes;
    QString expected;
};

// GoogleTest finds this by argument type and prints the name instead of the raw bytes of the
// struct.
void PrintTo(const DiscoveryCase& c, std::ostream* out) { *out << c.name; }

constexpr qint64 Receiver = ReceiverDiskSize;

class FindReceiverDiskCases : public ::testing::TestWithParam<DiscoveryCase> {};

TEST_P(FindReceiverDiskCases, FindsTheFirstVolumeOfTheReceiversCapacity) {
    FakeVolumeSource source;
    source.presented = GetParam().volumes;
    EXPECT_EQ(FindReceiverDisk(source), GetParam().expected);
}

// The first flag of a volume means ready, the second valid. The size has to match to the byte: one
// more or one less is not taken.
INSTANTIATE_TEST_SUITE_P(
    Volumes, FindReceiverDiskCases,
    ::testing::Values(
        DiscoveryCase{"None", {}, ReceiverNotFound},
        DiscoveryCase{"NoneOfTheCapacity",
                      {{"/", 64'000'000'000, true, true}, {"/boot", 500'000'000, true, true}},
                      ReceiverNotFound},
        DiscoveryCase{
            "ReceiverBesideAStick",
            {{"/media/stick", 8'000'000'000, true, true}, {"/media/rx", Receiver, true, true}},
            "/media/rx/"},
        // Listed out of order: the root path order decides, not the listing.
        DiscoveryCase{"TwoOfTheCapacityFirstPathWins",
                      {{"/media/j", Receiver, true, true}, {"/media/g", Receiver, true, true}},
                      "/media/g/"},
        DiscoveryCase{"FixedDiskOfTheCapacityIsTaken", {{"/", Receiver, true, true}}, "/"},
        DiscoveryCase{
            "OneMebibyteIsNotTaken", {{"/media/mib", 1048576, true, true}}, ReceiverNotFound},
        DiscoveryCase{
            "OneByteOverIsNotTaken", {{"/media/a", Receiver + 1, true, true}}, ReceiverNotFound},
        DiscoveryCase{
            "OneByteUnderIsNotTaken", {{"/media/a", Receiver - 1, true, true}}, ReceiverNotFound},
        DiscoveryCase{"UnreadyVolumeSkipped",
                      {{"/media/a", Receiver, false, true}, {"/media/b", Receiver, true, true}},
                      "/media/b/"},
        DiscoveryCase{"InvalidVolumeSkipped",
                      {{"/media/a", Receiver, true, false}, {"/media/b", Receiver, true, true}},
                      "/media/b/"},
        DiscoveryCase{"OnlyUnreadyVolume", {{"/media/a", Receiver, false, true}}, ReceiverNotFound},
        DiscoveryCase{
            "TrailingSlashNotDoubled", {{"/media/rx/", Receiver, true, true}}, "/media/rx/"}),
    [](const ::testing::TestParamInfo<DiscoveryCase>& test) { return test.param.name; });

// The comparison ignores case but needs the text itself, so a root path is never taken for an
// absent receiver here.
TEST(ReceiverAbsent, RecognisesTheNotFoundTextInAnyCase) {
    EXPECT_TRUE(IsReceiverAbsent(QStringLiteral("Unkonwn Driver")));
    EXPECT_TRUE(IsReceiverAbsent(QStringLiteral("UNKONWN DRIVER")));
    EXPECT_FALSE(IsReceiverAbsent(QStringLiteral("/media/rx/")));
    // The not-found text is spelled as the program has always spelled it.
    EXPECT_EQ(ReceiverNotFound, QStringLiteral("Unkonwn Driver"));
}

}  // namespace
