#pragma once
// Saving an expense of the expense screen: the checks before the save in
// their order, each refusing with its message and kind (every question is
// asked here, before the safe save opens its transaction), the closed
// periods as one table, the contract rule and the final values; and the
// audit row written with the expense inside the writer's transaction.
#include "platform/db/database.h"
#include "platform/money/currency.h"
#include "platform/ui/prompt.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <functional>
#include <optional>

namespace lavrix::expenses {

// The expense as the save reads and completes it.
struct DebiteEmGravacao {
    bool inserindo = false;
    int numero = 0;
    QDate data;
    QString cliente, pasta, advogado, tipoDeb, setor, unidade, uf, prConta, solicitante, moeda;
    QString tipo = QStringLiteral("D"); // "D" expense, "A" advance
    std::optional<int> cidade;
    Currency quantidade, unitarioAdv, valorAdv, unitarioCliente, valorT;
    int status = 0;
    bool naoCobrar = false; // the "Não Cobrar" box
    bool revisado = false;
    QString hist;
    // As stored when editing started.
    QString prContaLido;
    int statusLido = 0;
    Currency unitarioAdvLido;
};

// Checa_antes_gravacao: where the closing date and the expense lock date
// are checked, by profile, BloqueioGeralDataRetroativa, layout, insert or
// edit and access.
struct PeriodoFechadoDebite {
    bool ulmo = false;          // Ulmo-SP, Ulmo-RIO
    bool bloqueioGeral = false; // BloqueioGeralDataRetroativa
    bool layoutPadrao = true;   // not DebiteCabIntegracao
    bool inserindo = false;
    bool acessoP6R5D5 = false;
    bool acessoR5D5 = false;
    bool acessoP6 = false;
};
bool AplicaPeriodoFechadoDebite(const PeriodoFechadoDebite& p);
// Where they apply, the closed month and then the expense lock date (each
// re-reads the settings row and tells its refusal); false when refused.
bool Checa_antes_gravacao(const PeriodoFechadoDebite& p, const QDate& data);

// What the save knows besides the record.
struct AmbienteGravacaoDebite {
    QString instalacao;
    QString login;
    bool integracao = false; // DebiteCabIntegracao
    // The captions of the layout in use.
    QString legendaCliente = QStringLiteral("Cliente");
    QString legendaConta = QStringLiteral("Conta identificadora");
    QString legendaTipo = QStringLiteral("Tipo de debites");
    // Whether the user holds an access code (asked without a message).
    std::function<bool(const char*)> acesso;
    bool naoPermitirDataRetro = false; // NaoPermitirDebiteDataRetro
    bool bloqueioGeral = false;        // BloqueioGeralDataRetroativa
    bool moedaVisivel = false;         // MultiplasMoedas
    bool obrigaUnidade = false;        // settings row obriga_unidade
    bool permiteSemPasta = false;      // settings row Permite_Deb_NOID
    bool prContaSetor = false;         // settings row PRCONTA_SETOR
    bool forcaContrato = false;        // settings row Forca_cumprimento_Contr
    // The lists of the record tab: the state chosen (nullopt: none), whether
    // the integration layout's account list has a choice.
    std::optional<QString> ufEscolhida;
    bool contaEscolhida = true;
    // Remembered when editing started.
    QString clienteAoEditar;
    bool revisadoAoEditar = false;
    // Step 1: the concurrent-change text (empty: nobody changed the row).
    QString alteracaoConcorrente;
    // Step 24: the form's own mandatory-field message (empty: all filled).
    QString faltasFormulario;
    // Step 32: the "Aguardando Documento" choice when it is shown.
    bool aguardandoVisivel = false;
    std::optional<bool> aguardando;
    QDateTime agora;
};

// Where the screen puts the focus after a refusal.
enum class FocoGravacaoDebite { Nenhum, Cliente, Moeda };

struct FalhaGravacaoDebite {
    int passo = 0;
    QString mensagem; // empty: the check already told the user
    ui::PromptKind tipo = ui::PromptKind::Warning;
    FocoGravacaoDebite foco = FocoGravacaoDebite::Nenhum;
    bool cancelaEdicao = false; // Erlum's No
};

// The checks and adjustments of the save, in their order; the first
// refusal, or nullopt with the record completed (state, quantity, sector,
// signs, totals, contract values and status, history, awaiting status).
std::optional<FalhaGravacaoDebite> VerificaGravacaoDebite(db::Database& db, DebiteEmGravacao& d,
                                                          const AmbienteGravacaoDebite& a);

// The audit row of a saved expense ("TDebite" "Inserir" or "Gravar" with
// the number, the client total, the client and the lawyer), on the writer's
// connection.
void AuditaGravacaoDebite(db::Database& db, const QString& login, const DebiteEmGravacao& d);

} // namespace lavrix::expenses
