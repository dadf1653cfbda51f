// The Socket.IO endpoint: "/updates/<token>/", WebSocket transport only, namespace "/".
// Only registered tokens may connect; others get the connect error "unknown token".
"use strict";

const { Server } = require("socket.io");
const { defaultAck } = require("./commands");

function tokenOf(url) {
  const m = /^\/updates\/([^/?]*)\//.exec(url || "");
  return m ? decodeURIComponent(m[1]) : "";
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
      if (!ack) return;
      const reply = state.replies.get(event);
      if (reply && reply.silent) return;
      // Unless told otherwise a game command is answered as the game server does, any other
      // with its own arguments.
      ack(...(reply ? reply.args : defaultAck(event, args) || args));
    });
  });

  return io;
}

module.exports = { attachUpdates, tokenOf };
