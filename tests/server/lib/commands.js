// How the game's socket commands are answered when a test has not scripted them: as the game server
// acknowledges them, built from the command's own argument.
"use strict";

function tableAck(id) {
  return { success: true, message: "", table_id: id, table: { id, sync_id: "sync-1" }, connected_players: [] };
}

function defaultAck(event, args) {
  const arg = args[0];
  const of = (key) => (arg && typeof arg === "object" ? arg[key] : undefined);
  switch (event) {
    case "add-table":
    case "join-table":
    case "leave-table":
      return [tableAck(typeof arg === "string" ? arg : "")];
    case "my-bets":
      return [{ success: true, table_id: of("table_id"), sync_id: of("sync_id"), bets_accepted: [], bets_rejected: [] }];
    case "place-your-bets":
    case "no-more-bets":
    case "roll-dice":
    case "kick-user":
    case "private-message":
    case "table-message":
      return [{ success: true, message: "", table_id: of("table_id"), sync_id: of("sync_id") || "" }];
    default:
      return null;
  }
}

module.exports = { defaultAck };
