// What the server knows and has seen: registered tokens, the open sockets of each token, how
// each command is answered, and everything the clients sent.
"use strict";

class State {
  constructor() {
    this.ios = [];
    this.reset();
  }

  reset() {
    this.tokens = new Set();
    this.sockets = new Map(); // token -> Set of sockets
    this.replies = new Map(); // event -> { silent } or { args }
    this.received = []; // { token, kind: "event" | "ack", event, args }
    this.rest = []; // { method, path, url, headers, body, form }
    this.restAnswers = new Map(); // "METHOD /path" -> { status, body }
    this.scripts = new Map(); // event -> answers still to give, in order
    this.held = []; // { event, args, answer } commands waiting for the test's release
    this.roundResults = null; // { when: "before" | "after" | "never", d } after "roll-dice"
    this.shooterLists = new Map(); // table id -> its shooters, newest first (lib/shooters.js)
    this.joinTable = null; // the script of the "join-table" answer (lib/join.js), or none
    this.accounts = []; // { username, password, profile, tokens } (lib/accounts.js)
    this.signInRefusals = []; // how the next sign-ins are refused, in turn
    this.tables = []; // the table store (lib/tables.js)
    this.rollPages = new Map(); // table id -> { rolls (newest first), raw } (lib/rollpages.js)
    this.bankrollHistory = new Map(); // [table, name] -> { rows, status, raw } (lib/chart.js)
    this.leaderboards = new Map(); // table id -> { players, totals, status, raw } (lib/leaderboard.js)
    this.groupResults = new Map(); // table id -> { name: d | [d...] } after the admin's rolls (lib/group.js)
    this.groupBets = new Map(); // table id -> { name: [bets of each "my-bets"] } (lib/group.js)
    this.rollDetails = new Map(); // [table, shooter, roll, name] -> { record, status, raw } (lib/rolldetail.js)
  }

  // The next scripted answer of a command, or undefined once its script has run out.
  nextAnswer(event) {
    const answers = this.scripts.get(event);
    return answers && answers.length ? answers.shift() : undefined;
  }

  socketsOf(token) {
    return [...(this.sockets.get(token) || [])];
  }

  add(token, socket) {
    if (!this.sockets.has(token)) this.sockets.set(token, new Set());
    this.sockets.get(token).add(socket);
  }

  remove(token, socket) {
    const set = this.sockets.get(token);
    if (set) set.delete(socket);
  }

  setPing(interval, timeout) {
    for (const io of this.ios) {
      io.engine.opts.pingInterval = interval;
      io.engine.opts.pingTimeout = timeout;
    }
  }
}

module.exports = { State };
