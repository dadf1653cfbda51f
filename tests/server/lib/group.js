// A group table of the table store played by several players at once, each on his own token:
//
// - the admin (the owner of a "group" or "published" table) joining and leaving reaches the table's
//   other players as "table.admin.joined" / "table.admin.left" on "table.active" (with the record's
//   `is_liveTable` when it has one), another player's as "table.joined" / "table.left";
// - the admin's answered "place-your-bets" becomes "bets.open", his "no-more-bets" "bets.closed" (with
//   the `full_call` and `full_roll` he sent) for everyone at the table, and his "roll-dice" each
//   player's scripted "round.results" on his own "private" channel;
// - every "my-bets" a player sends is kept for the test, by table and player.
// Nothing of this happens for a refused command, a command of another table or one from a player who
// is not at it.
//
//   POST /control/group-results {table_id, results: {name: d | [d, ...]}}
//        what "round.results" each named player gets after the admin's rolls: one `d` every roll, or a
//        list taken one a roll (the last kept); `d.table_id` defaults to the table
//   GET  /control/group-bets    ?table=      {name: [the bets list of each "my-bets", in order]}
"use strict";

const { findTable, playerOfToken } = require("./tables");
const { socketsOfPlayer } = require("./chat");

function isGroupTable(table) {
  return table.type === "group" || table.type === "published";
}

function bodyOf(args) {
  return args[0] && typeof args[0] === "object" ? args[0] : {};
}

function tell(state, names, channel, a, d) {
  for (const name of names) for (const socket of socketsOfPlayer(state, name)) socket.emit(channel, { a, d });
}

// The scripted result of one player for the next roll, or undefined.
function nextResult(state, table, name) {
  const scripted = (state.groupResults.get(table.id) || {})[name];
  if (!Array.isArray(scripted)) return scripted;
  return scripted.length > 1 ? scripted.shift() : scripted[0];
}

// A command as the server received it: the bets of "my-bets" are kept.
function recordGroupBets(event, args, state, token) {
  if (event !== "my-bets") return;
  const body = bodyOf(args);
  const table = findTable(state, body.table_id);
  const player = playerOfToken(state, token);
  if (!table || player === "") return;
  if (!state.groupBets.has(table.id)) state.groupBets.set(table.id, {});
  const byPlayer = state.groupBets.get(table.id);
  (byPlayer[player] = byPlayer[player] || []).push(Array.isArray(body.bets) ? body.bets : []);
}

// A command the server has answered (lib/tableJoin.js has already seated or unseated the player).
function relayGroup(event, args, state, token) {
  const player = playerOfToken(state, token);
  const key = typeof args[0] === "string" ? args[0] : bodyOf(args).table_id;
  const table = findTable(state, key);
  if (!table || !isGroupTable(table) || player === "") return;
  const admin = player === table.owner;
  const others = table.connected.filter((name) => name !== player);
  if (event === "join-table" || event === "leave-table") {
    const joined = event === "join-table";
    const d = { table_id: table.id, screen_name: player };
    if (admin && table.rules.is_liveTable !== undefined) d.is_liveTable = Boolean(table.rules.is_liveTable);
    const a = `table.${admin ? "admin." : ""}${joined ? "joined" : "left"}`;
    tell(state, others, "table.active", a, d);
    return;
  }
  if (!admin || !table.connected.includes(player)) return;
  const body = bodyOf(args);
  if (event === "place-your-bets") {
    tell(state, table.connected, "table.active", "bets.open", { table_id: table.id });
  } else if (event === "no-more-bets") {
    const d = { table_id: table.id, full_call: Boolean(body.full_call), full_roll: Boolean(body.full_roll) };
    tell(state, table.connected, "table.active", "bets.closed", d);
  } else if (event === "roll-dice") {
    for (const name of table.connected) {
      const d = nextResult(state, table, name);
      if (d) tell(state, [name], "private", "round.results", Object.assign({ table_id: table.id }, d));
    }
  }
}

function groupControlRoutes(router, state) {
  router.post("/group-results", (req, res) => {
    const { table_id, results = {} } = req.body || {};
    state.groupResults.set(String(table_id), JSON.parse(JSON.stringify(results)));
    res.json({ ok: true });
  });
  router.get("/group-bets", (req, res) => res.json(state.groupBets.get(String(req.query.table)) || {}));
}

module.exports = { recordGroupBets, relayGroup, groupControlRoutes };
