#pragma once
// The printed contacts reports: the listing ("Listagem de Contatos"), the
// collection report of models 1 and 2 ("Relatório de Cobrança") and the
// Ulmo-SP collection layout, over the rows the screen read.
#include "case_utilities/data/contatoscrmdados.h"
#include "case_utilities/rules/contatoscrm.h"
#include "core/routines/logorelatorio.h"
#include "platform/report/bandedreport.h"

#include <QHash>
#include <QImage>
#include <memory>

namespace lavrix::case_utilities {

struct CabecalhoContatos {
    QString empresa;        // the firm's name
    QString endereco;       // the firm's address line
    QImage logo;
    core::PosicaoLogo posicaoLogo;
    QString moedaConverte;  // the conversion currency; empty without conversion
    QString periodo;        // "Emissão: …" or "Período: … a …"
    QString lancamento;     // the typed entry type, or "Todos"
    bool duplex = false;
    // Ulmo-SP header lines and options.
    QStringList filtrosUlmo;
    QDate inicioPrograma;
    bool consolidado = false;
};

// The listing: one group per client with its first contact's date, user
// and text (historico: the client's contacts, first one first).
std::unique_ptr<report::BandedReport> RelListagemContatos(const CabecalhoContatos& c, const QList<LinhaContatoCR>& linhas,
                                                          const QHash<QString, QList<ContatoHistorico>>& historico);
// The collection report: per client its receivables, its contact history
// (one line "dd/mm/yyyy - text" per contact) and "Subtotal ".
std::unique_ptr<report::BandedReport> RelCobrancaContatos(const CabecalhoContatos& c, const QList<LinhaContatoCR>& linhas,
                                                          const QHash<QString, QList<ContatoHistorico>>& historico);
// The Ulmo-SP collection report over the printed lines.
std::unique_ptr<report::BandedReport> RelCobrancaUlmo(const CabecalhoContatos& c, const QList<LinhaImpressaUlmo>& linhas);

// The memo of a client's history.
QString MemoHistorico(const QList<ContatoHistorico>& h);

} // namespace lavrix::case_utilities
