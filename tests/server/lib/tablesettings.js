// Creating and changing tables (the table settings screen):
//   POST  /tables        {record}   a new table of the store, owned by the caller:
//                                   {"success": true, "data": {"id": "created-<n>"}}
//   PATCH /tables/<id>   {record}   the stored table takes the record: {"success": true}; unknown id: 404
// Refusals (POST /control/table-writes/refuse {count}): that many of the next creates or changes are
// answered {"success": false}, as a busy server answers.
const { findTable, normalised, playerOfRequest } = require("./tables");

function parsed(raw) {
  try {
    const v = JSON.parse(raw || "");
    return v && typeof v === "object" && !Array.isArray(v) ? v : null;
  } catch (e) {
    return null;
  }
}

function rulesOf(record) {
  const rules = Object.assign({}, record);
  for (const k of ["name", "type", "published_date"]) delete rules[k];
  rules.name = record.name;
  return rules;
}

function tableSettingsAnswer(state, req) {
  const create = req.method === "POST" && req.path === "/tables";
  const m = req.method === "PATCH" ? /^\/tables\/([^/]+)$/.exec(req.path) : null;
  if (!create && !m) return null;
  if ((state.refuseTableWrites || 0) > 0) {
    state.refuseTableWrites -= 1;
    return { status: 200, body: { success: false } };
  }
  const record = parsed(req.rawBody);
  if (!record) return { status: 400, body: { success: false, message: "Not a table record" } };
  if (create) {
    state.createdTables = (state.createdTables || 0) + 1;
    const id = `created-${state.createdTables}`;
    state.tables.push(normalised({
      id,
      owner: playerOfRequest(state, req.headers),
      type: record.type,
      published_date: record.published_date,
      rules: rulesOf(record),
    }));
    return { status: 200, body: { success: true, data: { id } } };
  }
  const table = findTable(state, decodeURIComponent(m[1]));
  if (!table) return { status: 404, body: { success: false, message: "No such table" } };
  table.type = String(record.type || table.type);
  table.published_date = Number(record.published_date || 0);
  table.rules = Object.assign(table.rules, rulesOf(record));
  return { status: 200, body: { success: true } };
}

function tableSettingsControlRoutes(router, state) {
  router.post("/table-writes/refuse", (req, res) => {
    state.refuseTableWrites = Number((req.body || {}).count || 0);
    res.json({ ok: true });
  });
}

module.exports = { tableSettingsAnswer, tableSettingsControlRoutes };
