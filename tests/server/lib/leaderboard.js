// A table's leaderboard, as the game server serves it to the rank tab and the leaderboard panel:
//
//   GET /tables/<id>/leaderboard/<size>/<page>/?roll=&shooter=&latestRoll=
//       {leaderboard: [...the page's slice...], total_players, total_is_connected}
//
// scripted per table with POST /control/leaderboard {table, players, total_players,
// total_is_connected, status, raw}. The list is served as scripted (entries without win_loss and
// duplicate names included); the totals default to the list's length and its connected entries.
// `status` answers with that status, `raw` (any JSON or text) in place of the page. The query of
// each request is in /control/rest-received like every REST call.
"use strict";

function leaderboardAnswer(state, req) {
  const match = /^\/tables\/([^/]+)\/leaderboard\/(\d+)\/(\d+)\/?$/.exec(req.path);
  if (req.method !== "GET" || !match) return null;
  let table;
  try {
    table = decodeURIComponent(match[1]);
  } catch (e) {
    return { status: 400, body: { success: false, message: "bad escape" } };
  }
  const size = Number(match[2]);
  const page = Number(match[3]);
  const script = state.leaderboards.get(table) || { players: [] };
  if (script.status) return { status: script.status, body: { success: false } };
  if (script.raw !== undefined) return { status: 200, body: script.raw };
  const players = script.players || [];
  const start = Math.max(page - 1, 0) * size;
  return {
    status: 200,
    body: {
      leaderboard: players.slice(start, start + size),
      total_players: script.total_players !== undefined ? script.total_players : players.length,
      total_is_connected:
        script.total_is_connected !== undefined ? script.total_is_connected : players.filter((p) => p && p.is_connected).length,
    },
  };
}

function leaderboardControlRoutes(r, state) {
  r.post("/leaderboard", (req, res) => {
    const { table, players = [], total_players, total_is_connected, status, raw } = req.body;
    state.leaderboards.set(String(table), { players, total_players, total_is_connected, status, raw });
    res.json({ ok: true });
  });
}

module.exports = { leaderboardAnswer, leaderboardControlRoutes };
