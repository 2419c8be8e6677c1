#pragma once
// The FEBRABAN codes of the CNAB 240 collection files: the movement a
// remittance asks for, the occurrences a return reports with their
// meaning, and the texts of the rejection reasons.
#include "bankslips/record/titulo.h"
#include "bankslips/rules/bancos/regrasbanco.h"

#include <QString>

namespace lavrix::bankslips {

// The remittance's movement code: "01" register, "06" due-date change,
// "02" write-off request.
QString MovimentoRemessaCnab240(OcorrenciaTitulo ocorrencia);

// The kind of a return occurrence of that bank: "02" registered; "03",
// "26" and "30" rejected; "06" and "17" paid; "09" a write-off only for
// banks 1, 33, 422, 748 and 756 (another bank's "09" is judged otherwise);
// anything else other.
ClasseOcorrencia ClasseOcorrenciaCnab240(int banco, const QString& codigo);

// The return occurrence's description ("Liquidação", "Entrada Rejeitada"...);
// an unknown code is named as such.
QString DescricaoOcorrenciaCnab240(const QString& codigo);

// The description of a rejection reason of the return ("08" "Nosso Número
// Inválido"...); an unknown code is named as such.
QString DescricaoMotivoRejeicaoCnab240(const QString& codigo);

} // namespace lavrix::bankslips
