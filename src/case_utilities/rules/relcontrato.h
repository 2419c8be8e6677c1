#pragma once
// The texts and decisions of the contracts report: the term, renewal and
// status texts of the listing and of the analytic report, the two party
// texts of a contract, the other party of a listing line and the
// correction of the analytic report's values to today.
#include "case_utilities/data/relcontratodados.h"

#include <functional>

namespace lavrix::case_utilities {

// "Aguard. Assinatura" … "Rescindido" for 0..4; empty otherwise.
QString TextoStatusContrato(int status);
// Listing: "Indeterminado", "Dia(s)", "Mes(es)", "Ano(s)" for Vig_Tipo 0..3,
// preceded by Vig_Prazo and a blank when it is not zero.
QString TextoPrazoListagem(int vigTipo, int vigPrazo);
// Listing: "Não Renovável", "Automática", "Negociada".
QString TextoRenovacaoListagem(int renTipo);
// Analytic: "Indeterminado", or the term followed by " dias", " meses" or " anos".
QString TextoPrazoAnalitico(int vigTipo, int vigPrazo);
// Analytic: "Não renovável", "Automática", "Negociável".
QString TextoRenovacaoAnalitico(int renTipo);
// The payable/receivable statuses 0..7 ("Aguardando Câmbio" the last).
QString TextoStatusCprContrato(int status);

// The two party texts of a contract: "( kind )" and a line break, then each
// party's name with ";" and a line break (parte 1 into the first, any other
// into the second), five blanks at the end; both empty without parties.
QPair<QString, QString> MontaPartesContrato(const QList<ParteContrato>& partes, const QString& tipoParte1,
                                            const QString& tipoParte2);
// The supplier's name when the contract is not with a client, else the client's.
QString OutraParteListagem(const LinhaRelContrato& l);

// Corrects the folder, object and movement values of the analytic report by
// each folder's index from its registration date to hoje, through corrige
// (called once per distinct index, origin date and value).
using CorrecaoValor = std::function<Currency(const QString& indice, const QDate& origem, const QDate& final, Currency valor)>;
void CorrigeValoresAnalitico(RelAnalitico& r, const QDate& hoje, const CorrecaoValor& corrige);

} // namespace lavrix::case_utilities
