#pragma once
// The time-sheet invoice layouts of the invoicing screen: the Portuguese
// invoice (time sheets and tasks each on their own pages, grouped by kind
// and by folder or account), the English invoice and the installation's own
// invoice. Each is a plain function of one value that holds everything it
// prints, so a print changes nothing on the screen.
#include "billing/data/layoutfaturafichadados.h"
#include "billing/record/fichafaturamento.h"
#include "billing/record/figurafatura.h"
#include "billing/record/opcoesimpressaofatura.h"
#include "billing/reports/layoutsfatura.h"
#include "billing/rules/retencaofatura.h"

#include "platform/report/bandedreport.h"

#include <QHash>
#include <functional>
#include <memory>

namespace lavrix::billing::timesheet {

enum class AgrupamentoFatura { Nenhum, Pasta, Conta };

struct AliquotasFatura {
    double irrf = 0, cofins = 0, pis = 0, csll = 0; // R_IRRF, R_COFINS, R_PIS, R_CSLL
};

struct FaturaFichaImpressa {
    OpcoesImpressaoFatura opcoes;
    std::vector<FichaFaturamento> fichas; // in the list's order: time sheets before tasks
    FiguraFatura figura;
    DescontoFatura desconto;
    EmpresaFatura empresa;
    QString perfil;

    // Settings.
    int alturaBand = 0;
    QStringList linhasRodape;       // linha_rodape_fatura1 and 2
    QString linhaCredito;           // the credit line of every page footer
    QString enderecoLayoutProprio;  // the fixed address line of the installation's own invoice
    bool grupoAdvogado = false;     // grupo_adv_rel_ft
    QHash<QString, QString> gruposAdvogado;
    AliquotasFatura aliquotas;
    int arredondamento = 0;         // TruncRetencoesImpostos

    // The invoice's client and the screen's options.
    QString cliente;                // code; empty: not found (nothing of the summary prints)
    QString razaoCliente;           // company name
    QString nomeCliente;            // the English invoice's name
    bool pessoaFisica = true;
    QString obsCliente;             // the English invoice's client observation
    QDate inicio, fim;
    QDate vencimento;               // the due date the Portuguese invoice prints (none: not printed)
    bool filtroConta = false;       // the account filter is set
    bool exibeValorHora = true;
    bool exibeSolicitante = false;
    bool exibeNomeAdvogado = false;
    bool exibeGrupoAdvogado = false;
    AgrupamentoFatura agrupamento = AgrupamentoFatura::Nenhum;
    bool multiplasMoedas = false;
    bool converte = false;
    QString moedaFatura = QStringLiteral("R$");
    QString moedaDestino;
    QString textoFatura;
    QString textoRecibo;
    bool naoReter = false;
    bool retencaoSobreBruto = false;
    bool percRetSemDesc = false;
    bool inglesRetencaoReais = false;
    core::LinhasRetencao retencoes; // the lines of the invoice's client
    QDate hoje;
    // The franchise box of a kind's subtotal, for its last time sheet;
    // unset: no box.
    std::function<std::optional<FranquiaFatura>(const FichaFaturamento&)> franquia;

    // On a reprint: the tax percents of the issued receivable (PercRetencao),
    // from which an invoice in another currency recomputes its retentions.
    std::optional<core::ValoresRetencao> percentuaisEmitidos;

    // The currency the amounts print in.
    QString moeda() const { return converte ? moedaDestino : moedaFatura; }
    // The layout's gross: the time sheets' totals (converted when converting).
    Currency bruto() const;
};

// A reprint of an invoice in a currency other than "R$", not converted (and
// not the installation's own layout), with retentions: each tax becomes the
// base (the gross, or the gross after the discount without PercRetSemDesc)
// times the issued receivable's percent, and TotalRetencao their sum.
void RecalculaRetencaoReimpressao(FaturaFichaImpressa& f);

// "%2.2d:%2.2d" hours and minutes of a franchise box.
struct TextosFranquia {
    QString franquia, utilizadas, saldo;
};
TextosFranquia TextosDaFranquia(const FranquiaFatura& f);

// The retention percent of the layouts: over the gross, or over the gross
// after the discount; vazio where the gross (or what is left of it) is 0.
QString PercentualRetencaoFatura(const FaturaFichaImpressa& f, const QString& vazio);

// Arial of the given size, bold or not: the font of these layouts.
QFont FonteLayoutFicha(int pt, bool negrito = false);

// "CNPJ: " and the firm's CNPJ (or the footer unit's); empty with Remover_CNPJ.
QString LinhaCnpjFaturaFicha(const FaturaFichaImpressa& f);
// The firm's address line, or the footer unit's footer.
QString LinhaEnderecoFaturaFicha(const FaturaFichaImpressa& f);
// The page footer: that line (or the one given), the credit line and the
// two free footer lines.
void RodapeFaturaFicha(report::BandedReport& r, const FaturaFichaImpressa& f, const QString& endereco);

// The title of the Portuguese invoice with the number appended.
QString TituloFaturaFicha(const OpcoesImpressaoFatura& o, bool prestadora);

std::unique_ptr<report::BandedReport> QuickRep2(const FaturaFichaImpressa& f);
std::unique_ptr<report::BandedReport> Relating(const FaturaFichaImpressa& f);
std::unique_ptr<report::BandedReport> qrFaturaHonorarioOstrem(const FaturaFichaImpressa& f);

} // namespace lavrix::billing::timesheet
