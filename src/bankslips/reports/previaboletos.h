#pragma once
// The preview of the slips of one action ("Visualização de Boleto"), drawn
// by the slip layouts, from which the user prints.
#include "bankslips/rules/bancos/regrasbanco.h"
#include "bankslips/rules/impressaoboleto.h"
#include "bankslips/rules/resultado.h"
#include "platform/report/page.h"

#include <QList>
#include <QString>

class QWidget;

namespace lavrix::bankslips {

// The slips' pages in the standard layout with the bank's logo of the
// folder. Refused: a barcode that cannot be drawn.
Resultado<report::Document> DocumentoPreviaBoletos(const QList<FichaBoleto>& fichas, const RegrasBanco& regras,
                                                   const QString& pastaLogos);

// Shows them modally; "Não há boletos na lista!" when there are none, and a
// refusal of the drawing, as warnings.
void MostraPreviaBoletos(QWidget* pai, const QList<FichaBoleto>& fichas, const RegrasBanco* regras, const QString& pastaLogos);

} // namespace lavrix::bankslips
