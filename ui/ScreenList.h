#pragma once
// The 40 screens, in the order of the screen registry's slots: the one list
// from which the screen identifiers, their names and the catalogue of
// definitions are all made. Each entry is the C++ identifier and the screen's
// name as handlers, items and tools know it (UTF-8: one name keeps an accent
// that an identifier cannot hold).

#define OLIO_FOR_EACH_SCREEN(SCREEN) \
  SCREEN(frmTitolo, "frmTitolo") \
  SCREEN(frmProgetto, "frmProgetto") \
  SCREEN(frmBotanica, "frmBotanica") \
  SCREEN(frmTecnicaCulturale, "frmTecnicaCulturale") \
  SCREEN(frmPropagazione, "frmPropagazione") \
  SCREEN(frmAlimentazione, "frmAlimentazione") \
  SCREEN(frmProduzione, "frmProduzione") \
  SCREEN(frmGruppoLavoro, "frmGruppoLavoro") \
  SCREEN(frmValdessa, "frmValdessa") \
  SCREEN(frmComposizioneOlive, "frmComposizioneOlive") \
  SCREEN(frmGrafici, "frmGrafici") \
  SCREEN(frmOliodoliva, "frmOliodoliva") \
  SCREEN(frmMetodiLavorazione, "frmMetodiLavorazione") \
  SCREEN(frmSchedatecnica, "frmSchedatecnica") \
  SCREEN(frmStoria, "frmStoria") \
  SCREEN(frmRacconto, "frmRacconto") \
  SCREEN(frmProprietaAlimentari, "frmProprietàAlimentari") \
  SCREEN(frmOlioinCucina, "frmOlioinCucina") \
  SCREEN(frmMacchinari, "frmMacchinari") \
  SCREEN(frmSport, "frmSport") \
  SCREEN(frmRicettario, "frmRicettario") \
  SCREEN(frmRicettario1, "frmRicettario1") \
  SCREEN(frmRicettario2, "frmRicettario2") \
  SCREEN(frmRicettario3, "frmRicettario3") \
  SCREEN(frmRicettario4, "frmRicettario4") \
  SCREEN(frmRicettario5, "frmRicettario5") \
  SCREEN(frmEuropa, "frmEuropa") \
  SCREEN(frmItalia, "frmItalia") \
  SCREEN(frmConsumoMondiale, "frmConsumoMondiale") \
  SCREEN(frmGraficoConsumoMondiale, "frmGraficoConsumoMondiale") \
  SCREEN(frmConsumoItalia, "frmConsumoItalia") \
  SCREEN(frmGraficoEsportazioniItalia, "frmGraficoEsportazioniItalia") \
  SCREEN(frmConsumoEuropa, "frmConsumoEuropa") \
  SCREEN(frmGraficoConsumoEuropa, "frmGraficoConsumoEuropa") \
  SCREEN(frmUlivoSalute, "frmUlivoSalute") \
  SCREEN(frmOlioSalute, "frmOlioSalute") \
  SCREEN(frmOlioCorvaso, "frmOlioCorvaso") \
  SCREEN(frmOlioValdessese, "frmOlioValdessese") \
  SCREEN(frmCooperativaFiorente, "frmCooperativaFiorente") \
  SCREEN(frmCooperativaFiorente2, "frmCooperativaFiorente2")
