#pragma once
// The slip's pages: the payer's receipt and the compensation slip of the
// collection standard, in the three print layouts (standard, with a
// delivery receipt, payment book), drawn on a positioned form.
#include "bankslips/rules/impressaoboleto.h"
#include "platform/report/positionedform.h"

#include <QImage>
#include <QList>
#include <QString>

namespace lavrix::bankslips {

// The bank's logo of the folder: <number>.png, .bmp or .jpg (the number in
// three digits, or as it is written); a null image when there is none.
QImage LogoBanco(const QString& pastaLogos, int numeroBanco);

// Draws the slips: one per page (standard, with delivery receipt), three per
// page (payment book). *erro is set when a barcode could not be drawn.
void DesenhaBoletos(report::PositionedForm& form, const QList<FichaBoleto>& fichas, const RegrasBanco& regras,
                    LayoutImpressao layout, const QImage& logo, QString* erro = nullptr);

} // namespace lavrix::bankslips
