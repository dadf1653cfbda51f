// The game server's REST routes the client calls, at the root of the server (the tests use the
// server's own address as the REST base):
//
//   POST   /auth/login              form: username, password, version, device (lib/accounts.js)
//   GET    /tables/<kind>           a table list from the table store (lib/tables.js)
//   GET    /tables/table/<id>       one table with its players
//   POST   /tables                  create a table (JSON; lib/tablesettings.js)
//   PATCH  /tables/<id>             update a table (JSON; lib/tablesettings.js)
//   DELETE /tables/<id>             delete or leave a table of the store (lib/tables.js)
//   POST   /tables/rebuy            {table_id}
//   GET    /tables/table/<id>/shooters/<page>   50 shooters a page (lib/shooters.js)
//   GET    /tables/table/<id>/roll_history/<page>   a scripted roll-history page (lib/rollpages.js)
//   GET    /tables/<id>/leaderboard/<size>/<page>/   a scripted leaderboard page (lib/leaderboard.js)
//   GET    /users/user-table-history/roll/<table>/<shooter>/<roll>/<name>   (lib/rolldetail.js)
//   GET    /videocall/rtc/<channel>/<role>/userAccount/<account>   a channel token (lib/video.js)
//   any    other paths under /tables/, /users/ and /admin/ (history, charts, leaderboards)
//
// Every request is recorded (see /control/rest-received). A test scripts the answer of one method
// and path with /control/rest; unscripted routes answer as below, unknown ones with 404.
"use strict";

const express = require("express");
const { signIn } = require("./accounts");
const { shooterPage } = require("./shooters");
const { tableAnswer } = require("./tables");
const { tableSettingsAnswer } = require("./tablesettings");
const { rollPageAnswer } = require("./rollpages");
const { bankrollHistoryAnswer } = require("./chart");
const { leaderboardAnswer } = require("./leaderboard");
const { videoRoutes } = require("./video");

function defaultAnswer(state, req) {
  const p = req.path;
  if (req.method === "POST" && p === "/auth/login") return signIn(state, req.body || {});
  const shooters = shooterPage(state, req);
  if (shooters) return shooters;
  const rollPage = rollPageAnswer(state, req);
  if (rollPage) return rollPage;
  const bankroll = bankrollHistoryAnswer(state, req);
  if (bankroll) return bankroll;
  const rollDetail = require("./rolldetail").rollDetailAnswer(state, req);
  if (rollDetail) return rollDetail;
  const leaderboard = leaderboardAnswer(state, req);
  if (leaderboard) return leaderboard;
  if (req.method === "GET" && /^\/tables\/table\/[^/]+$/.test(p)) {
    const id = decodeURIComponent(p.split("/")[3]);
    return { status: 200, body: { success: true, TableList: [{ table_id: id, table: { id } }] } };
  }
  if (req.method === "POST" && p === "/tables/rebuy") return { status: 200, body: { success: true } };
  const written = tableSettingsAnswer(state, req);
  if (written) return written;
  return tableAnswer(state, req);
}

function gameRoutes(state) {
  const r = express.Router();
  const text = express.text({ type: () => true, limit: "10mb" });
  r.use(videoRoutes(state));

  r.all(/^\/(auth|tables|users|admin)(\/.*)?$/, text, (req, res) => {
    const body = typeof req.body === "string" ? req.body : "";
    let form = {};
    if ((req.headers["content-type"] || "").startsWith("application/x-www-form-urlencoded"))
      form = Object.fromEntries(new URLSearchParams(body));
    state.rest.push({ method: req.method, path: req.path, url: req.originalUrl, headers: req.headers, body, form });
    const scripted = state.restAnswers.get(`${req.method} ${req.path}`);
    const answer = scripted || defaultAnswer(state, { method: req.method, path: req.path, headers: req.headers, body: form, rawBody: body });
    if (!answer) return res.status(404).json({ success: false, message: "no such route" });
    if (typeof answer.body === "string") res.status(answer.status).type("text/plain").send(answer.body);
    else res.status(answer.status).json(answer.body);
  });

  return r;
}

module.exports = { gameRoutes };
