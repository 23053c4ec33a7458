#pragma once
// What the four model pages (Potential, Dynamik, Individuell, Individuell with a single
// premium) have in common: the inputs every one of them reads, the first and best years
// of both saving parts, the a)/b) layout switch, the term sentence, the chart heading and
// the disclaimer, and the page class that shows the model's chart as its backdrop.
#include <QImage>
#include <QString>
#include <algorithm>
#include <span>

#include "results/PageFill.h"
#include "results/ResultPage.h"
#include "state/YearTable.h"

// What every model page reads of the calculation, the state and the main window.
struct ModelPageInputs {
    ZelvBASIS::YearTable table;  // a copy of the year table
    int period = 0;              // observation period in years
    int term = 0;                // tariff term T in years
    double zahlweise = 0;        // payments per year (Rewe_ZW_01)
    QString zahlweiseText;       // text of Comb_ZW_01, e.g. "monatlich"
    QString altEink;             // text of Comb_AltEink_01, "Ja" or "Nein"
    QString sex, surname;        // Comb_Sex_01, boxe_Name_01
    int startYear = 0;           // the first plan year
    QString standBer;            // legal-state stamp, e.g. "Stand 01.01.2018"
    double tempBL = 0;           // existing basic-pension contributions counted in

    // A cell of the table; 0 for a row the table does not hold.
    double cell(int row, int column) const;
    // The last row of the period, or -1 when the period lies outside 1..51 rows.
    int lastRow() const { return period >= 1 && period <= ZelvBASIS::YearTable::Rows ? period - 1 : -1; }
    double last(int column) const { return cell(lastRow(), column); }
    // Payments per year, at least one.
    double Z() const { return std::max(1.0, zahlweise); }
    // Part a) counts unless the retirement-income advantages are switched off.
    bool partA() const;
    double A() const { return partA() ? 1.0 : 0.0; }
    // A sum over the term as an amount per payment; 0 without a positive term.
    double perPayment(double sum) const { return term > 0 ? sum / term / Z() : 0.0; }
};

// Gathers the common inputs from the state, the year table and the main window's tabs.
ModelPageInputs readModelPageInputs();

// Highest yearly saving of part a) (column 9) and part b) (the model's saving column less
// part a) when it counts), with their calendar years; of equal values the earliest stays.
struct BestYears {
    double MaxFoerd = 0;
    int MaxFoerdJahr = 0;
    double MaxB = 0;
    int MaxBJahr = 0;
    // Into a page's own properties.
    void store(double& maxA, qint32& yearA, double& maxB, qint32& yearB) const
    {
        maxA = MaxFoerd, yearA = MaxFoerdJahr, maxB = MaxB, yearB = MaxBJahr;
    }
};
BestYears bestYears(const ModelPageInputs& in, int savingColumn);

// How one model page names and places what it shares with the others.
struct ModelPageShape {
    const char* model;           // "Potential", "Dynamik", "Individuell"
    int savingColumn;            // the model's yearly tax saving
    const char* partAFirst;      // amount of part a) in the first year
    bool partAFirstTimesA;       // that amount is taken times A
    const char* partBFirst;      // amount of part b) in the first year
    const char* partBBest;       // caption of the best year of part b)
    const char* partBAverage;    // caption of the average of part b); null: none written
    int topB1, topB2;            // block b) and its average with part a) shown
    int topB1Alone, topB2Alone;  // the same with part a) hidden
    const char* termLabel;       // the sentence over the whole term
};

// First and best years of both parts (captions and amounts).
void writeYears(PageFill& fill, const ModelPageInputs& in, const ModelPageShape& shape, const BestYears& best);
// "- Durchschnittlicher monatlicher Steuervorteil über 27 Jahre" on both average captions.
void writeAverageCaptions(PageFill& fill, const ModelPageInputs& in, const ModelPageShape& shape);
// Block a) shown or hidden; block b) labelled and placed to match.
void writeLayout(PageFill& fill, const ModelPageInputs& in, const ModelPageShape& shape);
// "Für die gesamte Laufzeit ergibt sich ..." for the outlay d (contributions less savings).
QString termSentence(double d);
// "Persönlicher Verlauf der Basisrente <model> für Herrn <surname>".
QString chartHeading(const ModelPageInputs& in, const ModelPageShape& shape);
// "Steuerliche Betrachtung nach <stamp> unter Grundlage Ihrer Angaben ...".
QString disclaimer(const ModelPageInputs& in);
// The sentence of a rising contribution, in three lines: the first and third end beside
// the first and last amount.
QString risingSentence(const QString& zahlweiseText, const char* dynamikWords, double rate, const QString& lastWords);

// A model page: its chart is the window's backdrop, painted from the top left corner.
class ModelPage : public ResultPage {
    Q_OBJECT
public:
    QImage backdrop() const;

protected:
    ModelPage(const PageInfo& page, std::span<const Form::Row> content, QWidget* parent);
    // Applies the fill, sets the chart of the model key as backdrop and writes date and
    // footer.
    void applyModelFill(const PageFill& fill, const QString& chartKey);
    void paintEvent(QPaintEvent* event) override;
};
