#pragma once
#include "controls/Accessor.h"
// Estimator of the deductible basic share of a private health-insurance premium; a modal
// window reached through KV_Ermittlung(), created hidden on first use.
#include <QDialog>

#include "controls/Form.h"

class KV_Ermittlung : public QDialog {
    Q_OBJECT
public:
    explicit KV_Ermittlung(QWidget* parent = nullptr);

    void SetColors(const QColor& c1, const QColor& c2, const QColor& c3);

    Form::Registry controls;
};

ZELV_ACCESSOR(KV_Ermittlung)
