// Loopback game server for the integration tests and benchmarks.
//
//   node server.js [--cert FILE --key FILE]
//
// Listens on 127.0.0.1 on a free port and prints "PORT <n>" as its first line; with a certificate
// it also serves HTTPS and WSS on a second port, printed as "TLSPORT <n>". Both ports serve the
// same routes and the same Socket.IO endpoint (path "/updates/<token>/", WebSocket only).
// Tests drive it through the HTTP routes under /control/ (see lib/control.js).
"use strict";

const fs = require("fs");
const http = require("http");
const https = require("https");
const express = require("express");

const { State } = require("./lib/state");
const { attachUpdates } = require("./lib/updates");
const { controlRoutes } = require("./lib/control");
const { echoRoutes } = require("./lib/echo");
const { gameRoutes } = require("./lib/game");
const { coinRoutes } = require("./lib/coins");

function parseArgs(argv) {
  const out = {};
  for (let i = 0; i < argv.length; i++) {
    if (argv[i] === "--cert") out.cert = argv[++i];
    else if (argv[i] === "--key") out.key = argv[++i];
  }
  return out;
}

function listen(server) {
  return new Promise((resolve, reject) => {
    server.once("error", reject);
    server.listen(0, "127.0.0.1", () => resolve(server.address().port));
  });
}

async function main() {
  const args = parseArgs(process.argv.slice(2));
  const state = new State();

  const app = express();
  app.use(coinRoutes(state));
  app.use("/control", controlRoutes(state));
  app.use(echoRoutes());
  app.use(gameRoutes(state));

  const servers = [http.createServer(app)];
  if (args.cert && args.key) {
    servers.push(https.createServer({ cert: fs.readFileSync(args.cert), key: fs.readFileSync(args.key) }, app));
  }
  for (const s of servers) state.ios.push(attachUpdates(s, state));

  const port = await listen(servers[0]);
  console.log(`PORT ${port}`);
  if (servers[1]) console.log(`TLSPORT ${await listen(servers[1])}`);

  // The test that started us may die without cleaning up; a closed stdin ends the server too.
  process.stdin.on("end", () => process.exit(0));
  process.stdin.on("error", () => process.exit(0));
  process.stdin.resume();
}

main().catch((e) => {
  console.error(e);
  process.exit(1);
});
