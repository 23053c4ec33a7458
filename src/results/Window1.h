#pragma once
#include "controls/Accessor.h"
// Test form of the best-of comparison: a field for every input of Guenstiger but the two
// civil-servant flags, "Berechnen" runs one comparison and shows the deductible amounts of
// the law versions and the advantage. Opened only by the person tab's hidden test button.
#include <QDialog>

#include "controls/Form.h"

class QCheckBox;
class QComboBox;
class QPushButton;
class NumberEditField;
class TextEditField;

class Window1 : public QDialog {
    Q_OBJECT
public:
    explicit Window1(QWidget* parent = nullptr);

    // "Berechnen": one comparison from what the fields hold now.
    void BevelButton1_Action();
    // A confirmed year shows as four plain digits, held within the years the rules know.
    void Jahr_ValueChanged(double value);
    // Ends the instance, so the next opening starts from the form again.
    static void discard();

    Form::Registry controls;

    NumberEditField *Jahr, *AnzMonBasisNeu, *AnzMonBasisNeu2, *SozEK, *SozEKG, *KVPVBasis_01, *KVPVBtr_02;
    NumberEditField *JBasisBtg, *JBasisBtgG, *MBasisBtgNeu, *MBasisBtgNeu2, *Zuzahlung, *VWBtg, *VWBtgG;
    NumberEditField *Hinzu, *SonsVors;
    QComboBox *BLand, *Veranlagung, *ArtGrv, *ArtGRVG, *KVTyp, *KVTypG;
    QCheckBox *FiktSV_1, *FiktSV_2, *SVPflicht, *SVPflichtG, *PVKinder;
    QPushButton* BevelButton1;
    TextEditField *VA2004alt, *VA2004Neu, *VA2005, *VA2010, *VAGuenstiger;

private:
    double boundedYear();
};

ZELV_ACCESSOR(Window1)
