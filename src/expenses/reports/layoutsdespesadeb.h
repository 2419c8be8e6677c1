#pragma once
// The reimbursement layouts beside the plain invoices: the synthetic
// invoice per expense type ("Despesa 1"), the per-process invoice
// ("Despesa 2"), Yelvar's receipt of the whole selection and the invoice
// cover with its totals per client account. Each is a function of one value
// built from the screen's state; the header placement the three banded
// invoices share is a function of its own.
#include "expenses/data/faturadebites.h"
#include "expenses/reports/layoutfaturadeb.h"

#include "platform/report/bandedreport.h"

#include <QList>
#include <memory>

namespace lavrix::expenses {

// The invoices whose header moves by AlturaBand.
enum class CabecalhoFaturaDeb { Ingles, Sintetico, Processo };

// Where a header's texts sit, in the report's design pixels: the band's
// height, the tops of its texts in their printed order, whether the logo
// prints and whether the firm's name does.
struct PosicaoCabecalhoDeb {
    int altura = 0;
    QList<int> topos;
    bool logo = true;
    bool nomeFirma = true;
};
// English: firm name, title, client, period, currency. Synthetic: CNPJ line,
// title, client, period, sector, rule, column captions. Per process: CNPJ
// line, title, client, period. GRF_usar 0 fixes the English and synthetic
// headers at their layout without logo; AlturaBand moves the others (less
// 10 for the synthetic one).
PosicaoCabecalhoDeb PosicaoCabecalhoFaturaDeb(CabecalhoFaturaDeb layout, int usoLogo, int alturaBand);

// The value of the synthetic and per-process invoices' rows.
Currency ValorDespesaDeb(const DebiteFatura& d, bool transConta);

// "Despesa 1": groups by expense type with their sums, the total, the
// discount and net lines when a discount is given, and the footer lines.
std::unique_ptr<report::BandedReport> Qrpsintetico(const FaturaDebImpressa& f);
// "Despesa 2": groups by expense type with "Subtotal", "Total a pagar".
std::unique_ptr<report::BandedReport> qrReembolsodespesaOstrem(const FaturaDebImpressa& f);

// Yelvar's receipt of the selected expenses: the sentence, the words and
// the value box state their sum. linhasFixas: the installation's lines
// (firm, registrations, deposit account, where to send the proof, address).
std::unique_ptr<report::BandedReport> qrFatYelvar(const FaturaDebImpressa& f, const QStringList& linhasFixas);
// The receipt's sentence for a payer, its code and the amount.
QString FraseReciboYelvar(const QString& nome, const QString& codigo, Currency valor);

// The firm's address as the cover's footer prints it.
struct EnderecoCapaDeb {
    QString endereco, bairro, cidade, uf, cep, telefone, fax;
};
// " - CEP " … " - Tel. " …, with " - Fax " … only when there is one.
QString CepTelefoneFaxDeb(const EnderecoCapaDeb& e);
QString LinhaEnderecoCapaDeb(const EnderecoCapaDeb& e);

struct CapaFaturaDeb {
    QString nomeFirma;
    QString cnpj;          // as stored
    QString numero;
    QDate emissao;
    QString vencimento;    // as typed on the screen
    QString linhaBanco;    // "BANCO " … " - AG. " … " - C/C " …, empty without a bank
    QString cliente;
    bool rodapeUnidade = false; // a footer unit's line replaces the address and the web address
    QString rodapeDaUnidade;
    QString web;
    EnderecoCapaDeb endereco;
    std::vector<TotalCapaDeb> totais;
};
std::unique_ptr<report::BandedReport> repCapa(const CapaFaturaDeb& c);

} // namespace lavrix::expenses
