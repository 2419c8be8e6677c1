#pragma once
// The invoice cover letter ("Capas"): the values its query computes, the
// texts the window fills in and the checks before printing. No window here.
#include "platform/money/currency.h"

#include <QDate>
#include <QString>

namespace lavrix::billing {

// " Tipo de Capa ": fees or reimbursed expenses.
enum class TipoCapa { Honorarios = 0, Despesas = 1 };

// One row of the cover query: the receivable of the invoice with its client.
struct LinhaCapa {
    int cprIdent = 0;
    QString ref;           // the document number
    QDate competencia;     // the acceptance date
    QString razao, endereco, cep, cpfcgc, cidadeuf, contato;
    QDate emissao, vencimento;
    QString descricao;     // the receivable's note
    QString moeda;
    bool ing = false;      // the client takes English documents
    Currency valorOr;      // before discount and retentions
    Currency valor;        // to pay
    Currency irrf, csll, cofins, pis, iss, inss;
    // Read to compute the discount.
    Currency valorPg, desconto; // desconto: percent of valorOr
    int status = 0;
    // Computed by CompletaLinhaCapa.
    QString calcCpfcgc;                      // the tax number as printed
    QString emissaoIngles, vencimentoIngles; // "Mar 05, 2024"
    Currency descontoTotal, totalComDesconto;
    Currency alIrrf, alCsll, alCofins, alPis, alIss, alInss; // percent of totalComDesconto
};

// The discount D: the discount percentage of the receivable's first amount (ValorOr), plus what a
// receivable settled as paid (status 4) left unpaid.
Currency DescontoCapa(Currency valor, Currency valorPg, Currency valorOr, Currency descontoPercentual, int status);
// 100 × amount / base; 0 when the base is 0 (nothing to divide by).
Currency AliquotaCapa(Currency valor, Currency base);
// The printed tax number, the English dates, the discount, the total after
// it and every rate.
void CompletaLinhaCapa(LinhaCapa& l);

// The client's tax number printed on the cover: 11 characters as
// ddd.ddd.ddd-dd, 14 as dd.ddd.ddd/dddd-dd, any other length unchanged.
QString CpfCgcCapa(const QString& codigo);
// The city, then "/" and the state when there is one.
QString CidadeUfCapa(const QString& cidade, const QString& uf);
// "Mar 05, 2024", from a fixed English table whatever the server's language.
QString DataInglesCapa(const QDate& data);
// The month abbreviation of the cover's language ("FEV", "FEB") and the
// competence printed on the cover ("FEV/2024", "FEB/2024").
QString MesAbreviadoCapa(int mes, bool ingles);
QString CompetenciaCapa(const QDate& data, bool ingles);

// The longest description the cover takes from the invoice's note.
inline constexpr int TamanhoDescricaoCapa = 250;
// The description after the cover type or language changes: the note's
// first 250 characters, or the default text of the type and language.
QString DescricaoCapa(const QString& obsFatura, TipoCapa tipo, bool ingles);

// "Exibir retenções" after the type or language changes.
struct RetencaoCapa {
    bool visivel = true;
    bool marcada = true;
};
RetencaoCapa RetencaoDaCapa(TipoCapa tipo, bool ingles);

// What "Imprimir" checks, as the window holds it.
struct PedidoImpressaoCapa {
    QString fatura, setor, cliente, indicacao, banco, arquivo;
    bool word = false; // the client's covers come from a Word template
};
// The message that stops the printing, empty when it may go on.
QString VerificaImpressaoCapa(const PedidoImpressaoCapa& p);

// The warning that stops loading the invoice (number, sector, client), empty when all are given.
QString VerificaDadosFaturaCapa(const QString& fatura, const QString& setor, const QString& cliente);
QString MensagemFaturaNaoEncontradaCapa();
QString MensagemCapaSemRegistro();

} // namespace lavrix::billing
