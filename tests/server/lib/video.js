// The live video's server side, for clients in their own processes:
//
//   GET  /videocall/rtc/<channel>/<role>/<tokenType>/<account>    {rtcToken}, with the session's bearer
//        token (401 without a known one); role "publisher" or "audience"
//   POST /videocall/registry/join   {channel, account, role}  {uid, members: [{uid, account, role}], last}
//   POST /videocall/registry/leave  {channel, uid}            {ok}
//   GET  /videocall/registry/events?channel=&after=           {events: [{n, kind: joined|left, uid, account, role}]}
//        (after: the `last` of the join answer, then the highest n seen)
//
// The registry hands out uids and tells a channel's members who joined and left, as a video service
// would. Control (under /control/):
//
//   POST /video-token     {mode: "ok" | "fail" | "stall" | "garbage", status}  how token requests answer
//   GET  /video-received  the token requests seen: [{channel, role, tokenType, account, authorization}]
"use strict";

const express = require("express");

// The video state lives beside the server's own and starts afresh with each reset (which makes a new
// `rest` list).
function videoState(state) {
  if (!state.video || state.video.since !== state.rest) {
    state.video = { since: state.rest, mode: "ok", status: 500, issued: 0, requests: [], nextUid: 2001, members: new Map(), events: [] };
  }
  return state.video;
}

function videoRoutes(state) {
  const r = express.Router();

  r.get("/videocall/rtc/:channel/:role/:tokenType/:account", (req, res) => {
    const video = videoState(state);
    const authorization = req.headers.authorization || "";
    video.requests.push({ channel: req.params.channel, role: req.params.role, tokenType: req.params.tokenType,
                          account: req.params.account, authorization });
    const bearer = authorization.startsWith("Bearer ") ? authorization.slice(7) : "";
    if (!state.tokens.has(bearer)) return res.status(401).json({ success: false, message: "unknown token" });
    if (!["publisher", "audience"].includes(req.params.role)) return res.status(400).json({ success: false });
    switch (video.mode) {
      case "stall": return; // never answered
      case "fail": return res.status(video.status).json({ success: false });
      case "garbage": return res.status(200).type("text/plain").send("<html>no token</html>");
      default:
        video.issued += 1;
        return res.json({ rtcToken: `rtc-${req.params.role}-${video.issued}` });
    }
  });

  r.post("/videocall/registry/join", express.json(), (req, res) => {
    const video = videoState(state);
    const { channel, account, role } = req.body || {};
    const members = video.members.get(String(channel)) || [];
    const uid = video.nextUid++;
    const others = members.slice();
    members.push({ uid, account: String(account), role: String(role) });
    video.members.set(String(channel), members);
    video.events.push({ n: video.events.length + 1, channel: String(channel), kind: "joined", uid, account: String(account), role: String(role) });
    res.json({ uid, members: others, last: video.events.length });
  });

  r.post("/videocall/registry/leave", express.json(), (req, res) => {
    const video = videoState(state);
    const { channel, uid } = req.body || {};
    const members = video.members.get(String(channel)) || [];
    const gone = members.find((m) => m.uid === Number(uid));
    video.members.set(String(channel), members.filter((m) => m.uid !== Number(uid)));
    if (gone) video.events.push({ n: video.events.length + 1, channel: String(channel), kind: "left", uid: gone.uid, account: gone.account, role: gone.role });
    res.json({ ok: true });
  });

  r.get("/videocall/registry/events", (req, res) => {
    const video = videoState(state);
    const after = Number(req.query.after || 0);
    res.json({ events: video.events.filter((e) => e.channel === String(req.query.channel) && e.n > after) });
  });

  return r;
}

function videoControlRoutes(r, state) {
  r.post("/video-token", (req, res) => {
    const video = videoState(state);
    video.mode = String(req.body.mode || "ok");
    video.status = Number(req.body.status || 500);
    res.json({ ok: true });
  });
  r.get("/video-received", (req, res) => res.json(videoState(state).requests));
}

module.exports = { videoRoutes, videoControlRoutes };
