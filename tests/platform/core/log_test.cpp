/*
 * Covers the debug log: the bounded list of recent lines, the replaceable sink that receives each
 * message, and the stripping of markup for stderr. Lines are kept with their markup whatever the
 * sink does, so a sink that throws, logs again or is empty loses nothing from the list. The log is
 * shared by the whole process, so the fixture clears it and installs a recording sink before a
 * test, then undoes both.
 */
#include "platform/core/Log.h"

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

namespace platform {
namespace {

// Records what the sink is given, and leaves the console as it found it for the next test.
class DebugLogTest : public ::testing::Test {
protected:
  void SetUp() override {
    Debug::ClearLines();
    Debug::SetSink([this](LogLevel level, const std::string &text) { received.emplace_back(level, text); });
  }
  // The recording sink captures this fixture, so it has to be gone before the fixture is
  // destroyed.
  void TearDown() override {
    Debug::ResetSink();
    Debug::ClearLines();
  }

  std::vector<std::pair<LogLevel, std::string>> received;
};

TEST_F(DebugLogTest, KeepsLinesWithLevelAndMarkupAndForwardsThemToTheSink) {
  Debug::Log("<color=red>x</color>");
  Debug::LogWarning("careful");
  Debug::LogError("<b>broken</b>");

  const std::vector<LogLine> expected = {{LogLevel::Info, "<color=red>x</color>"},
                                         {LogLevel::Warning, "careful"},
                                         {LogLevel::Error, "<b>broken</b>"}};
  EXPECT_EQ(Debug::Lines(), expected);
  ASSERT_EQ(received.size(), 3u);
  EXPECT_EQ(received[0], std::make_pair(LogLevel::Info, std::string("<color=red>x</color>")));
  EXPECT_EQ(received[2], std::make_pair(LogLevel::Error, std::string("<b>broken</b>")));
}

TEST_F(DebugLogTest, KeepsOnlyTheMostRecentLines) {
  const std::size_t total = Debug::kMaxLines + 5;
  for (std::size_t i = 0; i < total; ++i)
    Debug::Log("line " + std::to_string(i));

  const std::vector<LogLine> lines = Debug::Lines();
  ASSERT_EQ(lines.size(), Debug::kMaxLines);
  EXPECT_EQ(lines.front().text, "line 5");
  EXPECT_EQ(lines.back().text, "line " + std::to_string(total - 1));
  // The limit applies to the stored lines only; the sink saw every one.
  EXPECT_EQ(received.size(), total);

  Debug::ClearLines();
  EXPECT_TRUE(Debug::Lines().empty());
}

TEST_F(DebugLogTest, ThrowingSinkDoesNotBreakLoggingOrLoseTheLine) {
  int calls = 0;
  Debug::SetSink([&calls](LogLevel, const std::string &) {
    ++calls;
    throw std::runtime_error("sink failed");
  });

  ::testing::internal::CaptureStderr();
  Debug::LogError("<i>first</i>");
  Debug::Log("second");
  const std::string err = ::testing::internal::GetCapturedStderr();

  // A sink that throws stays installed and is tried again for the next line.
  EXPECT_EQ(calls, 2);
  // After the failure the text goes to stderr instead, stripped of markup. Errors get a prefix and
  // plain messages do not.
  EXPECT_EQ(err, "Error: first\nsecond\n");
  ASSERT_EQ(Debug::Lines().size(), 2u);
  EXPECT_EQ(Debug::Lines()[1].text, "second");
}

TEST_F(DebugLogTest, SinkThatLogsOrReplacesItselfDoesNotRecurse) {
  int calls = 0;
  Debug::SetSink([&calls](LogLevel, const std::string &text) {
    ++calls;
    // The sink is replaced while it is still running, so the log must keep the running one alive
    // until it returns.
    Debug::SetSink([&calls](LogLevel, const std::string &) { ++calls; });
    Debug::Log("echo " + text);
  });

  ::testing::internal::CaptureStderr();
  Debug::Log("hello");
  const std::string err = ::testing::internal::GetCapturedStderr();
  Debug::Log("after");

  // The first call is for "hello" and the second is the replacement's, for "after". The nested
  // "echo hello" reaches neither sink and goes to stderr.
  EXPECT_EQ(calls, 2);
  EXPECT_EQ(err, "echo hello\n");
  ASSERT_EQ(Debug::Lines().size(), 3u);
  EXPECT_EQ(Debug::Lines()[1].text, "echo hello");
}

TEST_F(DebugLogTest, DefaultSinkWritesStrippedTextToStderrAndEmptySinkIsSilent) {
  Debug::ResetSink();
  ::testing::internal::CaptureStderr();
  Debug::LogWarning("<color=#ff0>low</color> chips<br>bet <b>5</b>");
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "Warning: low chips\nbet 5\n");

  // An empty sink silences the output, unlike ResetSink, which brings back the default writer.
  Debug::SetSink({});
  ::testing::internal::CaptureStderr();
  Debug::Log("quiet");
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
  EXPECT_EQ(Debug::Lines().back().text, "quiet");
  // ResetSink had already removed the fixture's recording sink, so none of these lines came here.
  EXPECT_TRUE(received.empty());
}

TEST(StripRichTextTest, RemovesKnownTagsAndLeavesOtherText) {
  // A tag is removed only if it is known, lower case and complete; an empty value or a missing
  // bracket leaves it as text. In "<size=<b>5" the outer tag fails, but scanning goes on behind
  // it, so the inner <b> is still taken out.
  const std::pair<const char *, const char *> cases[] = {
      {"<b>bold</b> <i>it</i>", "bold it"},
      {"<color=red>x</color>", "x"},
      {"<color=\"#FF00FFAA\">x</color>", "x"},
      {"<size=24><link=bet:pass>Pass</link></size>", "Pass"},
      {"one<br>two", "one\ntwo"},
      {"a < b and b > a", "a < b and b > a"},
      {"I <3 dice", "I <3 dice"},
      {"<u>under</u> <B>", "<u>under</u> <B>"},
      {"<color=>x", "<color=>x"},
      {"<color=red", "<color=red"},
      {"<size=<b>5", "<size=5"},
      {"<", "<"},
      {"", ""},
  };
  for (const auto &[input, expected] : cases) {
    EXPECT_EQ(StripRichText(input), expected) << input;
  }
}

} // namespace
} // namespace platform
