// The control interface of the tests, JSON over HTTP under /control/:
//
//   POST /control/register    {token}                   accept connections with this token
//   POST /control/unregister  {token}                   refuse it from now on
//   POST /control/emit        {token, event, args, ack} push an event to every socket of the token;
//                                                       with ack the client's answer is recorded
//   POST /control/flood       {token, event, count}     push count events [i] as fast as possible
//   POST /control/reply       {event, args | silent}    how commands of that name are answered
//                                                       (by default with their own arguments)
//   POST /control/script      {event, answers}          the next commands of that name take these
//                                                       answers in turn: "accept", "refuse",
//                                                       "silent", "hold" or {args}; then as before
//   POST /control/release     {event, answer}           answers the oldest held command of that
//                                                       name ("accept" unless told)
//   POST /control/round-results {when, d}               after each answered "roll-dice" the
//                                                       roller's "private" channel gets
//                                                       {a: "round.results", d}, "before" or
//                                                       "after" the answer, or "never"
//   POST /control/join-table  {script}                  "join-table" is answered with a whole table-join
//                                                       acknowledgement built from the script (lib/join.js)
//   POST /control/drop        {token, how}              how: "disconnect" (Socket.IO disconnect
//                                                       packet), "close" (Engine.IO close) or
//                                                       "terminate" (TCP reset, no goodbye)
//   POST /control/ping        {interval, timeout}       ping interval and time-out (ms) of new links
//   POST /control/freeze      {token}                   stop pinging the token's sockets
//   GET  /control/received    ?token=                   what clients sent: [{kind, event, args}]
//   GET  /control/connections ?token=                   {count} of open sockets of the token
//   POST /control/rest        {method, path, status, body} how that REST route answers
//   GET  /control/rest-received                         every REST request: [{method, path, url,
//                                                       headers, body, form}]
//   POST /control/reset                                 forget tokens, replies and records
//   POST /control/shooters    {table_id, shooters}      the table's shooters pages (lib/shooters.js)
//   POST /control/admin-went-live {table_id, admin}     "table.admin.joined" of a live table to every
//                                                       open socket (lib/chat.js)
// and the accounts' routes of lib/accounts.js, the table store's of lib/tables.js and the group
// table's of lib/group.js.
"use strict";

const express = require("express");
const { accountControlRoutes } = require("./accounts");
const { shooterControl } = require("./shooters");
const { chatControlRoutes } = require("./chat");
const { tableControlRoutes } = require("./tables");
const { tableSettingsControlRoutes } = require("./tablesettings");
const { rollPageControlRoutes } = require("./rollpages");
const { bankrollHistoryControlRoutes } = require("./chart");
const { leaderboardControlRoutes } = require("./leaderboard");
const { groupControlRoutes } = require("./group");
const { videoControlRoutes } = require("./video");

function controlRoutes(state) {
  const r = express.Router();
  r.use(express.json({ limit: "10mb" }));
  shooterControl(r, state);

  r.post("/register", (req, res) => {
    state.tokens.add(String(req.body.token));
    res.json({ ok: true });
  });

  r.post("/unregister", (req, res) => {
    state.tokens.delete(String(req.body.token));
    res.json({ ok: true });
  });

  r.post("/emit", (req, res) => {
    const { token, event, args = [], ack = false } = req.body;
    const sockets = state.socketsOf(token);
    for (const s of sockets) {
      if (ack) {
        s.emit(event, ...args, (...answer) =>
          state.received.push({ token, kind: "ack", event, args: answer })
        );
      } else {
        s.emit(event, ...args);
      }
    }
    res.json({ sent: sockets.length });
  });

  r.post("/flood", (req, res) => {
    const { token, event, count } = req.body;
    const sockets = state.socketsOf(token);
    for (const s of sockets) for (let i = 0; i < count; i++) s.emit(event, i);
    res.json({ sent: sockets.length });
  });

  r.post("/reply", (req, res) => {
    const { event, args, silent } = req.body;
    state.replies.set(event, silent ? { silent: true } : { args: args || [] });
    res.json({ ok: true });
  });

  r.post("/script", (req, res) => {
    const { event, answers = [] } = req.body;
    state.scripts.set(String(event), [...answers]);
    res.json({ ok: true });
  });

  r.post("/release", (req, res) => {
    const { event, answer = "accept" } = req.body;
    const i = state.held.findIndex((h) => h.event === event);
    if (i < 0) return res.json({ released: false });
    const [held] = state.held.splice(i, 1);
    held.reply(answer);
    res.json({ released: true });
  });

  r.post("/round-results", (req, res) => {
    const { when = "never", d = {} } = req.body;
    state.roundResults = when === "never" ? null : { when, d };
    res.json({ ok: true });
  });

  r.post("/join-table", (req, res) => {
    state.joinTable = req.body && Object.keys(req.body).length ? req.body : null;
    res.json({ ok: true });
  });

  r.post("/drop", (req, res) => {
    const { token, how = "disconnect" } = req.body;
    const sockets = state.socketsOf(token);
    for (const s of sockets) {
      if (how === "terminate") s.conn.transport.socket.terminate();
      else if (how === "close") s.conn.close();
      else s.disconnect(true);
    }
    res.json({ dropped: sockets.length });
  });

  r.post("/ping", (req, res) => {
    state.setPing(Number(req.body.interval), Number(req.body.timeout));
    res.json({ ok: true });
  });

  r.post("/freeze", (req, res) => {
    const sockets = state.socketsOf(req.body.token);
    for (const s of sockets) {
      // engine.io keeps its ping timers on the connection; clearing them silences the server
      clearTimeout(s.conn.pingIntervalTimer);
      clearTimeout(s.conn.pingTimeoutTimer);
    }
    res.json({ frozen: sockets.length });
  });

  r.get("/received", (req, res) => {
    const token = req.query.token;
    res.json(state.received.filter((e) => token === undefined || e.token === token));
  });

  r.get("/connections", (req, res) => {
    res.json({ count: state.socketsOf(req.query.token).length });
  });

  r.post("/rest", (req, res) => {
    const { method, path, status = 200, body = {} } = req.body;
    state.restAnswers.set(`${String(method).toUpperCase()} ${path}`, { status: Number(status), body });
    res.json({ ok: true });
  });

  r.get("/rest-received", (req, res) => {
    res.json(state.rest);
  });

  accountControlRoutes(r, state);
  tableControlRoutes(r, state);
  chatControlRoutes(r, state);
  tableSettingsControlRoutes(r, state);
  rollPageControlRoutes(r, state);
  bankrollHistoryControlRoutes(r, state);
  leaderboardControlRoutes(r, state);
  groupControlRoutes(r, state);
  require("./rolldetail").rollDetailControlRoutes(r, state);
  videoControlRoutes(r, state);

  r.post("/reset", (req, res) => {
    state.reset();
    res.json({ ok: true });
  });

  return r;
}

module.exports = { controlRoutes };
