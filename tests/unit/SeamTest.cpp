// A hook replaced for a scope is back when the scope ends, also when scopes nest: each
// set... function hands back the hook it replaced.
#include "TestSupport.h"
#include "platform/app/Random.h"
#include "platform/app/Shell.h"
#include "platform/io/ScopedOverride.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace {

TEST(Seam, NestedOverridesRestoreWhatTheyReplaced) {
    QStringList opened;
    const platform::ScopedOverride outer(&platform::setOpenUrlHook, [&](const QString& url) {
        opened << QStringLiteral("outer ") + url;
    });
    {
        const platform::ScopedOverride inner(&platform::setOpenUrlHook, [&](const QString& url) {
            opened << QStringLiteral("inner ") + url;
        });
        platform::openUrl(QStringLiteral("a"));
    }
    platform::openUrl(QStringLiteral("b"));
    EXPECT_EQ(opened, (QStringList{QStringLiteral("inner a"), QStringLiteral("outer b")}));
}

TEST(Seam, TheRandomClockComesBackFromItsSetter) {
    const platform::ScopedOverride first(&platform::Random::setClock,
                                         platform::Random::Clock([] { return 7u; }));
    const platform::Random::Clock replaced = platform::Random::setClock({});
    ASSERT_TRUE(replaced);
    EXPECT_EQ(replaced(), 7u);
    platform::Random::setClock(replaced);
}

} // namespace
