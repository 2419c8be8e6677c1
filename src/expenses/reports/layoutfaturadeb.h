#pragma once
// The reimbursement invoice layouts: the Portuguese invoice (also the
// export voucher), the English invoice and the receipt. Each is a plain
// function of one value that holds everything it prints, so a print never
// changes the screen (no title or band put back afterwards).
#include "billing/reports/layoutsfatura.h"
#include "expenses/data/faturadebites.h"

#include "platform/report/bandedreport.h"

#include <memory>
#include <vector>

namespace lavrix::expenses {

// The layout "F" and the storing take.
enum class LayoutFaturaDeb { Portugues, Ingles, Despesa1, Despesa2, PastaRelacionada };
// "Agrupar por Pasta Relacionada" first, then "Visualização da Fatura";
// "Simples" is the English invoice for a client marked English.
LayoutFaturaDeb EscolheLayoutFaturaDeb(const QString& tipoFatura, bool clienteIngles, bool pastaRelacionada);

struct FaturaDebImpressa {
    std::vector<DebiteFatura> debites;
    billing::EmpresaFatura empresa; // with the footer unit's CNPJ and address when the parameter asks
    QString perfil;
    int alturaBand = 0;
    QStringList linhasRodape; // linha_rodape_fatura1 and 2

    QString titulo = QStringLiteral("Fatura de Reembolso de Despesas  ");
    bool comSumario = true;   // the export voucher prints no summary
    QString numero;           // NumeroFatura
    QDate inicio, fim;
    QString setor, nomeSetor; // the sector filter
    QString razaoCliente, nomeCliente, conta; // conta: the chosen account, when it prints
    bool exibeNumero = false;   // "Exibir número Debite/FT"
    bool exibeIdentCliente = false;
    bool porGrupo = false;      // "Faturar por grupo": the client of each row
    bool outroCliente = false;  // "Faturar para outro cliente"
    bool ordemPasta = false;    // "Exibir em ordem de Pasta"
    bool agrupaConta = false, agrupaPasta = false, agrupaTipo = false;
    bool quebraConta = true;    // "Quebrar página por conta identificadora"
    bool contaIdentificadora = false; // Varnel's account caption "Conta Identificadora : "
    bool transConta = false;    // the printed value is ValorFaturar
    bool porSaldo = false;      // balance mode: TransConta, central and FaturaPorSaldo
    Currency totalBruto;
    bool multiMoeda = false;
    QString simboloMoeda;       // the target currency (MultiMoeda)
    QString moedaIngles = QStringLiteral("R$");
    Currency taxaConversao = Currency(1);

    QString textoFatura, textoRecibo, textoDesconto;
    Currency desconto, liquido; // the stored ones on a reprint with the stored texts
    bool reimpressaoOriginal = false;
    QString pagador, codigoPagador; // the receipt's payer
    QString extensoMoeda;       // the receipt's amount in words in the target currency (MultiMoeda)
    QDate hoje;
    // "Despesa 1" and "Despesa 2": the lawyers' names by code and the amount
    // mask (by the first client's English flag).
    QHash<QString, QString> responsaveis;
    QString mascaraDespesa = QStringLiteral("#,##0.00");

    // The value a row prints and adds.
    Currency valor(const DebiteFatura& d) const;
    Currency soma() const;
    QString mascara() const;
    // "Prestador" for a service firm and for Abrell and Lumor, else "Advogado".
    QString tituloAdvogado() const;
    // The receipt's total to pay: the stored net on a reprint, else gross less discount.
    Currency totalRecibo() const;
};

// The CNPJ line: the prefix and the firm's (or the footer unit's) CNPJ;
// empty with Remover_CNPJ.
QString LinhaCnpjFaturaDeb(const FaturaDebImpressa& f, const QString& prefixo);
// The firm's footer line, or the footer unit's "RODAPE".
QString LinhaEnderecoFaturaDeb(const FaturaDebImpressa& f);
// The maker's credit lines that print (none for Tobrin).
QStringList CreditosFaturaDeb(const FaturaDebImpressa& f);
// The page footer of the invoices: the address line, the free footer
// lines, the credit lines and the page number.
void RodapeFaturaDeb(report::BandedReport& r, const FaturaDebImpressa& f, qreal largura);

std::unique_ptr<report::BandedReport> Relat(const FaturaDebImpressa& f);
// The English invoice's client line: the row's client (the billed one when
// billing another client or a group), with the row's account unless then
// or under Tobrin, QuillonSP and QuillonBH.
QString LinhaClienteInglesDeb(const FaturaDebImpressa& f, const QString& nomeDaLinha, const QString& contaDaLinha);
std::unique_ptr<report::BandedReport> Relating(const FaturaDebImpressa& f);
std::unique_ptr<report::BandedReport> QuickRep1(const FaturaDebImpressa& f);

} // namespace lavrix::expenses
