// A credit-coin service under its own base "/coin-service/api/", and the game server's two routes the
// wallet and the rebuy use:
//
//   POST /coin-service/api/login                   {username, password}      -> {token}
//   POST /coin-service/api/User/AvailableCoins     {userid}                  -> {success, coins_available, message}
//   POST /coin-service/api/User/UserActions        {userid}                  -> {success, count, data}
//   POST /coin-service/api/User/TipDealer          {userId, dealerId, coins, ...} moves the coins
//   POST /coin-service/api/User/CoinPurchase       {paymentId, userId, coins, ...} adds the coins
//   POST /coin-service/api/User/GetReceiptInfo     {id}                      -> {success, data}
//   POST /coin-service/api/User/GetMessage         {id}                      -> {success, message, usname, dsname}
//   POST /admin/users/findUser/                    {screen_name}             -> {success, screen_name, user_id}
//   POST /tables/rebuy                             {table_id}                -> {success, data}
//
// Every body is recorded. Tests script with POST /control/coins {account, balances, users, entries,
// refuse: {route: status}} and read GET /control/coins {bodies, balances}.
"use strict";

const express = require("express");

function coinState() {
  return { account: null, balances: {}, users: {}, entries: [], refuse: {}, bodies: [], token: "coin-token-1" };
}

function coinRoutes(state) {
  if (!state.coins) state.coins = coinState();
  const c = () => state.coins;
  const r = express.Router();
  // Parsed on these routes only: the game routes read their own bodies.
  const json = express.json({ strict: false });

  const route = (path, answer) =>
    r.post(path, json, (req, res) => {
      const name = path.replace(/^\/coin-service\/api\//, "").replace(/^\//, "");
      c().bodies.push({ route: name, body: req.body, auth: req.get("Authorization") || "" });
      const refused = c().refuse[name];
      if (refused) return res.status(refused).json({ success: false, message: "refused" });
      const out = answer(req.body || {}, req);
      res.status(out.status || 200).json(out.body);
    });

  const base = "/coin-service/api/";
  route(base + "login", (b) => {
    const a = c().account;
    if (a && (b.username !== a.user || b.password !== a.password)) return { status: 401, body: { message: "no" } };
    return { body: { token: c().token } };
  });
  const bearer = (req) => req.get("Authorization") === "Bearer " + c().token;
  route(base + "User/AvailableCoins", (b, req) =>
    bearer(req)
      ? { body: { success: true, coins_available: String(c().balances[b.userid] || 0), message: "" } }
      : { status: 401, body: { message: "token" } });
  route(base + "User/UserActions", (b, req) =>
    bearer(req) ? { body: { success: true, count: c().entries.length, data: c().entries } } : { status: 401, body: {} });
  route(base + "User/TipDealer", (b) => {
    const have = c().balances[b.userId] || 0;
    if (!Number.isInteger(b.coins) || b.coins < 1 || b.coins > have) return { status: 400, body: { success: false } };
    c().balances[b.userId] = have - b.coins;
    c().balances[b.dealerId] = (c().balances[b.dealerId] || 0) + b.coins;
    return { body: { success: true } };
  });
  route(base + "User/CoinPurchase", (b) => {
    c().balances[b.userId] = (c().balances[b.userId] || 0) + (b.coins || 0);
    return { body: { success: true } };
  });
  route(base + "User/GetReceiptInfo", (b) => {
    const e = c().entries.find((x) => String(x.id) === b.id);
    return e && e.receipt ? { body: { success: true, data: e.receipt } } : { status: 404, body: { success: false } };
  });
  route(base + "User/GetMessage", (b) => {
    const e = c().entries.find((x) => String(x.id) === b.id);
    return e && e.note ? { body: { success: true, ...e.note } } : { status: 404, body: { success: false } };
  });
  route("/admin/users/findUser/", (b) => {
    const id = c().users[b.screen_name];
    return { body: id ? { success: true, screen_name: b.screen_name, user_id: id } : { success: false } };
  });
  route("/tables/rebuy", (b) => ({ body: { success: typeof b.table_id === "string" && b.table_id !== "", data: {} } }));

  r.post("/control/coins", json, (req, res) => {
    Object.assign(c(), req.body || {});
    res.json({ ok: true });
  });
  r.get("/control/coins", (req, res) => res.json({ bodies: c().bodies, balances: c().balances }));
  return r;
}

module.exports = { coinRoutes };
