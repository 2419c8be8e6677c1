#pragma once
// "Listagem de Notas Fiscais": the invoices of the register's search, one
// line each, in one of three layouts (one installation adds due date and
// document, another the federal taxes), with their count and total value.
#include "platform/money/currency.h"
#include "platform/report/bandedreport.h"

#include <QDate>
#include <QList>
#include <memory>

namespace lavrix::invoices {

struct LinhaListagemNotaF {
    QString numero, fatura, nome, status;
    QDate data, vencimento;
    Currency valor, pis, cofins, csll, irrf;
};

enum class LayoutListagemNotaF { Padrao, Pirk, Mervot };
LayoutListagemNotaF LayoutListagemNotaFDoPerfil(const QString& instalacao);

// The firm's header; its address line is the footer (a unit's footer line
// when the caller chose one).
std::unique_ptr<report::BandedReport> ListagemNotaF(const QList<LinhaListagemNotaF>& linhas, LayoutListagemNotaF layout,
                                                    bool frenteVerso, const report::FirmHeader& empresa);

} // namespace lavrix::invoices
