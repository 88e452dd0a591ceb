/*
 * These tests run the real speech engine: they look up voices, render text to samples and measure
 * length and loudness instead of playing it. Others check how InitSpeech turns the stored voice
 * and rate into a ready Speech, using a fresh settings store for each test. The rest cover
 * speaking without an audio device and the notice that tells a user about a speech problem once.
 * The engine needs its Mandarin and Afrikaans voices installed for the tests to pass.
 */
#include <QString>
#include <QStringList>
#include <algorithm>
#include <cmath>

#include "platform/audio_output.h"
#include "platform/settings_store.h"
#include "platform/speech.h"
#include "platform/speech_engine.h"
#include "platform/speech_problem.h"
#include "platform/speech_voice.h"
#include "platform/voice_token.h"
#include "settings_fixture.h"

using namespace platform;

namespace {

const QString kChinese = QStringLiteral("今天天气很好，我们一起去公园散步吧。");

// Loudness of the rendered speech: samples of 300 and -300 give 300, and silence gives 0. The sum
// is a double because one square can reach about 1.07e9, so a few of them would overflow an int.
// Without samples the result is 0 instead of a division by zero.
double rootMeanSquare(const Utterance& u) {
    double sum = 0;
    for (std::int16_t s : u.samples) sum += double(s) * s;
    return u.samples.empty() ? 0 : std::sqrt(sum / u.samples.size());
}

}  // namespace

TEST(SpeechEngine, HasAMandarinDefaultVoice) {
    // The lookups below need a running engine, so the test stops here when it could not start.
    ASSERT_TRUE(EngineStarted());
    const std::optional<VoiceToken> token = DefaultVoiceToken();
    ASSERT_TRUE(token.has_value());
    EXPECT_EQ(token->language, "cmn");
    EXPECT_EQ(TokenFromId(token->id)->id, token->id);
    EXPECT_TRUE(VoiceDescription(*token).startsWith(token->name));
    EXPECT_TRUE(VoiceDescription(*token).contains("[cmn]"));
}

TEST(SpeechEngine, UnknownVoiceIdGivesNoToken) {
    EXPECT_FALSE(TokenFromId("sit/removed-voice").has_value());
    EXPECT_FALSE(TokenFromId("").has_value());
}

TEST(SpeechEngine, ChineseIsAudibleAndShorterAtHigherRates) {
    SpeechVoice voice;
    voice.SetVoice(DefaultVoiceToken());
    voice.SetVolume(100);
    // Larger than any real length, so the first rate passes the comparison with its predecessor.
    double previousSeconds = 1e9;
    for (int rate : {-5, 0, 5}) {
        voice.SetRate(rate);
        const Utterance u = voice.Render(kChinese);
        EXPECT_GT(u.sampleRate, 8000);
        EXPECT_GT(rootMeanSquare(u), 300.0) << "rate " << rate;
        EXPECT_GT(u.seconds(), 1.0) << "rate " << rate;
        // Each step of five must shorten the speech by more than 15 percent: if rate -5 takes 6
        // seconds, rate 0 has to stay below 5.1.
        EXPECT_LT(u.seconds(), previousSeconds * 0.85) << "rate " << rate;
        previousSeconds = u.seconds();
    }
}

TEST(SpeechEngine, MarkupIsSpokenAsText) {
    SpeechVoice voice;
    const Utterance plain = voice.Render(QStringLiteral("你好"));
    const Utterance tagged = voice.Render(QStringLiteral("你好<break time=\"3s\"/>"));
    // Read as SSML the break would add three seconds of silence; read as text it adds words.
    EXPECT_GT(tagged.seconds(), plain.seconds());
    // The margin lies below the three seconds of the break: with 1 second of plain text the tagged
    // one must end before 3.5, while an obeyed break would bring it to about 4.
    EXPECT_LT(tagged.seconds(), plain.seconds() + 2.5);
}

