#pragma once
// The adviser's acts on an offer, through the real widgets, for the tests that hold an offer
// reached one way against its twin (OfferTwin.h).
#include <QComboBox>
#include <QTest>
#include <string>
#include <vector>

#include "controls/CheckboxControl.h"
#include "controls/DateEditfield.h"
#include "controls/NumberEditField.h"
#include "input/TabEinkommen.h"
#include "input/TabModelle.h"
#include "input/TabPerson.h"
#include "input/TabSteuer.h"
#include "support/OfferTwin.h"
#include "support/Typing.h"

namespace offeracts {

// A plan entry typed and left; play() holds what it says.
inline Act typed(PlanEntry field, const char* text, QStringList said = {})
{
    return {text, [step = Step{field, text, std::move(said)}](OfferTwinTest& t) { t.play(step); }, {}};
}

inline Act gross(const char* amount)
{
    return {std::string("gross ") + amount,
            [amount](OfferTwinTest& t) {
                t.showTab(1);
                type(t.income()->boxe_JBrutto_01, QString::fromUtf8(amount));
            },
            {}};
}

// Married, assessed jointly: the spouse born on `birth`, an employee earning `amount` a year.
inline Act spouse(const char* birth, const char* amount)
{
    return {std::string("spouse ") + birth + ", " + amount,
            [birth, amount](OfferTwinTest& t) {
                t.showTab(0);
                choose(t.person()->Comb_FamStand_01, "verheiratet");
                choose(t.person()->Comb_Veranl_01, "Splitting");
                type(t.person()->boxe_GebdatG_01, QString::fromUtf8(birth));
                choose(t.person()->Comb_BerufsGG_01, "Arbeitnehmer");
                t.showTab(1);
                ASSERT_TRUE(t.income()->boxe_JBruttoG_01->isVisibleTo(t.window()));
                type(t.income()->boxe_JBruttoG_01, QString::fromUtf8(amount));
            },
            {}};
}

// Bayern, no church tax.
inline Act bayernNoChurchTax()
{
    return {"Bayern, no church tax",
            [](OfferTwinTest& t) {
                t.showTab(0);
                choose(t.person()->Comb_BLand_01, "Bayern");
                t.showTab(1);
                t.details([](TabSteuer* s) { choose(s->Comb_KiStpfl_01, "Nein"); });
            },
            {}};
}

// Individuell ticked on the models tab.
inline void tickIndividuell(OfferTwinTest& t)
{
    t.showTab(2);
    if (!t.models()->Chec_BasisR_01->Value)
        QTest::mouseClick(t.models()->Chec_BasisR_01, Qt::LeftButton);
    ASSERT_TRUE(t.models()->Chec_BasisR_01->Value);
}

// Individuell ticked and the contribution typed and left.
inline Act individuell(const char* amount, QStringList said = {})
{
    return {std::string("Individuell ") + amount,
            [amount](OfferTwinTest& t) {
                tickIndividuell(t);
                type(t.models()->boxe_IndBtr_01, QString::fromUtf8(amount));
            },
            said};
}

// Individuell ticked and the single premium typed and left (the payment mode "Einmalbeitrag").
inline Act singlePremium(const char* amount, QStringList said = {})
{
    return {std::string("single premium ") + amount,
            [amount](OfferTwinTest& t) {
                tickIndividuell(t);
                ASSERT_TRUE(t.models()->boxe_IndEB_01->isVisibleTo(t.models()));
                type(t.models()->boxe_IndEB_01, QString::fromUtf8(amount));
            },
            said};
}

// A model's box on the models tab clicked.
inline Act clicked(CheckboxControl* TabModelle::*box)
{
    return {"click",
            [box](OfferTwinTest& t) {
                t.showTab(2);
                QTest::mouseClick(t.models()->*box, Qt::LeftButton);
            },
            {}};
}

// A row of a list on the models tab picked.
inline Act picked(QComboBox* TabModelle::*list, const char* row, QStringList said = {})
{
    return {row,
            [list, row](OfferTwinTest& t) {
                t.showTab(2);
                choose(t.models()->*list, QString::fromUtf8(row));
            },
            said};
}

inline Act paymentMode(const char* mode, QStringList said = {}) { return picked(&TabModelle::Comb_ZW_01, mode, said); }

// "Basisrentenmodell einbeziehen": "Nein", "Potential" or "Dynamik".
inline Act included(const char* model) { return picked(&TabModelle::Comb_CoMod_01, model); }

inline Act tariff(const char* name, QStringList said = {}) { return picked(&TabModelle::Comb_Tarif_01, name, said); }

// "Angebot speichern", "Standarddaten", "Angebot laden"; `said` is what the load says.
inline Act saveStandardDataLoad(QStringList said = {})
{
    return {"save, Standarddaten, load",
            [](OfferTwinTest& t) {
                t.saveOffer();
                t.standardData();
                t.messages->entries.clear();
                EXPECT_TRUE(t.loadOffer(QStringLiteral("Test")));
            },
            said};
}

inline std::vector<Act> operator+(std::vector<Act> a, const std::vector<Act>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

}  // namespace offeracts
