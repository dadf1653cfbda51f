// Accounts of the game server and its sign-in, "POST /auth/login" (form: username, password,
// version, device). A user name matches its account in any letter case; the password must match
// exactly. An accepted sign-in answers the account's session record with a fresh token that the
// socket endpoint accepts until the token is expired. A refused one answers
//   {success: false, message: "Invalid username or password"}.
//
// Tests script the next sign-ins' refusals in turn (then sign-ins are checked again):
//   "password"   200 {success: false, message: "Invalid username or password"}
//   "version"    200 {success: false, message: "Invalid version : Please upgrade"}
//   "profile"    200 {success: false, message: ..., profile_confirmed: false}  (the account's
//                profile must be confirmed on the product site first)
//   "401"        401 {message: "Unauthorized"}
//   "403"        403 {message: "Forbidden"}
//   "403-empty"  403 with an empty body
//   "accept"     checked as usual
"use strict";

const crypto = require("crypto");

const refusals = {
  password: { status: 200, body: { success: false, message: "Invalid username or password" } },
  version: { status: 200, body: { success: false, message: "Invalid version : Please upgrade" } },
  profile: {
    status: 200,
    body: { success: false, message: "Please confirm your profile on the site", profile_confirmed: false },
  },
  401: { status: 401, body: { message: "Unauthorized" } },
  403: { status: 403, body: { message: "Forbidden" } },
  "403-empty": { status: 403, body: "" },
};

function findAccount(state, username) {
  const wanted = String(username || "").toLowerCase();
  return state.accounts.find((a) => a.username.toLowerCase() === wanted);
}

// The answer to one sign-in form.
function signIn(state, form) {
  const scripted = state.signInRefusals.shift();
  if (scripted && scripted !== "accept") return refusals[scripted] || refusals.password;
  const account = findAccount(state, form.username);
  if (!account || account.password !== String(form.password || "")) return refusals.password;
  const token = `tok-${crypto.randomBytes(12).toString("hex")}`;
  state.tokens.add(token);
  account.tokens.push(token);
  return { status: 200, body: Object.assign({}, account.profile, { success: true, token }) };
}

// Control routes, mounted under /control:
//   POST /control/account       {username, password, profile,  add or replace an account; the profile
//                                tokens}                       (screen_name, first_name, ...) is
//                                                              sent with its sign-ins; `tokens` are
//                                                              given to it at once, as if signed in
//   GET  /control/account       ?username=                     {tokens}: the tokens it was given
//   POST /control/expire        {token}                        new connections with it are refused
//   POST /control/sign-in-refusals {answers}                   the next sign-ins' answers, in turn
function accountControlRoutes(router, state) {
  router.post("/account", (req, res) => {
    const { username, password, profile = {}, tokens = [] } = req.body;
    state.accounts = state.accounts.filter((a) => a.username.toLowerCase() !== String(username).toLowerCase());
    state.accounts.push({
      username: String(username),
      password: String(password),
      profile: Object.assign({ screen_name: String(username) }, profile),
      tokens: tokens.map(String),
    });
    for (const token of tokens) state.tokens.add(String(token));
    res.json({ ok: true });
  });

  router.get("/account", (req, res) => {
    const account = findAccount(state, req.query.username);
    res.json({ tokens: account ? account.tokens : [] });
  });

  router.post("/expire", (req, res) => {
    state.tokens.delete(String(req.body.token));
    res.json({ ok: true });
  });

  router.post("/sign-in-refusals", (req, res) => {
    state.signInRefusals = [...(req.body.answers || [])].map(String);
    res.json({ ok: true });
  });
}

module.exports = { signIn, accountControlRoutes };
