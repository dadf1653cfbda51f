/*
 * Maps the session record and its publisher details to and from JSON. Writing follows the field
 * list directly, while reading first passes through from_json, which evens out the two forms of
 * the success flag.
 */
#include "session/Root.h"

#define FIELDS(F)                                                                                            \
  F(description)                                                                                             \
  F(website_url)                                                                                             \
  F(youtube_url) F(twitch_url) F(facebook_url) F(instagram_url) F(twitter_url) F(discord_channel)
VELMORA_WIRE_RECORD(UserPublisherDetails, FIELDS)
#undef FIELDS

#define FIELDS(F)                                                                                            \
  F(token)                                                                                                   \
  F(success)                                                                                                 \
  F(first_name)                                                                                              \
  F(last_name) F(screen_name) F(email) F(chip_color) F(phone) F(address_1) F(address_2) F(city) F(state)     \
      F(country) F(zip_code) F(friend_secret) F(id) F(is_publisher) F(publisher) F(bot_settings)
VELMORA_WIRE_WRITER(Root, FIELDS)

namespace {
// Expands the same list that the writer above uses, so a field added there is both written and
// read. FIELDS must therefore stay defined until after this function.
void ReadFields(const velmora::wire::Json &j, Root &r) { FIELDS(VELMORA_WIRE_READ_FIELD) }
} // namespace
#undef FIELDS

// The sign-in reply sends its success flag as a JSON boolean, which the record keeps as text.
void from_json(const velmora::wire::Json &j, Root &r) {
  velmora::wire::RequireObject(j);
  const auto success = j.find("success");
  // A missing flag or one that is already text needs no change, so the reply is read without being
  // copied.
  if (success == j.end() || !success->is_boolean()) {
    ReadFields(j, r);
    return;
  }
  // The input is const, so the flag is replaced in a copy: a JSON true becomes the text "true",
  // which fits the string member.
  velmora::wire::Json copy = j;
  copy["success"] = success->get<bool>() ? "true" : "false";
  ReadFields(copy, r);
}
