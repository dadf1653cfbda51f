// Each player's bankroll history at a table, as the game server serves it to the CHART dialog:
//
//   GET /tables/<id>/user-bankroll-history/<name>   {data: ["shooter,roll,result", ...]}
//
// scripted per table and player with POST /control/bankroll-history {table, name, rows, status, raw}.
// Both path segments are decoded strictly: a malformed escape answers 400. A player without a script
// has no rows; `status` answers with that status, `raw` (any JSON or text) in place of the record.
"use strict";

function key(table, name) {
  return JSON.stringify([String(table), String(name)]);
}

function bankrollHistoryAnswer(state, req) {
  const match = /^\/tables\/([^/]+)\/user-bankroll-history\/([^/]+)$/.exec(req.path);
  if (req.method !== "GET" || !match) return null;
  let table, name;
  try {
    table = decodeURIComponent(match[1]);
    name = decodeURIComponent(match[2]);
  } catch (e) {
    return { status: 400, body: { success: false, message: "bad escape" } };
  }
  const script = state.bankrollHistory.get(key(table, name)) || { rows: [] };
  if (script.status) return { status: script.status, body: { success: false } };
  if (script.raw !== undefined) return { status: 200, body: script.raw };
  return { status: 200, body: { data: script.rows } };
}

function bankrollHistoryControlRoutes(r, state) {
  r.post("/bankroll-history", (req, res) => {
    const { table, name, rows = [], status, raw } = req.body;
    state.bankrollHistory.set(key(table, name), { rows, status, raw });
    res.json({ ok: true });
  });
}

module.exports = { bankrollHistoryAnswer, bankrollHistoryControlRoutes };
