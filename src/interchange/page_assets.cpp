#include "interchange/page_assets.h"

namespace interchange {

// Colours chosen for a contrast of at least 4.5:1 on their background in both schemes.
const char* const kPageStyle = R"(
:root { color-scheme: light dark; --bg: #ffffff; --fg: #15181e; --muted: #505866; --rule: #d9dde4;
  --head: #f1f3f7; --band: #f8f9fb; --accent: #0a58a8; --titolo: #b8860b; --ucl: #0a58a8; --uel: #b35900;
  --uecl: #0b7a6e; --promo: #1b7a34; --playoff: #0a58a8; --playout: #b35900; --retro: #c0262d;
  --V: #1b7a34; --N: #6b7280; --P: #c0262d; }
@media (prefers-color-scheme: dark) {
  :root { --bg: #12151a; --fg: #e9ecf1; --muted: #a7afbd; --rule: #2f3542; --head: #1c2028; --band: #171b22;
    --accent: #7db7ff; --titolo: #f2c14e; --ucl: #7db7ff; --uel: #ffad5c; --uecl: #4fd1c5; --promo: #5fd38a;
    --playoff: #7db7ff; --playout: #ffad5c; --retro: #ff7b7b; --V: #3fb96a; --N: #8b93a1; --P: #f0625f; }
}
* { box-sizing: border-box; }
html { -webkit-text-size-adjust: 100%; }
body { margin: 0; background: var(--bg); color: var(--fg); line-height: 1.45; overflow-wrap: anywhere;
  font: 16px/1.45 system-ui, -apple-system, "Segoe UI", Roboto, "Noto Sans", "DejaVu Sans", sans-serif; }
header.testata { background: var(--head); border-bottom: 1px solid var(--rule); }
header.testata > div, main, footer { max-width: 72rem; margin: 0 auto; padding: 0.75rem 1rem; }
header.testata h1 { margin: 0.2rem 0; font-size: 1.6rem; line-height: 1.2; }
header.testata p { margin: 0.2rem 0; color: var(--muted); }
ul.indice { display: flex; flex-wrap: wrap; gap: 0.25rem 1rem; margin: 0.4rem 0 0; padding: 0; list-style: none; }
a { color: var(--accent); }
h2 { font-size: 1.25rem; margin: 2rem 0 0.6rem; padding-bottom: 0.25rem; border-bottom: 2px solid var(--rule); }
h3 { font-size: 1rem; margin: 1rem 0 0.4rem; }
.scorre { overflow-x: auto; max-width: 100%; -webkit-overflow-scrolling: touch; }
table { border-collapse: collapse; font-variant-numeric: tabular-nums; font-size: 0.95rem; }
caption { text-align: left; color: var(--muted); padding: 0.2rem 0; }
th, td { padding: 0.3rem 0.5rem; border-bottom: 1px solid var(--rule); text-align: right; white-space: nowrap; }
thead th { background: var(--head); font-weight: 600; }
tbody tr:nth-child(even) { background: var(--band); }
th.squadra, td.squadra, th.testo, td.testo { text-align: left; }
td.pt { font-weight: 700; }
td.pos { border-left: 5px solid transparent; }
td.z-titolo { border-left-color: var(--titolo); } td.z-ucl { border-left-color: var(--ucl); }
td.z-uel { border-left-color: var(--uel); } td.z-uecl { border-left-color: var(--uecl); }
td.z-promo { border-left-color: var(--promo); } td.z-playoff { border-left-color: var(--playoff); }
td.z-playout { border-left-color: var(--playout); } td.z-retro { border-left-color: var(--retro); }
.chiave { display: flex; flex-wrap: wrap; gap: 0.3rem 1.2rem; padding: 0; margin: 0.5rem 0; list-style: none; color: var(--muted); }
.chiave li::before { content: ""; display: inline-block; width: 0.8rem; height: 0.8rem; margin-right: 0.35rem;
  vertical-align: -0.1rem; border-radius: 2px; background: currentColor; }
.chiave li.z-titolo::before { background: var(--titolo); } .chiave li.z-ucl::before { background: var(--ucl); }
.chiave li.z-uel::before { background: var(--uel); } .chiave li.z-uecl::before { background: var(--uecl); }
.chiave li.z-promo::before { background: var(--promo); } .chiave li.z-playoff::before { background: var(--playoff); }
.chiave li.z-playout::before { background: var(--playout); } .chiave li.z-retro::before { background: var(--retro); }
.forma { letter-spacing: 0.15rem; font-weight: 700; }
.forma b { display: inline-block; min-width: 1.3rem; text-align: center; border-radius: 3px; color: #fff; font-weight: 700; }
.forma b.V { background: var(--V); } .forma b.N { background: var(--N); } .forma b.P { background: var(--P); }
@media (prefers-color-scheme: dark) { .forma b { color: #0b0d10; } }
.pen { color: var(--retro); font-weight: 700; }
.segno { color: var(--muted); font-size: 0.7rem; font-weight: 600; }
.controllo { display: flex; flex-wrap: wrap; align-items: center; gap: 0.5rem 1rem; margin: 0.5rem 0; }
select, button { font: inherit; color: inherit; background: var(--bg); border: 1px solid var(--rule); border-radius: 4px; padding: 0.2rem 0.4rem; }
/* On a phone a chart keeps a readable size and scrolls in its own box. */
.grafico { width: 100%; min-width: 36rem; max-width: 60rem; height: auto; display: block; }
.grafico text { fill: var(--muted); font-size: 12px; font-family: inherit; }
.grafico .asse { stroke: var(--muted); } .grafico .rete { stroke: var(--rule); }
.grafico .linea { fill: none; stroke-width: 2; stroke-linejoin: round; }
.grafico.scelte .linea { opacity: 0.12; } .grafico.scelte .linea.scelta { opacity: 1; stroke-width: 3.5; }
.squadre-grafico { display: flex; flex-wrap: wrap; gap: 0.3rem; margin: 0.5rem 0; padding: 0; list-style: none; }
.squadre-grafico button { border-left: 6px solid var(--c); font-size: 0.85rem; }
.squadre-grafico button[aria-pressed="true"] { background: var(--head); font-weight: 700; }
table.griglia th, table.griglia td { padding: 0.25rem 0.35rem; text-align: center; font-size: 0.85rem; }
table.griglia tbody th { text-align: left; }
table.griglia td.stessa { background: var(--head); }
.affiancate { display: grid; grid-template-columns: repeat(auto-fit, minmax(min(100%, 26rem), 1fr)); gap: 0 2rem; }
.giornate { display: grid; grid-template-columns: repeat(auto-fill, minmax(min(100%, 19rem), 1fr)); gap: 0 1.5rem; }
.giornate table { width: 100%; }
.giornate td.ris { font-weight: 700; }
td.partite { white-space: normal; min-width: 16rem; font-size: 0.85rem; }
dl.legenda { display: grid; grid-template-columns: max-content 1fr; gap: 0.2rem 1rem; }
dl.legenda dt { font-weight: 700; } dl.legenda dd { margin: 0; }
.elenco { columns: 14rem; padding-left: 1.2rem; }
footer { color: var(--muted); font-size: 0.85rem; border-top: 1px solid var(--rule); margin-top: 2rem; }
[hidden] { display: none !important; }
@media (max-width: 40rem) { body { font-size: 15px; } th, td { padding: 0.25rem 0.3rem; } header.testata h1 { font-size: 1.3rem; }
  header.testata > div, main, footer { padding: 0.6rem 0.75rem; } }
/* On a phone the standings keep position, club, played, goal difference, points and form. */
@media (max-width: 30rem) { .vnp, .gol { display: none; } .forma b { min-width: 1.1rem; } .forma { letter-spacing: 0.05rem; } }
@media print {
  :root { --bg: #fff; --fg: #000; --muted: #333; --head: #eee; --band: #fff; }
  body { font-size: 10pt; } nav, .controllo, .squadre-grafico, noscript { display: none !important; }
  .scorre { overflow: visible; } section { break-inside: avoid-page; } .giornate > div { break-inside: avoid; }
  a { color: inherit; text-decoration: none; }
}
)";

// Reads the figures the page carries (script#dati) and draws the table after the
// chosen matchday, the picked clubs' lines and the head-to-head of two clubs.
const char* const kSeasonScript = R"(
(function () {
  var data = JSON.parse(document.getElementById('dati').textContent);
  function esc(t) { return String(t).replace(/[&<>"]/g, function (c) { return {'&':'&amp;','<':'&lt;','>':'&gt;','"':'&quot;'}[c]; }); }
  function form(f) { return f.split('').map(function (r) { return '<b class="' + r + '">' + r + '</b>'; }).join(''); }
  var pick = document.getElementById('giornata-scelta');
  if (pick) {
    pick.hidden = false;
    var body = document.querySelector('#dopo-giornata tbody'), caption = document.querySelector('#dopo-giornata caption');
    pick.querySelector('select').addEventListener('change', function () {
      var day = +this.value, rows = data.tables[day];
      caption.textContent = 'Classifica dopo la giornata ' + day;
      body.innerHTML = rows.map(function (r, i) {
        var club = data.clubs[r[0]], pen = r[8] ? ' <span class="pen" title="penalizzazione">*</span>' : '';
        var mark = r[11] ? ' <sup class="segno" title="' + esc(data.marks[r[11]]) + '">' + esc(r[11]) + '</sup>' : '';
        return '<tr data-squadra="' + esc(club) + '"><td class="pos">' + r[10] + '</td><td class="squadra">' + esc(club) + mark + pen + '</td><td>' + r[1] +
          '</td><td class="vnp">' + r[2] + '</td><td class="vnp">' + r[3] + '</td><td class="vnp">' + r[4] +
          '</td><td class="gol">' + r[5] + '</td><td class="gol">' + r[6] + '</td><td>' + (r[5] - r[6] > 0 ? '+' : '') + (r[5] - r[6]) + '</td><td class="pt">' + r[7] +
          '</td><td class="forma">' + form(r[9]) + '</td></tr>';
      }).join('');
    });
  }
  document.querySelectorAll('.squadre-grafico').forEach(function (list) {
    var svg = document.getElementById(list.getAttribute('data-grafico'));
    list.hidden = false;
    list.addEventListener('click', function (e) {
      var b = e.target.closest('button');
      if (!b) return;
      b.setAttribute('aria-pressed', b.getAttribute('aria-pressed') === 'true' ? 'false' : 'true');
      var on = Array.prototype.map.call(list.querySelectorAll('button[aria-pressed="true"]'), function (x) { return x.value; });
      svg.classList.toggle('scelte', on.length > 0);
      svg.querySelectorAll('.linea').forEach(function (l) { l.classList.toggle('scelta', on.indexOf(l.getAttribute('data-squadra')) >= 0); });
    });
  });
  var h2h = document.getElementById('confronto');
  if (h2h) {
    h2h.hidden = false;
    var a = document.getElementById('squadra-a'), b = document.getElementById('squadra-b'), out = document.getElementById('esito-confronto');
    function show() {
      var x = +a.value, y = +b.value, won = [0, 0], drawn = 0, goals = [0, 0], lines = [];
      if (x === y) { out.innerHTML = '<p>Scegli due squadre diverse.</p>'; return; }
      data.matches.forEach(function (m) {
        if (!((m[1] === x && m[2] === y) || (m[1] === y && m[2] === x))) return;
        lines.push('<tr><td>' + m[0] + '</td><td class="testo">' + esc(data.clubs[m[1]]) + ' - ' + esc(data.clubs[m[2]]) + '</td><td>' + esc(m[3]) + '</td></tr>');
        var g = /^(\d)-(\d)$/.exec(m[3]);
        if (!g) return;
        var gx = m[1] === x ? +g[1] : +g[2], gy = m[1] === x ? +g[2] : +g[1];
        goals[0] += gx; goals[1] += gy;
        if (gx > gy) won[0]++; else if (gx < gy) won[1]++; else drawn++;
      });
      out.innerHTML = '<div class="scorre"><table><thead><tr><th>Giornata</th><th class="testo">Partita</th><th>Risultato</th></tr></thead><tbody>' +
        lines.join('') + '</tbody></table></div><p>' + esc(data.clubs[x]) + ' ' + won[0] + ' vittorie, ' + drawn + ' pareggi, ' +
        esc(data.clubs[y]) + ' ' + won[1] + ' vittorie; gol ' + goals[0] + '-' + goals[1] + '.</p>';
    }
    a.addEventListener('change', show); b.addEventListener('change', show); show();
  }
})();
)";

}  // namespace interchange
