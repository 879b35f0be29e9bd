// The book's screens as the web edition must show them: each screen's name,
// the caption its page carries as title, and the lists the tests walk.

export const screens = [
  ['frmTitolo', 'Istituto Comprensivo di Valdessa -  Progetto Sorgenta - Olio e sua derivazione -'],
  ['frmProgetto', 'Mappa Concettuale'],
  ['frmGruppoLavoro', 'Il gruppo di lavoro - Istituto Comprensivo di Valdessa'],
  ['frmStoria', 'Storia'],
  ['frmRacconto', "Racconti dell'olio"],
  ['frmBotanica', 'Cenni Botanici e Varietà'],
  ['frmPropagazione', "Propagazione e ambiente adatto alla Cultura dell'ulivo"],
  ['frmTecnicaCulturale', "Tecnica Culturale dell'Olivo"],
  ['frmProduzione', "La Produzione d'olivo"],
  ['frmComposizioneOlive', "Composizione chimica dell'oliva"],
  ['frmGrafici', 'Grafici'],
  ['frmSchedatecnica', 'Scheda tecnica'],
  ['frmMetodiLavorazione', "Medoti di lavorazione dell'oliva"],
  ['frmMacchinari', 'Macchinari per la lavorazione delle olive'],
  ['frmOliodoliva', 'Dalla raccolta delle olive alla produzione'],
  ['frmOlioinCucina', "Olio d'oliva in Cucina"],
  ['frmProprietàAlimentari', "Proprietà alimentari dell'olio d'oliva"],
  ['frmValdessa', "Olio d'oliva - La qualità."],
  ['frmSport', "Olio d'oliva nell'alimentazione dello sportivo"],
  ['frmRicettario', "Ricettario all'olio d'oliva e di olive"],
  ['frmRicettario1', "Ricettario all'olio d'oliva e di olive"],
  ['frmRicettario2', "Recettario all'olio d'oliva e di olive"],
  ['frmRicettario3', "Ricettario all'olio d'olive e di olive"],
  ['frmRicettario4', "Ricettario all'olio d'oliva e di olive"],
  ['frmRicettario5', "Ricettario all'olio d'oliva e di olive"],
  ['frmAlimentazione', "Olio d'oliva e alimentazione"],
  ['frmConsumoEuropa', "Consumo di Olio d'oliva in Europa"],
  ['frmConsumoItalia', "Consumo dell'olio d'oliva in Italia"],
  ['frmConsumoMondiale', "Consumo Mondiale dell'olio d'oliva"],
  ['frmCooperativaFiorente', 'Cooperativa Fiorente di Valdessa'],
  ['frmCooperativaFiorente2', 'Cooperativa Valdessa Fiorente'],
  ['frmEuropa', "Europa dell'Euro"],
  ['frmGraficoConsumoEuropa', "Produzione di Olio di Oliva nell'Unione Europea"],
  ['frmGraficoConsumoMondiale', 'Consumo Mandiale di Olio'],
  ['frmGraficoEsportazioniItalia', "Esportazioni di Olio d'oliva dall' Italia - Grafico"],
  ['frmItalia', 'Italia'],
  ['frmOlioCorvaso', 'Oleificio Corvaso'],
  ['frmOlioSalute', 'Olio e Salute'],
  ['frmOlioValdessese', "Olio d'Oliva nell'area Valdessese"],
  ['frmUlivoSalute', 'Ulivo e Salute - Scheda Tecnica '],
].map(([name, caption]) => ({ name, caption, title: pageTitle(name, caption), file: pageFile(name) }));

export const bookName = 'Olio di oliva e sua derivazione';

// The search of the whole book, a page of its own.
export const searchPage = { file: 'cerca.html', title: `Cerca nel libro \u2013 ${bookName}` };

