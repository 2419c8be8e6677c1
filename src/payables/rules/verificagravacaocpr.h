#pragma once
// Every save of a payable/receivable made through the payables/receivables
// screen: the ordered checks and completions before the save
// (TcprBeforePost), each refusal with its message, and the save itself
// (GravaCPRVerificada): the row by the one writer or the optimistic
// update, the audit row, the apportionment of a changed value and the
// renumbered time sheets, all in one transaction.
#include "core/money/comissoes.h"
#include "payables/data/registrocpr.h"
#include "payables/rules/retencaocpr.h"
#include "platform/db/database.h"
#include "platform/ui/prompt.h"

#include <QDateTime>
#include <QString>
#include <functional>
#include <optional>

namespace lavrix::payables {

inline constexpr const char* MsgCPRAlteradaPorOutro =
    "Esta CPR já foi alterada por outro usuário e a sua alteração não será gravada. Clique no botão cancelar "
    "para recarregar as alterações.";

// What an installation changes in the save, by its profile.
struct PerfilGravacaoCPR {
    bool servicoPrestadoObrigatorio = false; // 2.01.01.09/10 need "Serviço prestado para:"
    bool documentoUnicoReceber = false;      // one receivable per FAT/DOC type and number
    bool nossoNumeroBanco = false;           // a new record takes the bank's next own number
    bool nossoNumeroProprio = false;         // ... the installation's own one
    bool descricaoContratoObs = false;       // the default contract's description joins Obs
    bool valorOrSegueValor = false;          // an edited value is also the gross value
    bool renumeraFichasRateadas = false;     // time sheets follow a renumbered invoice
};
PerfilGravacaoCPR PerfilGravacao(const QString& perfil);

// The settings row's values the save reads.
struct ConfiguracaoGravacaoCPR {
    bool obrigaUnidade = false;
    bool recalculaRateio = false;
    QDate dtCompetencia;  // the lock date of competences
    OpcoesRetencaoCPR retencao;
};
ConfiguracaoGravacaoCPR LeConfiguracaoGravacaoCPR(db::Database& db);

struct ContextoGravacaoCPR {
    bool inserindo = false;
    // As read when the edit began (every column, for the optimistic update).
    db::Params lidos;
    // The value when the edit began; nullopt after "Recalcular" (no record holds it).
    std::optional<Currency> valorInicioEdicao;
    // The parameters ("V" = on).
    bool bloqueioLanNumDocDupl = false, mostraDesconto = false, verificarDuplicidade = false,
         multiplasMoedas = false, subStatusCPR = false, usaRateioUCusteio = false;
    ConfiguracaoGravacaoCPR configuracao;
    PerfilGravacaoCPR perfil;
    bool verificaDataBloqueio = true;   // the lock-date switch
    bool emBaixa = false;               // a settlement dialog holds the record
    bool digitacaoRetencaoAberta = false;
    bool retencaoZerada = false;        // Zera_retencao ran since the last save
    bool descontoDivergente = false;    // the invoice value, discounts and released value disagree
    QString faltasFormulario;           // the form's own mandatory-field check, empty: all filled
    QString usuario;
    QDateTime agora;
    // Whether the user holds an access code (telling the refusal).
    std::function<bool(const char*)> acesso;
    // The record is an item of an issued service invoice.
    std::function<bool(int)> notaFiscalAtiva;
    // The installation's own bank number of a new record.
    std::function<QString()> nossoNumeroProprio;
    CalculoRetencaoCPR calculaRetencao = &core::Calcula_retencao_master;
    // The commissions of a new receivable's invoice, inside the save's
    // transaction (the fee contracts' generator; empty: none installed).
    std::function<void(const core::PedidoComissoesFatura&)> geraComissoes;
};

// Where a refusal sends the user.
enum class AbaCPR { Nenhuma, Conta, Complemento };

struct FalhaGravacaoCPR {
    int passo = 0;
    QString mensagem;   // empty: already told
    ui::PromptKind tipo = ui::PromptKind::Warning;
    AbaCPR aba = AbaCPR::Nenhuma;
    QString campo;      // the field to focus, by its column
};

enum class AcaoRateioCPR { Nenhuma, Recalcula, ApagaTodos };

// What the checks decided for the write.
struct DecisaoGravacaoCPR {
    AcaoRateioCPR rateio = AcaoRateioCPR::Nenhuma;
    QString operacaoAuditoria;  // "Inserir" or "Gravar"
    Currency valorDigitado;     // the value typed, before the retentions
    // The time sheets apportioned into the old number follow the new one.
    QString numeroAntigoFichas;
};

struct VerificacaoCPR {
    std::optional<FalhaGravacaoCPR> falha;
    DecisaoGravacaoCPR decisao;
};

// The checks and completions in their order; questions go to the prompt
// service. On a refusal the record keeps the user's values and the
// completions of the steps before it.
// A new record's released value when only its gross value was typed: the
// gross less the commercial discount (a discount of 100 % or more: none).
Currency ValorLiberadoDoBruto(Currency bruto, Currency desconto);

// True when the competence, due and programmed dates that are filled are
// not all of one year (the question of a new record's save).
bool DatasEmAnosDiferentesCPR(const RegistroCPR& r);

VerificacaoCPR TcprBeforePost(db::Database& db, RegistroCPR& r, const ContextoGravacaoCPR& ctx);

struct GravacaoCPR {
    std::optional<FalhaGravacaoCPR> falha;
    int ident = 0;
};

// What the save writes once the checks passed (the record set's
// afterWrite), in one transaction: the row of an insert by the one writer,
// the apportionment decided, the renumbered time sheets, what a renumbered
// record billed (PropagaNumeroFatura), a new receivable's commissions, the
// audit row, and last the row of an edit, updated only while it holds what was read;
// a row changed meanwhile refuses with step 1's text and undoes the rest.
GravacaoCPR EscreveCPRVerificada(db::Database& db, RegistroCPR& r, const ContextoGravacaoCPR& ctx,
                                 const DecisaoGravacaoCPR& decisao);

// The whole save: the checks, then in one transaction the row (insert by
// the one writer, update only while the row holds what was read), the
// audit row, the apportionment decided and the time sheets. A row changed
// meanwhile refuses with step 1's text and writes nothing.
GravacaoCPR GravaCPRVerificada(db::Database& db, RegistroCPR& r, const ContextoGravacaoCPR& ctx);

} // namespace lavrix::payables
