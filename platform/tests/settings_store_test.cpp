#include "platform/settings_store.h"

#include <QByteArray>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QVariant>

#include "settings_fixture.h"

using namespace platform;

using SettingsStore = SettingsFixture;

TEST_F(SettingsStore, IntegersRoundTripAsFourLittleEndianBytes) {
    struct Case {
        std::int32_t value;
        QByteArray bytes;
    };
    const Case cases[] = {
        {0, QByteArray("\x00\x00\x00\x00", 4)},
        {150, QByteArray("\x96\x00\x00\x00", 4)},
        {-3, QByteArray("\xFD\xFF\xFF\xFF", 4)},
        {65541, QByteArray("\x05\x00\x01\x00", 4)},
        {INT32_MIN, QByteArray("\x00\x00\x00\x80", 4)},
        {INT32_MAX, QByteArray("\xFF\xFF\xFF\x7F", 4)},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(RegWriteInt("mx", c.value));
        EXPECT_EQ(rawStore().value("mx").toByteArray(), c.bytes) << c.value;
        EXPECT_EQ(RegReadInt("mx"), c.value);
    }
}

TEST_F(SettingsStore, IntegerOfAnotherTypeOrLengthReadsAsMissing) {
    const QVariant wrong[] = {
        QVariant(QStringLiteral("150")),
        QVariant(QByteArray("\x96\x00\x00\x00\x00\x00\x00\x00", 8)),
        QVariant(QByteArray("\x96\x00", 2)),
        QVariant(QByteArray()),
        QVariant(150),
    };
    for (const QVariant& value : wrong) {
        rawStore().setValue("font_beg_cn", value);
        EXPECT_FALSE(RegReadInt("font_beg_cn").has_value()) << value.toString().toStdString();
        EXPECT_EQ(FontPercent("font_beg_cn"), "100%");
    }
    EXPECT_FALSE(RegReadInt("never_written").has_value());
}

TEST_F(SettingsStore, TextsRoundTripExactly) {
    const QString texts[] = {
        QString(),
        QStringLiteral("sit/cmn"),
        QStringLiteral("http://example.com/a?b=1,2&c=\"3\";d"),
        QStringLiteral("  spaces kept  "),
        QStringLiteral("@ByteArray(not bytes)"),
        QStringLiteral("back\\slash and\nnew line"),
        QStringLiteral("中文 网页"),
        QStringLiteral("150"),
    };
    for (const QString& text : texts) {
        ASSERT_TRUE(RegWriteText("browser_home", text));
        EXPECT_EQ(RegReadText("browser_home"), text) << text.toStdString();
    }
}

TEST_F(SettingsStore, TextStoredAsIntegerReadsAsMissing) {
    ASSERT_TRUE(RegWriteInt("voice", 7));
    EXPECT_FALSE(RegReadText("voice").has_value());
    EXPECT_FALSE(RegReadText("never_written").has_value());
}

TEST_F(SettingsStore, FontPercentUsesTheStoredNumber) {
    EXPECT_EQ(FontPercent("font_beg_cn"), "100%");
    ASSERT_TRUE(RegWriteInt("font_beg_cn", 150));
    EXPECT_EQ(FontPercent("font_beg_cn"), "150%");
    ASSERT_TRUE(RegWriteInt("font_beg_cn", 75));
    EXPECT_EQ(FontPercent("font_beg_cn"), "75%");
}

TEST_F(SettingsStore, ClearingTheStoreRemovesEveryValue) {
    ASSERT_TRUE(RegWriteInt("WinMax", 0));
    ASSERT_TRUE(RegWriteText("voice", "sit/cmn"));
    rawStore().clear();
    EXPECT_FALSE(RegReadInt("WinMax").has_value());
    EXPECT_FALSE(RegReadText("voice").has_value());
}

TEST_F(SettingsStore, WritesReachTheFileAtOnce) {
    ASSERT_TRUE(RegWriteInt("cx", 1200));
    QFile file(rawStore().fileName());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.readAll().contains("cx=@ByteArray("));
}

// Root may write anywhere, so the store is put where no folder can be made:
// below a plain file.
TEST_F(SettingsStore, WritesThatCannotReachTheFileFail) {
    QTemporaryDir scratch;
    QFile blocker(scratch.filePath("blocker"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, blocker.fileName());
    EXPECT_FALSE(RegWriteInt("cx", 1200));
    EXPECT_FALSE(RegWriteText("voice", "sit/cmn"));
    EXPECT_FALSE(RegReadInt("cx").has_value());
}
