// The game server's table store: the tables it holds, who owns them, who has them in his list, what
// each player's bankroll and rebuys stand at and who sits at them now.
//
// A table (POST /control/table):
//   {id, owner, type: "private" | "group" | "published" | ..., join_code, published_date (Unix s),
//    start_date, last_active_date, rules: {any other Tables fields: name, bet_min, ...},
//    players: {screen name: {bankroll, rebuys}}, connected: [screen names]}
// The owner is always a member; `players` lists the others who have the table in their list (a
// player without a bankroll there is given none in his rows).
//
//   GET    /tables/<kind>   a bare JSON array of rows, one per table of that type in the bearer's list:
//                           {id, table, bankroll, rebuys_complete, connected_players, total_players}
//   DELETE /tables/<id>     the owner deletes the table; a member takes it off his own list; anyone
//                           else is refused (403). An unknown table answers success (nothing to do).
"use strict";

// The screen name of the account a token was given to, or "" for a token of no account.
function playerOfToken(state, token) {
  const account = state.accounts.find((a) => a.tokens.includes(token));
  return account ? String(account.profile.screen_name || account.username) : "";
}

function playerOfRequest(state, headers) {
  const auth = String((headers && headers.authorization) || "");
  return auth.startsWith("Bearer ") ? playerOfToken(state, auth.slice(7)) : "";
}

function normalised(script) {
  return {
    id: String(script.id),
    owner: String(script.owner || ""),
    type: String(script.type || "private"),
    join_code: String(script.join_code || ""),
    published_date: Number(script.published_date || 0),
    start_date: script.start_date || "2026-01-01T10:00:00Z",
    last_active_date: script.last_active_date || "2026-01-01T10:00:00Z",
    rules: Object.assign({}, script.rules || {}),
    players: Object.assign({}, script.players || {}),
    connected: [...(script.connected || [])].map(String),
  };
}

function findTable(state, id) {
  return state.tables.find((t) => t.id === String(id));
}

function findTableByCode(state, code) {
  return state.tables.find((t) => t.join_code !== "" && t.join_code === String(code));
}

function isMember(table, player) {
  return player !== "" && (table.owner === player || Object.prototype.hasOwnProperty.call(table.players, player));
}

// Adds the player to the table's list of members (no bankroll yet) unless he is one.
function addMember(table, player) {
  if (!isMember(table, player)) table.players[player] = {};
}

// The Tables record as the server sends it.
function tableRecord(table) {
  return Object.assign({ name: table.id }, table.rules, {
    id: table.id,
    type: table.type,
    screen_name: table.owner,
    join_code: table.join_code,
    published_date: table.published_date,
    start_date: table.start_date,
    last_active_date: table.last_active_date,
  });
}

function membersOf(table) {
  return [table.owner, ...Object.keys(table.players).filter((p) => p !== table.owner)];
}

// One row of a list for one player.
function tableRow(table, player) {
  const mine = table.players[player] || {};
  const row = {
    id: `${table.id}:${player}`,
    table: tableRecord(table),
    connected_players: [...table.connected],
    total_players: membersOf(table).length,
  };
  if (mine.bankroll !== undefined) row.bankroll = Number(mine.bankroll);
  if (mine.rebuys !== undefined) row.rebuys_complete = Number(mine.rebuys);
  return row;
}

// The default answers of the store's REST routes, or null for a route it does not serve.
function tableAnswer(state, req) {
  const p = req.path;
  const m = /^\/tables\/([^/]+)$/.exec(p);
  if (!m) return null;
  const word = decodeURIComponent(m[1]);
  const player = playerOfRequest(state, req.headers);
  if (req.method === "GET") {
    const rows = state.tables.filter((t) => t.type === word && isMember(t, player)).map((t) => tableRow(t, player));
    return { status: 200, body: rows };
  }
  if (req.method === "DELETE") {
    const table = findTable(state, word);
    if (!table) return { status: 200, body: { success: true } };
    if (player !== "" && table.owner === player) {
      state.tables = state.tables.filter((t) => t !== table);
      return { status: 200, body: { success: true } };
    }
    if (isMember(table, player)) {
      delete table.players[player];
      return { status: 200, body: { success: true } };
    }
    return { status: 403, body: { success: false, message: "Not your table" } };
  }
  return null;
}

//   POST /control/table   {table script}   add or replace a table
//   GET  /control/tables                 the store as it stands
function tableControlRoutes(router, state) {
  router.post("/table", (req, res) => {
    const table = normalised(req.body || {});
    state.tables = state.tables.filter((t) => t.id !== table.id);
    state.tables.push(table);
    res.json({ ok: true });
  });
  router.get("/tables", (req, res) => res.json(state.tables));
}

module.exports = {
  tableAnswer,
  tableControlRoutes,
  tableRecord,
  tableRow,
  findTable,
  findTableByCode,
  isMember,
  addMember,
  playerOfToken,
  playerOfRequest,
  normalised,
};
