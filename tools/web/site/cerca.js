// The search page: the screens holding every word of the query, in the
// book's order, each with its title and the first passage holding the
// query's first word, the query's words marked in it. The words' stems were
// written into the index by olio-web with the same rule as olioViste.words.
'use strict';

(() => {
  const index = window.olioIndice ?? [];
  const { words } = olioViste;
  const around = 90;  // characters of context on either side

  // The passage's words with their stems from the index where they line up.
  const passageWords = (passage) => {
    const found = words(passage.x);
    const stems = passage.s ? passage.s.split(' ') : [];
    if (stems.length === found.length) found.forEach((word, i) => { word.stem = stems[i]; });
    return found;
  };

  const find = (query) => {
    const terms = words(query).map((w) => w.stem);
    if (terms.length === 0) return [];
    const wanted = new Set(terms);
    const hits = [];
    for (const page of index) {
      const present = new Set(page.p.flatMap((passage) => (passage.s ? passage.s.split(' ') : [])));
      if (!terms.every((term) => present.has(term))) continue;
      for (const passage of page.p) {
        const all = passageWords(passage);
        if (!all.some((w) => w.stem === terms[0])) continue;
        hits.push({ page, passage, marks: all.filter((w) => wanted.has(w.stem)) });
        break;
      }
    }
    return hits;
  };

  // The passage cut to a snippet around its first mark, the marks as <mark>.
  const snippet = ({ passage, marks }) => {
    const text = passage.x;
    const from = Math.max(0, marks[0].start - around);
    const to = Math.min(text.length, marks[0].start + marks[0].length + around);
    const out = document.createElement('p');
    out.className = 'snippet';
    let at = from;
    if (from > 0) out.append('… ');
    for (const mark of marks) {
      if (mark.start < at || mark.start + mark.length > to) continue;
      out.append(text.slice(at, mark.start));
      const marked = document.createElement('mark');
      marked.textContent = text.slice(mark.start, mark.start + mark.length);
      out.append(marked);
      at = mark.start + mark.length;
    }
    out.append(text.slice(at, to));
    if (to < text.length) out.append(' …');
    return out;
  };

  const show = (query) => {
    const list = document.getElementById('risultati');
    const status = document.getElementById('esito');
    list.replaceChildren();
    if (!query.trim()) {
      status.textContent = '';
      return;
    }
    const hits = find(query);
    status.textContent = hits.length === 0 ? `Nessuna pagina contiene «${query}».`
      : hits.length === 1 ? `Una pagina contiene «${query}».` : `${hits.length} pagine contengono «${query}».`;
    for (const hit of hits) {
      const item = document.createElement('li');
      const link = document.createElement('a');
      link.href = `${hit.page.f}#cerca=${encodeURIComponent(query)}`;
      link.textContent = hit.page.t;
      link.className = 'result';
      const heading = document.createElement('h2');
      heading.append(link);
      item.append(heading, snippet(hit));
      list.append(item);
    }
  };

  const query = new URLSearchParams(window.location.search).get('q') ?? '';
  const field = document.getElementById('parole');
  field.value = query;
  show(query);
})();
