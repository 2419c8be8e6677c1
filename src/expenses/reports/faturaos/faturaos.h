#pragma once
// The printouts of a service-order billing run: the invoice of the listed
// orders (simple, or grouped by folder with each lawsuit's court data) and
// the receipt of the invoice's payable. Each layout is a function of the
// order rows, the run's values, the invoice's payables and the options, on
// the report layer; nothing is read here.
#include "platform/money/currency.h"
#include "platform/report/bandedreport.h"
#include "shell/main/empresarelatorio.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <memory>
#include <vector>

namespace lavrix::expenses {

// One listed service order.
struct OrdemFaturaOS {
    QString pasta;          // Codigo_Comp
    QString advogado;       // the lawyer's corporate name
    QString numero;         // the order's key
    QString tipoServico;    // the order type's description
    QString solicitante;    // the requesting lawyer's name
    QDate dataPrazo;        // Data_Prazo
    Currency valor;         // valor_agenda
    QString obs;
    QString unidade;        // the order's business unit (code)
    // The folder's values the detailed invoice prints.
    QString outraParte, setor, nomeUnidade, conta;
    QString numProcesso, tribunal, vara, instancia, comarca, uf;
};

// A payable of the invoice (Rirod_ContaPr).
struct PagavelFaturaOS {
    int cpr = 0;
    Currency valor;      // Valor (net)
    Currency valorOr;    // Valor_Or (gross)
    Currency desconto;   // Desconto, a percentage
};

// The run's values.
struct ValoresFaturaOS {
    Currency total;           // the sum of the listed orders
    Currency desconto;        // the amount typed in "Desconto"
    QString numeroFatura;     // the invoice being printed
    QString tituloLinha = QStringLiteral("Fatura de Providências/OS ");
    QDate inicio, fim;        // the period filter
    QDateTime impressoEm;     // invalid: the moment of the print
};

struct OpcoesFaturaOS {
    bool umaPaginaPorPasta = false;     // "Uma página para cada pasta"
    bool apresentarObservacao = false;  // "Apresentar observação"
};

// The firm as these printouts carry it, with the two invoice footer lines
// linha_rodape_fatura1 and 2.
struct EmpresaFaturaOS : shell::EmpresaRelatorio {
    QString rodapeFatura1, rodapeFatura2;
};

// The CNPJ line after the prefix ("CNPJ - ", or the receipt's "CNPJ: ";
// the unit footer always "CNPJ - "); empty with Remover_CNPJ.
QString LinhaCnpjFaturaOS(const EmpresaFaturaOS& e, const QString& prefixo);
// The footer line: the unit's with the unit footer, else the firm's.
QString LinhaRodapeFaturaOS(const EmpresaFaturaOS& e);

// "Desconto" and "Total a pagar" of the simple invoice.
struct TotaisFaturaOS {
    QString desconto;
    QString totalAPagar;
};
TotaisFaturaOS TotaisFaturaOSSimples(const ValoresFaturaOS& v, const std::vector<PagavelFaturaOS>& pagaveis);

// The discount of a payable with a discount: the typed amount, or the
// payable's percentage of its Valor_Or when none is typed.
Currency DescontoPagavelFaturaOS(const ValoresFaturaOS& v, const PagavelFaturaOS& p);

// The simple invoice; nullptr without orders.
std::unique_ptr<report::BandedReport> FaturaOSSimples(const std::vector<OrdemFaturaOS>& ordens, const ValoresFaturaOS& v,
                                                      const std::vector<PagavelFaturaOS>& pagaveis, const EmpresaFaturaOS& e);
// The detailed invoice, grouped by folder (the rows come ordered by folder);
// printed even without orders.
std::unique_ptr<report::BandedReport> FaturaOSDetalhada(const std::vector<OrdemFaturaOS>& ordens, const ValoresFaturaOS& v,
                                                        const OpcoesFaturaOS& o, const EmpresaFaturaOS& e);
// The receipt of the invoice's (first) payable; nullptr without one.
std::unique_ptr<report::BandedReport> ReciboFaturaOS(const std::vector<PagavelFaturaOS>& pagaveis, const ValoresFaturaOS& v,
                                                     const EmpresaFaturaOS& e);

} // namespace lavrix::expenses
