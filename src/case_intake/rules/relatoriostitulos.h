#pragma once
// What the two title-import reports print of a row: the prescription and
// filing warnings, the folder line, the dates, and the remittance number
// the options propose for a client.
#include "case_intake/data/statustitulodados.h"

#include <QDate>
#include <QString>
#include <optional>

namespace lavrix::case_intake {

// "Fatura prescrita" when the due date plus the years falls before the
// compared date; empty otherwise (also without either date).
QString PrescricaoTitulo(const QDate& vencimento, int anos, const QDate& comparada);
// "Título Ajuizado" for a title sent to court ("03").
QString AjuizamentoTitulo(const QString& ajuizamento);
// The folder the title went to: created for it (nova_pasta 0) or added to.
QString LinhaPastaTitulo(const TituloImportado& t);
// The number a client's report proposes: its company's last remittance, or 1.
int RemessaProposta(const std::optional<int>& numRemessa);

// The date the due date is compared with.
enum class ComparacaoVencimento { DataImportacao, DataAtual };

struct OpcoesRelTitulos {
    int anosPrescricao = 5;
    ComparacaoVencimento comparacao = ComparacaoVencimento::DataImportacao;
    QDate hoje; // the server's date, for DataAtual
};
QDate DataComparadaTitulo(const TituloImportado& t, const OpcoesRelTitulos& o);

} // namespace lavrix::case_intake
