#pragma once
// "Gerar Contas a Receber" of the contract billing screen: the selected
// worksheet lines become one receivable (or grow the open one with the same
// keys) with its retentions, discount, ceiling and currency, the billed
// folders' links, the guaranteed-minimum months, the movement marks, the
// folder notes, the commissions, the sector apportionment, the central mark
// and the audit row, all in one transaction. The checks come first, each
// with its message; nothing is written before every check has passed, and
// nothing stays when a step fails.
#include "billing/record/linhaplanilha.h"
#include "billing/rules/processosfatcont.h"
#include "billing/rules/retencaofatura.h"
#include "platform/db/database.h"
#include "platform/money/currency.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace lavrix::billing {

struct PedidoFaturaContrato {
    QString usuario;
    QDateTime agora;
    QString perfil;

    // The detail panel, as typed.
    QString numdoc;
    QString vencimento, competencia; // "dd/MM/yyyy"
    QString tipolan;
    QString setor;                   // "Setor": empty, the current line's
    QString desconto = QStringLiteral("0,00");
    bool somaMensal = false;         // monthly sum for the income tax
    QString clientePainel;           // the installation that names the client on the panel
    QString unidadeFaturar;
    QString moedaFaturar;            // "Moeda a faturar" (several currencies)
    QDate dataCambio;

    // The filter panel.
    FiltroPainelFatCont filtro;
    QString contratoFiltro;
    QString unidadeFiltro;
    bool umPorProcesso = false;      // "Gerar um lançamento por processo"
    bool descritivo = false;         // "Exibir informações dos processos"
    bool fatMinimo = false;
    QString mesAno;                  // "MM/YYYY" of the guaranteed minimum

    // The worksheet: the selected lines in order (the last is the current
    // line), how many it holds, and its per-folder copy.
    std::vector<LinhaPlanilha> selecionadas;
    int linhasPlanilha = 0;
    std::vector<LinhaPlanilha> copiaPastas;

    // Settings and session.
    bool utilizaRodapeUnidade = false;
    bool rateioSetor = false;        // RateioSetorFatProjeto
    bool vinculaPastas = false;      // VinculaPastasComCPR
    bool multiplasMoedas = false;
    bool retemDataEmissao = false;   // RetemCRDtEmissao
    bool marcaMovimentos = false;    // DataFatMov set
    QString unidadeUsuario;
    QStringList assinaturas;         // the two signature lines
    QString descricaoTipoLan;        // the entry type's description path (signed fee texts)
    QString setorHistorico;          // the notes' sector of an earlier run

    // The billing central.
    bool modoCentral = false;
    QString contratoCentral, clienteCentral;
    QDateTime dataCentral;

    CalculoRetencao calculaRetencao = &core::Calcula_retencao_master;
};

// A refusal: its message, whether it is a warning rather than an error,
// and the panel field it points at.
struct RecusaFaturaContrato {
    QString mensagem;
    QString campo;
    bool aviso = false;
};

// The checks before the entry type is validated, in order: the unit to
// bill, the dates, the panel's client, the number, the entry type and the
// sector.
std::optional<RecusaFaturaContrato> ChecaCamposFaturaContrato(const PedidoFaturaContrato& p);
// The discount, from 0 to 100.
std::optional<RecusaFaturaContrato> ChecaDescontoFaturaContrato(const PedidoFaturaContrato& p);
// After the confirmation: at least one line, one client (unless the panel
// names it), a folder's guaranteed-minimum month once.
std::optional<RecusaFaturaContrato> ChecaSelecaoFaturaContrato(const PedidoFaturaContrato& p);

// The observation text of the selection.
QString ObservacaoFaturaContrato(const PedidoFaturaContrato& p);
// The description of a billing kind (TipoFat 1 to 13).
QString DescricaoTipoFatContrato(int tipoFat);

struct ResultadoFaturaContrato {
    bool gerada = false;
    std::optional<RecusaFaturaContrato> recusa; // a check refused: nothing was written
    QString erro;                               // the step failed: rolled back
    int cprIdent = 0;
    bool existente = false;                     // an open receivable grew
    Currency liquido;                           // N, after the retentions
    QString mensagem;                           // "Conta criada com sucesso." / "Contas criadas com sucesso."
    QString setorHistorico;
    bool semGeradorComissoes = false;           // tell the user after the commit
};

// Runs every check again and then the whole generation in one transaction.
ResultadoFaturaContrato GeraFaturaContrato(db::Database& db, const PedidoFaturaContrato& p);

} // namespace lavrix::billing
