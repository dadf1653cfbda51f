#pragma once
// The lobby's sub-tabs and the server's table kinds, whose lower-case names are the list paths.

#include <string>

enum class table_type { Guest = 0, Private = 1, Group = 2, Live = 3, Coins = 4 };

enum class TableType { Private = 0, Public = 1, Guest = 2, Tournament = 3, Group = 4, published = 5, Casino = 6 };

// "private", "public", "guest", "tournament", "group", "published" or "casino".
std::string PathWord(TableType type);
