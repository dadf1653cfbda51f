#pragma once
// The playback volume a player chose for one broadcaster, kept for the life of the table screen so a
// broadcaster's window opened again starts where it was left.

#include <string>
#include <vector>

struct User_Data_Saved {
  std::string Screen_Name;
  float Volume = 50;
};

// The entry of `name`, made with the starting volume when there is none.
inline User_Data_Saved &DataSaved(std::vector<User_Data_Saved> &saved, const std::string &name) {
  for (User_Data_Saved &entry : saved)
    if (entry.Screen_Name == name)
      return entry;
  return saved.emplace_back(User_Data_Saved{name, 50});
}
