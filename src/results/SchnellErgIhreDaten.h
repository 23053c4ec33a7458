#pragma once
#include "controls/Accessor.h"
// Result page "01": the summary of the inputs.
#include "results/PageFill.h"
#include "results/ResultPage.h"

// Everything the summary shows, as the input tabs, Variablen and the tax results hold it.
struct SchnellErgIhreDatenInputs {
    // Texts of the person tab.
    QString sex, vorname, name, gebdat, veranl, famStand, ort, bLand, berufsGr;
    QString vornameG, nameG, gebdatG, berufsGG;
    // Texts of the tax details.
    QString sozpfl, artGRV, artKV, sozpflG, artGRVG, artKVG, kiStpfl;
    // Models tab.
    bool basPot = false, basDyn = false, basisR = false;
    QString zahlweise;  // text of Comb_ZW_01
    // Values of Variablen.
    double kvzPro = 0, kvzProG = 0, kvpvBasis = 0, agzuKVPV = 0, kvpvBtrG = 0;
    double jBrutto = 0, grv = 0, basisBtg = 0, vWerk = 0, jBruttoG = 0, grvG = 0, basisBtgG = 0, vWerkG = 0;
    double rvlvKap = 0, rvoKap = 0, riester = 0, hur = 0, btgAV = 0, btgBU = 0;
    qint32 endalter = 0;
    double sonstEK = 0, sonsVors = 0, hinzu = 0, freib = 0, kindfrei = 0, spSteuer = 0, stbAV = 0, svbAV = 0;
    double indEB = 0;
    QString standBer;
    qint32 seiten = 0;
    // Results of the current-year tax.
    double werbkost = 0;
    qint64 zve = 0;  // whole euros, 64 bits as the tax holds it
    bool altein = false;
    ProgramVersion version = programVersion;
};

PageFill fillSchnellErgIhreDaten(const SchnellErgIhreDatenInputs& in);
SchnellErgIhreDatenInputs readSchnellErgIhreDatenInputs();

// A number as the page writes rates and ages: German decimal comma, as many decimals as it
// has (1.05 → "1,05", 1.1 → "1,1"), whatever the machine's locale.
QString numberText(double x);

class SchnellErgIhreDaten : public ResultPage {
    Q_OBJECT
public:
    explicit SchnellErgIhreDaten(QWidget* parent = nullptr);
    void UpdateNow() override;
};

// The single instance, made hidden when none exists.
ZELV_ACCESSOR(SchnellErgIhreDaten)
