#pragma once
// The firm's header of the utilities' listings: the firm's name and the
// title centred, the date and page on the right, the logo placed by the
// settings row (210 units to the right of its left) or hidden without one.
#include "core/routines/logorelatorio.h"
#include "platform/report/bandedreport.h"

#include <QImage>
#include <QString>

namespace lavrix::case_utilities {

void CabecalhoFirmaRelatorio(report::Band& cab, const QString& empresa, const QImage& logo, core::PosicaoLogo posicao,
                             qreal largura, const QString& titulo);

} // namespace lavrix::case_utilities