// A page's title: its screen's caption (without the separator some end
// with), what tells it from screens of the same caption, and the book. The
// four recipe screens that share one caption are told apart by their first
// recipes.
function pageTitle(name, caption) {
  const recipeTitles = {
    frmRicettario: 'antipasto di olive',
    frmRicettario1: 'olive fritte',
    frmRicettario4: 'insalata tunisina',
    frmRicettario5: 'peperoni alle olive',
  };
  const shown = caption.replace(/\s+/g, ' ').trim().replace(/[\s\-\u2013]+$/, '');
  const distinct = recipeTitles[name] ? `${shown}: ${recipeTitles[name]}` : shown;
  return `${distinct} \u2013 Olio di oliva e sua derivazione`;
}

// A screen's name with its accents taken off, as file names and ids use it.
export function ascii(name) {
  return name.normalize('NFD').replace(/[\u0300-\u036f]/g, '');
}

export function pageFile(name) {
  return name === 'frmTitolo' ? 'index.html' : `${ascii(name)}.html`;
}

export function screenNamed(name) {
  const found = screens.find((s) => s.name === name || ascii(s.name) === name);
  if (!found) throw new Error(`no screen named ${name}`);
  return found;
}

// The concept map's links in keyboard order (top to bottom, then left to
// right on the designed screen), each with the screen it leads to.
export const conceptMapLinks = [
  ['Label9', 'frmAlimentazione'],
  ['Label3', 'frmMetodiLavorazione'],
  ['Label4', 'frmBotanica'],
  ['Label14', 'frmUlivoSalute'],
  ['Label8', 'frmValdessa'],
  ['Label7', 'frmProprietàAlimentari'],
  ['Label11', 'frmProduzione'],
  ['Label10', 'frmOliodoliva'],
  ['Label15', 'frmOlioSalute'],
  ['Label5', 'frmPropagazione'],
  ['Label16', 'frmOlioValdessese'],
  ['Label6', 'frmTecnicaCulturale'],
  ['Label12', 'frmOlioinCucina'],
  ['Label17', 'frmOlioCorvaso'],
  ['Label18', 'frmCooperativaFiorente'],
  ['Label13', 'frmRicettario'],
].map(([id, target]) => ({ id, target: screenNamed(target) }));

// The concept map's words: its title box, its group box and its links.
export const conceptMapWords = [
  "OLIO D'OLIVA E SUA DERIVAZIONE", "La Pianta dell'ulivo", 'Cooperativa Valdessa Fiorente', 'Olearia Corvaso',
  "Olio nell'area Valdessese", 'Olio e Salute', 'Ulivo e salute', "Ricette all'olio d'oliva",
  "Olio d'oliva in Cucina", "Produzione dell'olivo", 'Raccolta delle olive', "Composizione dell'olio d'oliva",
  "Qualità dell'olio d'oliva", "Olio d'oliva e Alimentazione", 'Tecnica Culturale',
  'Propagazione e ambiente adatto alla cultura', 'Cenni Botanici e varietà', "La produzione dell'olio",
];

// The screens "Stampa tutte le pagine" prints, in order.
export const printAllList = [
  'frmTitolo', 'frmProgetto', 'frmGruppoLavoro', 'frmStoria', 'frmRacconto', 'frmBotanica', 'frmPropagazione',
  'frmTecnicaCulturale', 'frmProduzione', 'frmComposizioneOlive', 'frmGrafici', 'frmSchedatecnica',
  'frmMetodiLavorazione', 'frmMacchinari', 'frmOliodoliva', 'frmOlioinCucina', 'frmProprietàAlimentari',
  'frmValdessa', 'frmSport', 'frmRicettario', 'frmRicettario1', 'frmRicettario2', 'frmRicettario3',
  'frmRicettario4', 'frmRicettario5',
].map(screenNamed);

// The title screen's two information boxes: the link that opens each and its title.
export const titleBoxes = [
  { link: 'Label3', title: 'INFORMAZIONE PRELIMINARI' },
  { link: 'Label6', title: 'LA SCUOLA E TERRITORIO' },
];
