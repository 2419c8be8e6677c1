#pragma once
// The expense screen's listings over the rows of its search: "Listagem de
// Debites" (Relat: groups by "Listar por:", sub-totals, the summary's debit
// and advance totals) and Ostrem's "Listagem de Despesas"
// (qrListagemDespesasOstrem: one block per expense, sub-totals by expense
// type). Nothing is read here; the screen hands the rows over.
#include "core/routines/logorelatorio.h"
#include "expenses/rules/impressaodebite.h"
#include "platform/report/bandedreport.h"

#include <QDate>
#include <QImage>
#include <QList>
#include <memory>

namespace lavrix::expenses {

struct LinhaRelatDebite {
    int numero = 0;
    QString cliente, clienteNome, conta, contaDescricao;
    QString advogado, advogadoNome, advDifNome;
    QString status; // the status caption
    QString tipo;   // "D" or "A"
    QString tipoDeb, tipoDescricao, obs, setor, setorDescricao;
    QDate data;
    Currency valor;    // the value column: the lawyer's or the client's, converted when asked
    Currency valorAdv; // the lawyer's value (converted when asked), Ostrem's column
};

struct OpcoesRelatDebite {
    OrdemDebites ordem = OrdemDebites::Numero;
    bool listagemSimples = false;
    bool comSubTotais = false;
    bool imprimeConta = false;   // "Imprime conta identif."
    bool advDifCreditar = false; // "Adv. Dif. Creditar"
    QString moeda;               // the chosen currency; empty: none
    PerfilImpressaoDebite perfil;
};

// The firm's header and footer of the listings and receipts.
struct CabecalhoDebite {
    QString empresa;
    QString rodape; // the address line, or the unit's footer line
    QImage logo;
    core::PosicaoLogo posicao;
};

std::unique_ptr<report::BandedReport> Relat(const QList<LinhaRelatDebite>& linhas, const OpcoesRelatDebite& o,
                                            const CabecalhoDebite& c);
std::unique_ptr<report::BandedReport> qrListagemDespesasOstrem(const QList<LinhaRelatDebite>& linhas,
                                                               const OpcoesRelatDebite& o, const CabecalhoDebite& c);

} // namespace lavrix::expenses
