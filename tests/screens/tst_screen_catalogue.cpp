// Every screen exists with its window caption, back colour and restored client
// size, in the registry's slot order.

#include "screens/Screens.h"

#include <QTest>

#include <set>

class ScreenCatalogueTest : public QObject {
  Q_OBJECT

 private slots:
  void everyScreenIsInItsSlot() {
    const auto catalogue = screenCatalogue();
    std::set<std::string_view> names;
    for (std::size_t slot = 0; slot < kScreenCount; ++slot) {
      QVERIFY(catalogue[slot] != nullptr);
      QCOMPARE(slotOf(catalogue[slot]->id), slot);
      names.insert(screenName(catalogue[slot]->id));
    }
    QCOMPARE(names.size(), kScreenCount);
  }

  void windowProperties_data() {
    QTest::addColumn<int>("slot");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<uint>("backColour");
    QTest::addColumn<QSize>("restoredClientTwips");
    struct Row {
      const char* name;
      const char* caption;
      uint colour;
      int width, height;
    };
    // One row per registry slot, in order.
    const Row rows[] = {
        {"frmTitolo", "Istituto Comprensivo di Valdessa -  Progetto Sorgenta - Olio e sua derivazione -", 0x000080FF,
         11505, 7275},
        {"frmProgetto", "Mappa Concettuale", 0x0080FF80, 8595, 6825},
        {"frmBotanica", "Cenni Botanici e Varietà", 0x000040C0, 11160, 7080},
        {"frmTecnicaCulturale", "Tecnica Culturale dell'Olivo", 0x0000FFFF, 9495, 6855},
        {"frmPropagazione", "Propagazione e ambiente adatto alla Cultura dell'ulivo", 0x00C0C0FF, 8730, 6495},
        {"frmAlimentazione", "Olio d'oliva e alimentazione", 0x00FF8080, 9390, 6315},
        {"frmProduzione", "La Produzione d'olivo", 0x0080C0FF, 11610, 6105},
        {"frmGruppoLavoro", "Il gruppo di lavoro - Istituto Comprensivo di Valdessa", 0x0080FF80, 10320, 7140},
        {"frmValdessa", "Olio d'oliva - La qualità.", 0x00C0FFFF, 11520, 8535},
        {"frmComposizioneOlive", "Composizione chimica dell'oliva", 0x0080C0FF, 10995, 6390},
        {"frmGrafici", "Grafici", 0x00FF0000, 10905, 6450},
        {"frmOliodoliva", "Dalla raccolta delle olive alla produzione", 0x0000C0C0, 9780, 5385},
        {"frmMetodiLavorazione", "Medoti di lavorazione dell'oliva", 0x00C0E0FF, 11205, 6930},
        {"frmSchedatecnica", "Scheda tecnica", 0x00C0FFFF, 11220, 6345},
        {"frmStoria", "Storia", 0x00FFC0FF, 9810, 5865},
        {"frmRacconto", "Racconti dell'olio", 0x00C0E0FF, 7005, 5730},
        {"frmProprietàAlimentari", "Proprietà alimentari dell'olio d'oliva", 0x00C0FFFF, 11400, 7965},
        {"frmOlioinCucina", "Olio d'oliva in Cucina", 0x00000080, 8145, 5715},
        {"frmMacchinari", "Macchinari per la lavorazione delle olive", 0x0080FFFF, 8370, 5550},
        {"frmSport", "Olio d'oliva nell'alimentazione dello sportivo", 0x00FFC0FF, 10350, 5670},
        {"frmRicettario", "Ricettario all'olio d'oliva e di olive", 0x00C0E0FF, 9735, 5520},
        {"frmRicettario1", "Ricettario all'olio d'oliva e di olive", 0x00C0E0FF, 8130, 5670},
        {"frmRicettario2", "Recettario all'olio d'oliva e di olive", 0x00C0E0FF, 9645, 6285},
        {"frmRicettario3", "Ricettario all'olio d'olive e di olive", 0x00C0E0FF, 10620, 6720},
        {"frmRicettario4", "Ricettario all'olio d'oliva e di olive", 0x00C0E0FF, 11220, 5340},
        {"frmRicettario5", "Ricettario all'olio d'oliva e di olive", 0x00C0E0FF, 9735, 5460},
        {"frmEuropa", "Europa dell'Euro", 0x00C00000, 9930, 6495},
        {"frmItalia", "Italia", 0x00FF0000, 9195, 5685},
        {"frmConsumoMondiale", "Consumo Mondiale dell'olio d'oliva", 0x0000C0C0, 9960, 6480},
        {"frmGraficoConsumoMondiale", "Consumo Mandiale di Olio", 0x00004080, 8790, 5340},
        {"frmConsumoItalia", "Consumo dell'olio d'oliva in Italia", 0x0080FF80, 8370, 5700},
        {"frmGraficoEsportazioniItalia", "Esportazioni di Olio d'oliva dall' Italia - Grafico", 0x00C00000, 9210, 5430},
        {"frmConsumoEuropa", "Consumo di Olio d'oliva in Europa", 0x00FF0000, 9180, 5340},
        {"frmGraficoConsumoEuropa", "Produzione di Olio di Oliva nell'Unione Europea", 0x00C00000, 9735, 5715},
        {"frmUlivoSalute", "Ulivo e Salute - Scheda Tecnica ", 0x0080FFFF, 9825, 5685},
        {"frmOlioSalute", "Olio e Salute", 0x00C00000, 10140, 5535},
        {"frmOlioCorvaso", "Oleificio Corvaso", 0x0000C0C0, 9675, 4950},
        {"frmOlioValdessese", "Olio d'Oliva nell'area Valdessese", 0x0000C0C0, 8040, 5685},
        {"frmCooperativaFiorente", "Cooperativa Fiorente di Valdessa", 0x00C0FFC0, 10110, 5370},
        {"frmCooperativaFiorente2", "Cooperativa Valdessa Fiorente", 0x0080FF80, 10380, 5415},
    };
    static_assert(std::size(rows) == kScreenCount);
    int slot = 0;
    for (const Row& row : rows) {
      QTest::newRow(row.name) << slot++ << QString::fromUtf8(row.name) << QString::fromUtf8(row.caption) << row.colour
                              << QSize(row.width, row.height);
    }
  }

  void windowProperties() {
    QFETCH(int, slot);
    QFETCH(QString, name);
    QFETCH(QString, caption);
    QFETCH(uint, backColour);
    QFETCH(QSize, restoredClientTwips);
    const ScreenDefinition& screen = *screenCatalogue()[std::size_t(slot)];
    const std::string_view actualName = screenName(screen.id);
    QCOMPARE(QString::fromUtf8(actualName.data(), qsizetype(actualName.size())), name);
    QCOMPARE(QString::fromUtf8(screen.caption.data(), qsizetype(screen.caption.size())), caption);
    QCOMPARE(screen.backColour.value, backColour);
    QCOMPARE(QSize(screen.designClientSize.width, screen.designClientSize.height), restoredClientTwips);
  }
};

QTEST_MAIN(ScreenCatalogueTest)
#include "tst_screen_catalogue.moc"
