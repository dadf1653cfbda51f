// The Socket.IO endpoint: "/updates/<token>/", WebSocket transport only, namespace "/".
// Only registered tokens may connect; others get the connect error "unknown token".
"use strict";

const { Server } = require("socket.io");
const { defaultAck, scriptedAck } = require("./commands");
const { relayChat } = require("./chat");
const { recordGroupBets, relayGroup } = require("./group");

function tokenOf(url) {
  const m = /^\/updates\/([^/?]*)\//.exec(url || "");
  return m ? decodeURIComponent(m[1]) : "";
}

// The round's result on the roller's private channel, for the table the roll named.
function sendRoundResults(socket, args, results) {
  const arg = args[0] && typeof args[0] === "object" ? args[0] : {};
  const d = Object.assign({ table_id: arg.table_id || "" }, results.d || {});
  socket.emit("private", { a: "round.results", d });
}

function attachUpdates(httpServer, state) {
  const io = new Server(httpServer, { path: "/updates/", transports: ["websocket"], serveClient: false });

  io.use((socket, next) => {
    const token = tokenOf(socket.request.url);
    if (!state.tokens.has(token)) return next(new Error("unknown token"));
    socket.data.token = token;
    next();
  });

  io.on("connection", (socket) => {
    const token = socket.data.token;
    state.add(token, socket);
    socket.on("disconnect", () => state.remove(token, socket));

    socket.onAny((event, ...args) => {
      const ack = typeof args[args.length - 1] === "function" ? args.pop() : null;
      state.received.push({ token, kind: "event", event, args });
      relayChat(event, args, state, token);
      recordGroupBets(event, args, state, token);
      if (!ack) return;
      const scripted = state.nextAnswer(event);
      const reply = state.replies.get(event);
      const silent = scripted === "silent" || (scripted === undefined && reply && reply.silent);
      // Unless scripted or told otherwise a game command is answered as the game server does, any
      // other with its own arguments.
      const argsOf = (how) =>
        how !== undefined
          ? scriptedAck(event, args, how, state, token)
          : reply
            ? reply.args
            : defaultAck(event, args, state, token) || args;
      const results = event === "roll-dice" && scripted !== "refuse" ? state.roundResults : null;
      const sendResults = () => sendRoundResults(socket, args, results);
      if (results && results.when === "before") sendResults();
      if (silent) return;
      const answer = (how) => {
        ack(...argsOf(how));
        if (results && results.when === "after" && how !== "refuse") sendResults();
        if (how !== "refuse") relayGroup(event, args, state, token);
      };
      if (scripted === "hold") state.held.push({ event, reply: answer });
      else answer(scripted);
    });
  });

  return io;
}

module.exports = { attachUpdates, tokenOf };
