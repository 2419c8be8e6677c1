#pragma once
// The service-invoice drafts of a contract invoice: after the receivable is
// written, one draft per selected worksheet line ("Gerar um lançamento por
// processo") or one draft with one item per line, each with status 0 for the
// NFS-e work. Each draft is written in its own transaction, from the number
// taken off the counter to the receivable's link; a failed draft leaves
// nothing and the counter as it was.
#include "billing/record/linhaplanilha.h"
#include "billing/data/notasfiscaisfatcontdados.h"
#include "platform/db/database.h"
#include "platform/money/currency.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <vector>

namespace lavrix::billing {

struct PedidoNotasFiscais {
    int cprIdent = 0;
    Currency liquido;                // N of the generation
    std::vector<LinhaPlanilha> selecionadas;
    bool umPorProcesso = false;
    QString perfil;
    QString descricaoTipoLan;        // for the signed fee text
    QStringList assinaturas;         // the two signature lines

    // The detail panel.
    QString numdoc;
    QDate vencimento, competencia;
    Currency desconto;               // "Desconto (%)", a percentage
    QString moeda;                   // the currency to bill
    QDate dataCambio;

    bool multiplasMoedas = false;
    bool usaNFSePorUnidade = false;
    QString usuario;

    // The currency's value on a date; the money rules' reader when empty.
    std::function<Currency(const QString& moeda, const QDate& data)> valorMoeda;
    // Called before each line is handled, with how many were handled.
    std::function<void(int)> progresso;
};

struct ResultadoNotasFiscais {
    int gravadas = 0;
    int falhas = 0;
    QString aviso;             // the run did not start (an empty counter)
    QStringList erros;         // one per failed draft
    QStringList numeros;       // the drafts written
};

// Writes the drafts of the receivable. Never throws for a draft's failure;
// a lost connection reaches the caller.
ResultadoNotasFiscais GeraNotasFiscais(db::Database& db, const PedidoNotasFiscais& p);

// The item text of a line under the installation.
QString TextoItemNotaFiscal(const PedidoNotasFiscais& p, const LinhaPlanilha& l);

// The totals of a draft's items: grouped by ISS rate, the first group's sum,
// retentions and ISS (each item less the discount percentage), the other
// taxes by the unit's rates or the settings', the ISS rate of the settings.
// None when the items carry more than one ISS rate (the taxes could not be
// computed right: the draft is refused).
std::optional<dados::TotaisNotaFiscal> TotalizaNotaFiscal(const std::vector<dados::ItemNotaFiscal>& itens,
                                                          const dados::ConfiguracaoNotaFiscal& cfg,
                                                          const dados::AliquotasUnidadeNF& unidade,
                                                          bool usaNFSePorUnidade, Currency desconto, bool issRetido);

// The message after a run: what was written and what failed; empty when
// nothing was either.
QString MensagemNotasFiscais(int gravadas, int falhas);

} // namespace lavrix::billing
