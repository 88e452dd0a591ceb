/*
 * The tests write settings through the Reg functions, through a raw QSettings or as plain file
 * text, and read them back by another of these ways, so that the stored form is checked as well as
 * the value. The fixture gives each test a store of its own. Values of the wrong type or form must
 * read as missing, never as a wrong number or text, and four-byte integers of the older form must
 * be turned into decimal text by reading them.
 */
#include "platform/settings_store.h"

#include <QByteArray>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QVariant>

#include "settings_fixture.h"

using namespace platform;

using SettingsStore = SettingsFixture;

TEST_F(SettingsStore, IntegersRoundTripAsDecimalNumbers) {
    // 65541 is 0x10005 and needs more than 16 bits; the last two are the ends of the range.
    const std::int32_t values[] = {0, 150, -3, 65541, INT32_MIN, INT32_MAX};
    for (const std::int32_t value : values) {
        ASSERT_TRUE(RegWriteInt("mx", value));
        // Reading past RegReadInt shows what is stored; a round trip alone would also pass with a
        // binary form.
        EXPECT_EQ(rawStore().value("mx").toString(), QString::number(value));
        EXPECT_EQ(RegReadInt("mx"), value);
    }
}

TEST_F(SettingsStore, IntegerThatIsNotADecimalNumberReadsAsMissing) {
    // 2147483648 is one more than INT32_MAX, and 0x96 is a number only in hexadecimal. The byte
    // arrays have eight, two and no bytes, while the older integer form has exactly four, so none
    // of them may be taken for it.
    const QVariant wrong[] = {
        QVariant(QStringLiteral("fast")),
        QVariant(QStringLiteral("150%")),
        QVariant(QStringLiteral("1.5")),
        QVariant(QStringLiteral("0x96")),
        QVariant(QStringLiteral("2147483648")),
        QVariant(QString()),
        QVariant(QStringList{"1", "2"}),
        QVariant(QByteArray("\x96\x00\x00\x00\x00\x00\x00\x00", 8)),
        QVariant(QByteArray("\x96\x00", 2)),
        QVariant(QByteArray()),
    };
    for (const QVariant& value : wrong) {
        rawStore().setValue("font_beg_cn", value);
        EXPECT_FALSE(RegReadInt("font_beg_cn").has_value()) << value.toString().toStdString();
        // A value that can't be read gives the normal size, just as a missing one does.
        EXPECT_EQ(FontPercent("font_beg_cn"), "100%");
    }
    EXPECT_FALSE(RegReadInt("never_written").has_value());
}

TEST_F(SettingsStore, IntegerEditedByHandIsRead) {
    writeStoreFile("[General]\nfont_beg_cn=150\nmx=-20\n");
    EXPECT_EQ(RegReadInt("font_beg_cn"), 150);
    EXPECT_EQ(RegReadInt("mx"), -20);
}

// The earlier binary form is read once and rewritten as a number; other
// values of the file are left as they were.
TEST_F(SettingsStore, OldBinaryIntegersAreReadAndRewrittenAsNumbers) {
    // The four bytes are little-endian: \x96 followed by zeros is 150, the letter d is byte 100,
    // fd ff ff ff is -3, and 05 00 01 00 is 5 + 65536 = 65541.
    writeStoreFile("[General]\n"
                   "WinMax=@ByteArray(\\0\\0\\0\\0)\n"
                   "font_beg_cn=@ByteArray(\\x96\\0\\0\\0)\n"
                   "font_exa_cn=@ByteArray(d\\0\\0\\0)\n"
                   "mx=@ByteArray(\\xfd\\xff\\xff\\xff)\n"
                   "cx=@ByteArray(\\x5\\0\\x1\\0)\n"
                   "voice=sit/cmn\n");
    const std::pair<const char*, std::int32_t> expected[] = {
        {"WinMax", 0}, {"font_beg_cn", 150}, {"font_exa_cn", 100}, {"mx", -3}, {"cx", 65541}};
    for (auto [name, value] : expected) EXPECT_EQ(RegReadInt(name), value) << name;
    const QByteArray file = storeFileText();
    // Nothing but the reads above has touched the store, so they must have rewritten the file
    // themselves.
    EXPECT_FALSE(file.contains("@ByteArray")) << file.toStdString();
    for (const QByteArray line : {"WinMax=0", "font_beg_cn=150", "font_exa_cn=100", "mx=-3", "cx=65541", "voice=sit/cmn"})
        EXPECT_TRUE(file.contains(line)) << line.toStdString() << " in " << file.toStdString();
    // This second pass reads the decimal form and must give the same numbers as the binary one
    // did.
    for (auto [name, value] : expected) EXPECT_EQ(RegReadInt(name), value) << name;
    EXPECT_EQ(RegReadText("voice"), "sit/cmn");
}

TEST_F(SettingsStore, TextsRoundTripExactly) {
    // Commas, semicolons, quotes, outer spaces, backslashes and a leading @ all have a meaning in
    // the file format and must be escaped on the way. The empty text has to come back as a present
    // value, not as missing, and 150 has to stay readable as text.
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

TEST_F(SettingsStore, TextOfAnotherTypeReadsAsMissing) {
    // Four bytes are what an older integer looks like, but a text read must neither convert nor
    // return them.
    rawStore().setValue("voice", QByteArray("\x07\x00\x00\x00", 4));
    EXPECT_FALSE(RegReadText("voice").has_value());
    rawStore().setValue("voice", QStringList{"sit", "cmn"});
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
    // Zero is stored on purpose: it is a real value, so only its absence after the clearing proves
    // that it was removed.
    ASSERT_TRUE(RegWriteInt("WinMax", 0));
    ASSERT_TRUE(RegWriteText("voice", "sit/cmn"));
    rawStore().clear();
    EXPECT_FALSE(RegReadInt("WinMax").has_value());
    EXPECT_FALSE(RegReadText("voice").has_value());
}

TEST_F(SettingsStore, WritesReachTheFileAtOnceAsReadableText) {
    ASSERT_TRUE(RegWriteInt("cx", 1200));
    ASSERT_TRUE(RegWriteText("voice", "sit/cmn"));
    // The file is read without QSettings, which could answer from memory before anything was
    // written. The line end in the patterns makes sure that the value stops there.
    const QByteArray file = storeFileText();
    EXPECT_TRUE(file.contains("cx=1200\n")) << file.toStdString();
    EXPECT_TRUE(file.contains("voice=sit/cmn\n")) << file.toStdString();
}

// Root may write anywhere, so the store is put where no folder can be made:
// below a plain file.
TEST_F(SettingsStore, WritesThatCannotReachTheFileFail) {
    QTemporaryDir scratch;
    QFile blocker(scratch.filePath("blocker"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    // The path holds for the whole process and replaces the one from SetUp; the next test's SetUp
    // sets it again.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, blocker.fileName());
    EXPECT_FALSE(RegWriteInt("cx", 1200));
    EXPECT_FALSE(RegWriteText("voice", "sit/cmn"));
    // The refused value must not be served from memory either, or a caller would take it for
    // saved.
    EXPECT_FALSE(RegReadInt("cx").has_value());
}
