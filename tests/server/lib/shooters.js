// The shooters pages of a table: GET /tables/table/<id>/shooters/<page> answers 50 shooters a page,
// page 0 the newest, from the list a test scripts with POST /control/shooters {table_id, shooters}
// (records by field name, newest first). A table without a list answers empty pages.
"use strict";

const { columnar } = require("./join");

const SHOOTER_COLUMNS = ["all", "green_11", "green_7", "green_other", "shooter_number", "win_loss", "ActualPasses"];
const PAGE_SIZE = 50;
const ROUTE = /^\/tables\/table\/([^/]+)\/shooters\/(\d+)$/;

function shooterPage(state, req) {
  if (req.method !== "GET") return null;
  const match = ROUTE.exec(req.path);
  if (!match) return null;
  const list = state.shooterLists.get(decodeURIComponent(match[1])) || [];
  const page = Number(match[2]);
  const rows = list.slice(page * PAGE_SIZE, (page + 1) * PAGE_SIZE);
  return {
    status: 200,
    body: { shooters: columnar(SHOOTER_COLUMNS, rows), page_size: PAGE_SIZE, page_number: page },
  };
}

function shooterControl(router, state) {
  router.post("/shooters", (req, res) => {
    const { table_id, shooters = [] } = req.body || {};
    state.shooterLists.set(String(table_id), shooters);
    res.json({ ok: true });
  });
}

module.exports = { shooterPage, shooterControl };