TEST(SpeechRate, MapsOntoTheEnginesWordsPerMinute) {
    // The three fixed points are the middle and both ends of the scale; rates beyond -10 and 10
    // are held at the ends.
    EXPECT_EQ(WordsPerMinute(0), 175);
    EXPECT_EQ(WordsPerMinute(-10), 80);
    EXPECT_EQ(WordsPerMinute(10), 450);
    EXPECT_EQ(WordsPerMinute(-99), 80);
    EXPECT_EQ(WordsPerMinute(99), 450);
    // Every step must be faster than the one before, so no two rates may round to the same speed.
    for (int rate = -10; rate < 10; ++rate) EXPECT_LT(WordsPerMinute(rate), WordsPerMinute(rate + 1)) << rate;
}

TEST(SpeechRate, OnlyTheLowSixteenBitsOfTheSettingCount) {
    // 65541 is 0x10005, whose low half is 5. The low half of 0x0001FFFD is FFFD, which is -3 as a
    // signed 16-bit number, and that of -65536 is 0.
    const std::pair<std::int32_t, std::int16_t> cases[] = {
        {0, 0}, {-3, -3}, {5, 5}, {65541, 5}, {0x0001FFFD, -3}, {-65536, 0}};
    for (auto [stored, rate] : cases) EXPECT_EQ(rateFromSetting(stored), rate) << stored;
}

using SpeechStart = SettingsFixture;

TEST_F(SpeechStart, FirstStartUsesTheMandarinVoiceAtNormalRate) {
    Speech speech;
    InitSpeech(speech);
    ASSERT_TRUE(speech.voice);
    ASSERT_TRUE(speech.voiceToken.has_value());
    EXPECT_EQ(speech.voiceToken->id, DefaultVoiceToken()->id);
    // The token and the voice object each hold the id, and likewise the rate, so both are checked:
    // they could differ if InitSpeech set only one of them.
    EXPECT_EQ(speech.voice->voiceId(), DefaultVoiceToken()->id);
    EXPECT_EQ(speech.speechRate, 0);
    EXPECT_EQ(speech.voice->rate(), 0);
    EXPECT_EQ(speech.voice->volume(), 100);
}

TEST_F(SpeechStart, StoredVoiceAndRateAreUsed) {
    const std::optional<VoiceToken> afrikaans = TokenFromId("gmw/af");
    ASSERT_TRUE(afrikaans.has_value());
    // The cut to 16 bits comes before the limit: 65541 becomes 5, where limiting first would give
    // 10. 1000 fits into 16 bits and is then limited to 10.
    const std::pair<std::int32_t, std::int16_t> rates[] = {{-3, -3}, {65541, 5}, {1000, 10}};
    for (auto [stored, expected] : rates) {
        ASSERT_TRUE(RegWriteText("voice", "gmw/af"));
        ASSERT_TRUE(RegWriteInt("speech_rate", stored));
        // Each round needs a new Speech, since the settings written just before take effect
        // through InitSpeech.
        Speech speech;
        InitSpeech(speech);
        EXPECT_EQ(speech.voiceToken->id, "gmw/af");
        EXPECT_EQ(speech.voice->voiceId(), "gmw/af");
        EXPECT_EQ(speech.speechRate, expected) << stored;
        EXPECT_EQ(speech.voice->rate(), expected) << stored;
    }
}

TEST_F(SpeechStart, RemovedVoiceFallsBackWithoutRewritingTheSetting) {
    ASSERT_TRUE(RegWriteText("voice", "sit/removed-voice"));
    rawStore().setValue("speech_rate", QStringLiteral("fast"));  // not a number: rate 0
    Speech speech;
    InitSpeech(speech);
    EXPECT_EQ(speech.voiceToken->id, DefaultVoiceToken()->id);
    EXPECT_EQ(speech.speechRate, 0);
    // The stored id stays, so a later start can use that voice again once it is installed.
    EXPECT_EQ(RegReadText("voice"), "sit/removed-voice");
}

