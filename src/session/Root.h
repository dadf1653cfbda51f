#pragma once
// The signed-in player's session record, the reply of the sign-in call, kept for the whole run.

#include <optional>
#include <string>

#include "session/BotData2.h"
#include "session/WireJson.h"

// The publisher's profile links; carried, never read by the client.
struct UserPublisherDetails {
  std::string description;
  std::string website_url;
  std::string youtube_url;
  std::string twitch_url;
  std::string facebook_url;
  std::string instagram_url;
  std::string twitter_url;
  std::string discord_channel;
};
VELMORA_WIRE_DECLARE(UserPublisherDetails);

struct Root {
  std::string token; // the bearer token; never written to a log
  std::string success;
  std::string first_name;
  std::string last_name;
  std::string screen_name;
  std::string email;
  std::string chip_color;
  std::string phone;
  std::string address_1;
  std::string address_2;
  std::string city;
  std::string state;
  std::string country;
  std::string zip_code;
  std::string friend_secret;
  std::string id;
  std::optional<bool> is_publisher = false; // null from the server means no value, not a publisher
  std::optional<UserPublisherDetails> publisher;
  std::optional<BotData2> bot_settings;
};
VELMORA_WIRE_DECLARE(Root);
