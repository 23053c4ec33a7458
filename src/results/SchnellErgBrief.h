#pragma once
#include "controls/Accessor.h"
// Result page "00": the covering letter.
#include "results/PageFill.h"
#include "results/ResultPage.h"

class RectControl;
class RoundRectControl;

// What the letter reads: the client's person data as the person tab shows it.
struct SchnellErgBriefInputs {
    QString sex;  // text of Comb_Sex_01, empty with nothing chosen
    QString vorname, name, strasse, plz, ort;
};

// Salutation and address block; everything else on the letter is fixed.
PageFill fillSchnellErgBrief(const SchnellErgBriefInputs& in);
SchnellErgBriefInputs readSchnellErgBriefInputs();

// The letter body, one entry per line.
extern const QStringList letterBody;

class SchnellErgBrief : public ResultPage {
    Q_OBJECT
public:
    explicit SchnellErgBrief(QWidget* parent = nullptr);
    void UpdateNow() override;

    XStaticText *Laba_AnschrText_01, *STFoerderung, *Labt_ErsparRe_01, *Laba_Anrede_01, *StaticText71;
    XStaticText *Laba_NameB_01, *Laba_StrasseB_01, *Laba_PLZOrtB_01, *Laba_AnredeB_01;
    RoundRectControl* RoundRectangle1;
    RectControl* Rectangle1;
};

// The single instance, made hidden when none exists.
ZELV_ACCESSOR(SchnellErgBrief)
