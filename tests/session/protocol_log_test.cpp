/*
 * Tests the protocol log: its on/off switch, the markup of each kind of line, where lines go, and
 * the masking of secrets. Lines pass to a sink that the fixture points at a vector; without one
 * they reach the platform console. The switch and both sinks are static, so each test turns
 * logging on itself and the fixture undoes it afterwards.
 */
#include "session/ProtocolLog.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "session/Acks.h"
#include "session/Root.h"
#include "session/WireJson.h"

namespace {

using Velmora::Debug;

class ProtocolLogTest : public ::testing::Test {
protected:
  void SetUp() override {
    Debug::SetSink([this](const std::string &line) { lines.push_back(line); });
  }
  // The sink captures this fixture, so it must be removed before the fixture is destroyed.
  // Clearing the platform lines keeps text written by one test out of the next.
  void TearDown() override {
    Debug::IsOn = false;
    Debug::ResetSink();
    platform::Debug::ClearLines();
  }

  // One call for each way of writing a line, in the order of the expected list in FormatsEachLine.
  // A call added here needs an entry there.
  void WriteEveryLine() {
    Debug::IncomingMessage("private", "round.results", R"("hi")");
    Debug::EventMessage("table", "SyncIdChanged", "s2");
    Debug::AckMessage("OnJoinTable Ack", "{}");
    Debug::Error("OnJoinTable Failed", "{}");
    Debug::Print("Round Bankroll", "100 Change: 5");
    Debug::LogError("!! Field   L");
    Debug::Error("DC won");
  }

  std::vector<std::string> lines;
};

TEST_F(ProtocolLogTest, OffByDefaultAndWritesNothingWhileOff) {
  EXPECT_FALSE(Debug::IsOn);
  WriteEveryLine();
  EXPECT_TRUE(lines.empty());
}

TEST_F(ProtocolLogTest, FormatsEachLine) {
  Debug::IsOn = true;
  WriteEveryLine();
  // Print writes only its first argument, so "100 Change: 5" does not appear. Error has two forms:
  // with a title and a body it adds markup, with a single text it writes that text unchanged.
  const std::vector<std::string> expected = {
      "<b><size=15><color=aqua><<<<< [round.results]private</color></size></b> : "
      "<color=lightblue>\"hi\"</color>",
      "<b><size=15>EVENT[<size=14><color=#ccccccff>table</color></size>] <color=lime>SyncIdChanged</color>"
      "</size></b> : <color=lightblue>s2</color>",
      "<b><size=15>ACK : <color=orange>OnJoinTable Ack</color></size></b> : <color=lightblue>{}</color>",
      "<b><size=15>ERROR : <color=red>OnJoinTable Failed</color></size></b> : <color=yellow>{}</color>",
      "Round Bankroll",
      "!! Field   L",
      "DC won",
  };
  EXPECT_EQ(lines, expected);
}

TEST_F(ProtocolLogTest, WithoutSinkLinesGoToTheEngineConsoleAsOrdinaryLines) {
  Debug::ResetSink();
  // Replaced by a sink that does nothing, to keep the test output quiet; the console still records
  // the line, which is what gets compared.
  platform::Debug::SetSink([](platform::LogLevel, const std::string &) {});
  platform::Debug::ClearLines();
  Debug::IsOn = true;
  Debug::LogError("note");
  platform::Debug::ResetSink();
  // LogError arrives at level Info despite its name. The whole list is compared, so the console
  // has to be cleared beforehand.
  const std::vector<platform::LogLine> expected = {{platform::LogLevel::Info, "note"}};
  EXPECT_EQ(platform::Debug::Lines(), expected);
}

// An exception from the sink is caught inside the log, and the line is not lost: it ends up in the
// platform console.
TEST_F(ProtocolLogTest, AFailingSinkDoesNotThrowIntoTheGame) {
  Debug::SetSink([](const std::string &) { throw std::runtime_error("full"); });
  platform::Debug::SetSink([](platform::LogLevel, const std::string &) {});
  Debug::IsOn = true;
  EXPECT_NO_THROW(Debug::Print("still here", ""));
  platform::Debug::ResetSink();
  ASSERT_FALSE(platform::Debug::Lines().empty());
  EXPECT_EQ(platform::Debug::Lines().back().text, "still here");
}

TEST_F(ProtocolLogTest, NeverWritesASessionTokenOrAJoinCode) {
  Debug::IsOn = true;
  Velmora::Type::TableJoinAck ack;
  ack.success = true;
  ack.table.emplace();
  ack.table->id = "t1";
  ack.table->join_code = "JC-7781";
  Root session;
  session.token = "tok_secret_123";
  session.screen_name = "ann";

  Debug::AckMessage("OnJoinTable Ack", velmora::wire::ToJsonText(ack));
  Debug::Print("OnAddTable Ack ", velmora::wire::ToJsonText(ack)); // only the title is written
  Debug::EventMessage("private", "SignOut", velmora::wire::ToJsonText(session));
  // JSON quoted inside JSON, and hand-written spacing.
  Debug::EventMessage("table", "Table Joined", R"({"jsonData":"{\"join_code\":\"JC-7781\",\"n\":1}"})");
  Debug::Error(R"({ "token" : "tok_secret_123" , "join_code": 7781 })");

  // Fatal, since the checks below index the lines; each of the five calls must have written
  // exactly one.
  ASSERT_EQ(lines.size(), 5u);
  for (const std::string &line : lines) {
    EXPECT_EQ(line.find("tok_secret_123"), std::string::npos) << line;
    // Searching for the digits alone covers both the text "JC-7781" and the bare number 7781.
    EXPECT_EQ(line.find("7781"), std::string::npos) << line;
  }
  // Masking must leave neighbouring fields readable: the table id, the screen name and, within the
  // escaped JSON, the value of n all survive.
  EXPECT_NE(lines[0].find(R"("join_code":"***")"), std::string::npos) << lines[0];
  EXPECT_NE(lines[0].find(R"("id":"t1")"), std::string::npos) << lines[0];
  EXPECT_NE(lines[2].find(R"("screen_name":"ann")"), std::string::npos) << lines[2];
  EXPECT_NE(lines[3].find(R"(\"join_code\":\"***\",\"n\":1)"), std::string::npos) << lines[3];
}

TEST(ProtocolLogRedact, MasksOnlyTheSecretKeys) {
  const struct {
    const char *line;
    const char *redacted;
  } cases[] = {
      {R"({"token":"abc","a":"token"})", R"({"token":"***","a":"token"})"},
      {R"({"tokens":"abc","my_token":"x"})", R"({"tokens":"abc","my_token":"x"})"},
      {R"({"token":"a\"b\\","join_code":null})", R"({"token":"***","join_code":"***"})"},
      {R"(token: abc)", R"(token: abc)"},
      {R"({"join_code":)", R"({"join_code":)"},
      {R"({"token":"unterminated)", R"({"token":"***")"},
      {"", ""},
  };
  for (const auto &c : cases)
    EXPECT_EQ(Debug::Redact(c.line), c.redacted) << c.line;
}

} // namespace
