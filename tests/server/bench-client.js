// The reference measurement of the benchmark: the official JavaScript client against this server.
//
//   node bench-client.js <http base> <token> <ack round trips> <flood events>
//
// Prints one JSON line: {"ack_rtt_us": mean acknowledgement round trip in microseconds,
// "events_per_second": server events received per second during a flood}.
"use strict";

const { io } = require("socket.io-client");

async function control(base, what, body) {
  const r = await fetch(`${base}control/${what}`, {
    method: "POST",
    headers: { "content-type": "application/json" },
    body: JSON.stringify(body),
  });
  return r.json();
}

async function main() {
  const [base, token, rounds, flood] = process.argv.slice(2);
  const url = new URL(base);
  const socket = io(url.origin, {
    path: `${url.pathname}updates/${token}/`,
    transports: ["websocket"],
    reconnection: false,
  });
  await new Promise((resolve, reject) => {
    socket.once("connect", resolve);
    socket.once("connect_error", reject);
  });

  // Warm up as the C++ benchmark does, then time sequential round trips.
  for (let i = 0; i < 100; i++) await socket.emitWithAck("bench", { i });
  const start = process.hrtime.bigint();
  for (let i = 0; i < Number(rounds); i++) await socket.emitWithAck("bench", { i });
  const ackNs = Number(process.hrtime.bigint() - start) / Number(rounds);

  let seen = 0;
  const done = new Promise((resolve) =>
    socket.on("flood", () => {
      if (++seen === Number(flood)) resolve();
    })
  );
  const floodStart = process.hrtime.bigint();
  await control(base, "flood", { token, event: "flood", count: Number(flood) });
  await done;
  const floodS = Number(process.hrtime.bigint() - floodStart) / 1e9;

  console.log(JSON.stringify({ ack_rtt_us: ackNs / 1000, events_per_second: Number(flood) / floodS }));
  socket.close();
}

main().catch((e) => {
  console.error(e);
  process.exit(1);
});
