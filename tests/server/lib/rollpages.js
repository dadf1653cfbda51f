// A table's roll history in pages, as the game server serves it to the rolls tab:
//
//   GET /tables/table/<id>/roll_history/<page>?compress=1&header=true
//       {roll_history: compact payload, page_size: 50, page_number}; page 0 holds the newest 50
//
// from a list the test scripts, newest first, with POST /control/roll-pages {table, rolls}. A table
// without a list answers empty pages; `raw` (any JSON or text) is sent instead of a page's payload.
"use strict";

const { columnar } = require("./join");

const ROLL_COLUMNS = ["dice_one", "dice_two", "puck_number", "shooter_number", "roll_number", "bankroll_change", "color"];
const PAGE_SIZE = 50;

function rollPageAnswer(state, req) {
  const match = /^\/tables\/table\/([^/]+)\/roll_history\/([^/]+)$/.exec(req.path);
  if (req.method !== "GET" || !match) return null;
  const script = state.rollPages.get(decodeURIComponent(match[1])) || { rolls: [] };
  const page = Number(match[2]);
  if (!Number.isInteger(page) || page < 0) return { status: 400, body: { success: false, message: "bad page" } };
  if (script.raw !== undefined) return { status: 200, body: script.raw };
  const rolls = script.rolls.slice(page * PAGE_SIZE, (page + 1) * PAGE_SIZE);
  return {
    status: 200,
    body: { roll_history: columnar(ROLL_COLUMNS, rolls), page_size: PAGE_SIZE, page_number: page },
  };
}

function rollPageControlRoutes(r, state) {
  r.post("/roll-pages", (req, res) => {
    const { table, rolls = [], raw } = req.body;
    state.rollPages.set(String(table), { rolls, raw });
    res.json({ ok: true });
  });
}

module.exports = { rollPageAnswer, rollPageControlRoutes };
