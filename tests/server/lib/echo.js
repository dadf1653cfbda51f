// HTTP routes of the HTTP client's tests:
//   any  /echo/...        {method, path, query, headers, body} exactly as received (body as text)
//   GET  /delay/<ms>      answers "late" after that many milliseconds
//   any  /status/<code>   answers with that status and the body {"status": code, "message": ...}
//   GET  /bytes           an image/png body of the 256 byte values 0..255, as a picture download is
"use strict";

const express = require("express");

function echoRoutes() {
  const r = express.Router();
  const raw = express.raw({ type: () => true, limit: "10mb" });

  r.all(/^\/echo(\/.*)?$/, raw, (req, res) => {
    res.json({
      method: req.method,
      path: req.path,
      url: req.originalUrl,
      query: req.query,
      headers: req.headers,
      body: Buffer.isBuffer(req.body) ? req.body.toString("utf8") : "",
    });
  });

  r.get("/delay/:ms", (req, res) => {
    setTimeout(() => res.type("text/plain").send("late"), Number(req.params.ms));
  });

  r.get("/bytes", (req, res) => {
    res.type("image/png").send(Buffer.from([...Array(256).keys()]));
  });

  r.all("/status/:code", raw, (req, res) => {
    const code = Number(req.params.code);
    res.status(code).json({ status: code, message: `status ${code}` });
  });

  return r;
}

module.exports = { echoRoutes };
