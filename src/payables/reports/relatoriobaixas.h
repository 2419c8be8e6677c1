#pragma once
// The payments screen's printouts: the list "Relatório de Baixas" with the
// two header lines of its filters and the total, and the voucher
// "Contas a Pagar", each payment twice on its page with the firm's name,
// address and logo.
#include "core/routines/logorelatorio.h"
#include "payables/data/baixas.h"
#include "platform/money/currency.h"
#include "platform/report/bandedreport.h"

#include <QList>
#include <QStringList>
#include <memory>

namespace lavrix::payables {

struct LinhaListagemBaixas {
    QString numdoc, tipodocOr, numDocOr, clifor, tipodoc, tipoLancamento;
    Currency valor; // converted when a currency was chosen
};

// cabecalho: the two filter lines; moeda: the chosen currency (empty: none).
std::unique_ptr<report::BandedReport> ListagemBaixas(const QList<LinhaListagemBaixas>& linhas,
                                                     const QStringList& cabecalho, const QString& moeda,
                                                     const report::FirmHeader& empresa);

std::unique_ptr<report::BandedReport> ReciboContasPagar(const QList<LinhaReciboBaixa>& linhas,
                                                        const report::FirmHeader& empresa,
                                                        const core::PosicaoLogo& logo);

} // namespace lavrix::payables
