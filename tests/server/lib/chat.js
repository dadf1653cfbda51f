// The table chat: "table-message" goes to the table's connected players as "message.table" on
// "table.active" (the sender too, as the game server echoes a line), "private-message" to the one
// player named in `to` as "message.private" on "private".
// The server fills `from` with the sender's screen name and `table_id` with the table, whatever the
// sender wrote, so a client can trust them. Messages for tables the store does not hold, or from a
// player not connected to the table, go nowhere.
"use strict";

const { findTable, playerOfToken } = require("./tables");

function socketsOfPlayer(state, name) {
  const account = state.accounts.find((a) => String(a.profile.screen_name || a.username) === name);
  return account ? account.tokens.flatMap((token) => state.socketsOf(token)) : [];
}

function relayChat(event, args, state, token) {
  if (event !== "table-message" && event !== "private-message") return;
  const body = args[0] && typeof args[0] === "object" ? args[0] : {};
  const table = findTable(state, body.table_id);
  const from = playerOfToken(state, token);
  if (!table || from === "" || !table.connected.includes(from)) return;
  const d = {
    table_id: table.id,
    message: String(body.message || ""),
    from,
    jsonData: String(body.jsonData || ""),
    messageType: Number(body.messageType || 0),
  };
  const to =
    event === "table-message"
      ? table.connected
      : table.connected.filter((name) => name === String(body.to || ""));
  const channel = event === "table-message" ? "table.active" : "private";
  const a = event === "table-message" ? "message.table" : "message.private";
  for (const name of to) for (const socket of socketsOfPlayer(state, name)) socket.emit(channel, { a, d });
}

// POST /control/admin-went-live {table_id, admin}: every open socket hears on "table.general" that
// the admin of that live table joined it, as the game server tells every player of the lobby.
function chatControlRoutes(r, state) {
  r.post("/admin-went-live", (req, res) => {
    const d = {
      table_id: String(req.body.table_id || ""),
      screen_name: String(req.body.admin || ""),
      is_liveTable: true,
    };
    let sent = 0;
    for (const sockets of state.sockets.values())
      for (const socket of sockets) {
        socket.emit("table.general", { a: "table.admin.joined", d });
        ++sent;
      }
    res.json({ ok: true, sent });
  });
}

module.exports = { relayChat, socketsOfPlayer, chatControlRoutes };
