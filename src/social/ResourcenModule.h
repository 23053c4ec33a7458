#pragma once
// Files carried inside the program (Qt resources): the tariff workbooks, the logo and the
// program description. Each accessor reads its file on first use and keeps it for the run;
// callers share the result and do not change it.
#include <QByteArray>
#include <QImage>

namespace ResourcenModule {
// Workbook bytes (.xls, BIFF8).
const QByteArray& Ablauf_50();   // maturity values at a contribution of 50
const QByteArray& Ablauf_242();  // maturity values at a contribution of 242
const QByteArray& RentenfakGR(); // annuity factors by birth year and pension start age
// The logo; a null image when it cannot be decoded (then the next call tries again).
QImage Hemro_Originaljpg();
// The program description (PDF bytes).
const QByteArray& ProgrammbeschreibungZelvMorvik();
}  // namespace ResourcenModule