TEST(SpeechOutput, WithoutAudioDeviceSpeakingReturnsAtOnceAndSaysSoOnce) {
    // With a device the calls below would really speak and report no problem.
    if (AudioDeviceAvailable()) GTEST_SKIP() << "this machine can play sound";
    SpeechVoice voice;
    EXPECT_EQ(voice.Speak(kChinese), SpeechProblem::NoAudioDevice);
    EXPECT_EQ(DiagnoseSpeech(&voice), SpeechProblem::NoAudioDevice);
    // A null voice stands for an engine that did not start, and that is reported ahead of the
    // missing device.
    EXPECT_EQ(DiagnoseSpeech(nullptr), SpeechProblem::NoEngine);
    ::testing::internal::CaptureStderr();
    // Five failing calls, through two functions and with two different problems, may print one
    // line in all. The notice is given once per process, so a test that triggered it earlier would
    // leave nothing to capture here; for the same reason the Speak call above must only return its
    // problem.
    SpeakText(&voice, kChinese);
    voice.SpeakAsync(kChinese);
    voice.SpeakAsync(kChinese);
    SpeakText(nullptr, kChinese);
    SpeakText(&voice, kChinese);
    // Without a window system the notice goes to standard error, once in a run.
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), SpeechProblemText(SpeechProblem::NoAudioDevice).toStdString() + "\n");
}

TEST(SpeechNotice, TellsTheFirstProblemOnly) {
    QStringList told;
    // The callback holds a reference to the list, so the list is declared first and outlives the
    // notice.
    SpeechNotice notice([&told](const QString& text) { told.append(text); });
    // Reporting None must not use up the single notice, or the real problem after it would go
    // untold.
    notice.report(SpeechProblem::None);
    EXPECT_TRUE(told.isEmpty());
    for (SpeechProblem problem : {SpeechProblem::NoVoice, SpeechProblem::NoAudioDevice, SpeechProblem::NoVoice})
        notice.report(problem);
    EXPECT_EQ(told, QStringList{SpeechProblemText(SpeechProblem::NoVoice)});
    // Every problem has its own text, and the one about voices names the Mandarin voice.
    QStringList texts;
    for (SpeechProblem problem : {SpeechProblem::NoEngine, SpeechProblem::NoVoice, SpeechProblem::NoAudioDevice})
        texts.append(SpeechProblemText(problem));
    // Three texts remain only if no two problems share one.
    texts.removeDuplicates();
    EXPECT_EQ(texts.size(), 3);
    EXPECT_TRUE(SpeechProblemText(SpeechProblem::NoVoice).contains("(cmn)"));
    EXPECT_TRUE(SpeechProblemText(SpeechProblem::None).isEmpty());
}

TEST(SpeechEngine, VoiceListPutsMandarinFirstThenTheOtherChineseVoices) {
    const std::vector<VoiceToken> listed = VoicesChineseFirst();
    const std::vector<VoiceToken> installed = EngineVoices();
    // Equal sizes, together with the check at the end that each installed id is listed exactly
    // once, show that sorting neither lost nor doubled a voice.
    ASSERT_EQ(listed.size(), installed.size());
    ASSERT_FALSE(listed.empty());
    EXPECT_EQ(listed.front().id, DefaultVoiceToken()->id);
    const auto IsChineseVoice = [](const VoiceToken& voice) {
        return voice.language.startsWith("cmn") || voice.language.startsWith("yue") || voice.language.startsWith("hak");
    };
    // The first voice that is not Chinese ends the leading block. No Chinese voice may follow it,
    // so the block has no gaps.
    const auto firstOther = std::find_if_not(listed.begin(), listed.end(), IsChineseVoice);
    EXPECT_GE(firstOther - listed.begin(), 3);  // Mandarin, Cantonese and Hakka at least
    EXPECT_TRUE(std::none_of(firstOther, listed.end(), IsChineseVoice));
    for (const VoiceToken& voice : installed)
        EXPECT_EQ(std::count_if(listed.begin(), listed.end(), [&](const VoiceToken& v) { return v.id == voice.id; }), 1)
            << voice.id.toStdString();
}
