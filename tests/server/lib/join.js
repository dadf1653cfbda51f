// The "join-table" answer of a scripted table: the whole table-join acknowledgement the game server
// gives, with its roll history, shooters and roll distribution in the compact columnar form (a column
// map `m` and one text `v`, records split by "," and columns by "|").
"use strict";

const ROLL_COLUMNS = ["dice_one", "dice_two", "puck_number", "shooter_number", "roll_number", "bankroll_change", "color"];
const SHOOTER_COLUMNS = ["all", "green_11", "green_7", "green_other", "shooter_number", "win_loss", "ActualPasses"];
const CELL_COLUMNS = ["count", "puck_number", "dice_one", "dice_two"];

function columnar(names, rows) {
  const text = (value) => (value === undefined || value === null ? "" : String(value));
  return { m: names, v: rows.map((row) => names.map((name) => text(row[name])).join("|")).join(",") };
}

// script: {table, bankroll, screen_name, connected_players, rolls, shooters, distribution, rebuys,
// unresolved_bets, lbw}; rolls, shooters and distribution are lists of records by field name. A script's
// roll_history, shooters_payload or roll_distribution is sent as it stands (an unreadable payload).
function joinAnswer(id, script) {
  const table = Object.assign({ id, sync_id: "sync-1" }, script.table || {});
  const payload = (raw, names, rows) => (raw !== undefined ? raw : columnar(names, rows || []));
  return {
    success: script.success !== undefined ? script.success : true,
    message: "",
    table_id: id,
    table,
    bankroll: script.bankroll !== undefined ? script.bankroll : 0,
    screen_name: script.screen_name || "",
    connected_players: script.connected_players || [],
    roll_history: payload(script.roll_history, ROLL_COLUMNS, script.rolls),
    shooters: payload(script.shooters_payload, SHOOTER_COLUMNS, script.shooters),
    roll_distribution: payload(script.roll_distribution, CELL_COLUMNS, script.distribution),
    rebuys: script.rebuys !== undefined ? script.rebuys : 0,
    unresolved_bets: script.unresolved_bets || [],
    lbw: script.lbw !== undefined ? script.lbw : true,
  };
}

module.exports = { joinAnswer, columnar };
