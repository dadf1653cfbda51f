// How the game's socket commands are answered: as the game server acknowledges them, built from the
// command's own argument, unless a test scripted otherwise.
//
// A scripted answer is "accept" (a positive answer; "my-bets" accepts every bet it was sent),
// "refuse" (success false; "my-bets" lists the sent bets as the refused answer's bets), "silent"
// (never answered), "hold" (answered when the test releases it) or {args: [...]} (exactly these).
"use strict";

const { joinAnswer } = require("./join");
const { storeTableAck } = require("./tableJoin");

function tableAck(id) {
  return { success: true, message: "", table_id: id, table: { id, sync_id: "sync-1" }, connected_players: [] };
}

function argOf(args) {
  const arg = args[0];
  return (key) => (arg && typeof arg === "object" ? arg[key] : undefined);
}

// A scripted join answer (state.joinTable) answers "join-table" with a whole table-join acknowledgement;
// else the table store answers the table commands (lib/tableJoin.js) for the player of `token`.
function defaultAck(event, args, state, token) {
  const arg = args[0];
  const of = argOf(args);
  if (event === "join-table" && state && state.joinTable) return [joinAnswer(typeof arg === "string" ? arg : "", state.joinTable)];
  const fromStore = storeTableAck(event, args, state, token);
  if (fromStore) return fromStore;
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

// The bets of a "my-bets" request as the server lists them in its answer.
function echoedBets(args) {
  const bets = argOf(args)("bets");
  return (Array.isArray(bets) ? bets : []).map((b) => ({
    bet_type: String(b.type || ""),
    bet_amount: Number(b.bet_amount || 0),
    place_number: Number(b.place_number || 0),
    place_number2: Number(b.place_number2 || 0),
    is_contracted: Boolean(b.is_contracted),
  }));
}

// The acknowledgement arguments of a scripted answer ("accept", "refuse" or {args}).
function scriptedAck(event, args, answer, state, token) {
  if (answer && typeof answer === "object") return answer.args || [];
  const base = defaultAck(event, args, state, token) || [{}];
  const ack = Object.assign({}, base[0]);
  if (event === "my-bets") ack.bets_accepted = echoedBets(args);
  if (answer === "refuse") {
    ack.success = false;
    ack.message = "refused";
  }
  return [ack];
}

module.exports = { defaultAck, scriptedAck };
