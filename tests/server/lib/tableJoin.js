// "join-table" by id and "add-table" by join code answered from the table store (lib/tables.js) with
// a whole table-join acknowledgement for the player of the socket's token: the table's record, his
// bankroll there, the players connected now (the owner of a group or live table as "admin#" + name).
// The joining player counts as connected from then on, until his "leave-table". "add-table" puts the
// table in his list. A table the store does not hold answers success with an empty table_id.
// While the store is empty these commands answer as lib/commands.js does without it.
"use strict";

const { joinAnswer } = require("./join");
const { findTable, findTableByCode, addMember, tableRecord, playerOfToken } = require("./tables");

function connectedAsListed(table) {
  const adminTable = table.type === "group" || table.type === "published";
  return table.connected.map((name) => (adminTable && name === table.owner ? `admin#${name}` : name));
}

function answerFor(table, player) {
  const mine = table.players[player] || {};
  const rules = table.rules || {};
  const bankroll = mine.bankroll !== undefined ? Number(mine.bankroll) : Number(rules.starting_bankroll || 0);
  if (player !== "" && !table.connected.includes(player)) table.connected.push(player);
  return joinAnswer(table.id, {
    table: tableRecord(table),
    bankroll,
    screen_name: player,
    connected_players: connectedAsListed(table),
    rebuys: mine.rebuys !== undefined ? Number(mine.rebuys) : 0,
  });
}

// The acknowledgement arguments of a table command from the store, or null when the store leaves it
// to the defaults.
function storeTableAck(event, args, state, token) {
  if (!state || !state.tables || state.tables.length === 0) return null;
  if (event !== "join-table" && event !== "add-table" && event !== "leave-table") return null;
  const key = typeof args[0] === "string" ? args[0] : "";
  const player = playerOfToken(state, token);
  if (event === "leave-table") {
    const table = findTable(state, key);
    if (table) table.connected = table.connected.filter((name) => name !== player);
    return [{ success: true, message: "", table_id: key, table: table ? tableRecord(table) : { id: key }, connected_players: [] }];
  }
  const table = event === "join-table" ? findTable(state, key) : findTableByCode(state, key);
  if (!table) return [{ success: true, message: "", table_id: "", connected_players: [] }];
  if (event === "add-table") addMember(table, player);
  return [answerFor(table, player)];
}

module.exports = { storeTableAck };
