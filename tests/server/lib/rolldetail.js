// One player's bets and result at one roll, as the game server serves the roll-detail history:
//
//   GET /users/user-table-history/roll/<table>/<shooter>/<roll>/<name>
//       {roll_id, screen_name, bankroll_changes, bankroll, bet_result: [...]}
//
// scripted per table, shooter, roll and player with POST /control/roll-detail {table, shooter, roll,
// name, record, status, raw}. Every path segment is decoded strictly: a malformed escape answers 400.
// A player without a script answers 404; `status` answers with that status, `raw` (any JSON or text)
// in place of the record. Scripting the same key again replaces its script.
"use strict";

function key(table, shooter, roll, name) {
  return JSON.stringify([String(table), String(shooter), String(roll), String(name)]);
}

function rollDetailAnswer(state, req) {
  const match = /^\/users\/user-table-history\/roll\/([^/]+)\/([^/]+)\/([^/]+)\/([^/]+)$/.exec(req.path);
  if (req.method !== "GET" || !match) return null;
  let parts;
  try {
    parts = match.slice(1).map(decodeURIComponent);
  } catch (e) {
    return { status: 400, body: { success: false, message: "bad escape" } };
  }
  const script = state.rollDetails.get(key(...parts));
  if (!script) return { status: 404, body: { success: false, message: "no record" } };
  if (script.status) return { status: script.status, body: { success: false } };
  if (script.raw !== undefined) return { status: 200, body: script.raw };
  return { status: 200, body: script.record };
}

function rollDetailControlRoutes(r, state) {
  r.post("/roll-detail", (req, res) => {
    const { table, shooter, roll, name, record = {}, status, raw } = req.body;
    state.rollDetails.set(key(table, shooter, roll, name), { record, status, raw });
    res.json({ ok: true });
  });
}

module.exports = { rollDetailAnswer, rollDetailControlRoutes };
