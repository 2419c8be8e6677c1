#pragma once
// Saving a fee contract: the ordered save rules, each refusing with its
// message, then the write itself (the client's master rule, the franchise
// roll-over hook, the row and its audit rows in one transaction), and the
// expiry and renegotiation deadlines that follow the commit.
#include "contracts/data/contrato.h"
#include "core/datamodule/prazoscontratos.h"
#include "platform/db/database.h"
#include "platform/ui/prompt.h"

#include <QString>
#include <functional>
#include <optional>
#include <vector>

namespace lavrix::contracts {

struct GravacaoContrato {
    bool inserindo = false;
    Contrato contrato;   // the values to save (rule 11 adjusts them)
    Contrato anterior;   // the row as it was read (a new contract: its defaults)
    QString instalacao;  // the installation profile
    // Rule 4: the past-date check of one date (shows its own messages);
    // unset: core::VerificaDataPassadaCampo.
    std::function<bool(const QString& rotulo, const QDate& valor, const QDate& antigo)> verificaDataPassada;
    // Rule 9: the mandatory controls of the screen (shows its own message).
    std::function<bool()> camposObrigatorios;
};

struct FalhaContrato {
    int regra = 0;
    QString mensagem;          // empty: the check has told the user already
    ui::PromptKind tipo = ui::PromptKind::Warning;
    QString campo;             // the column whose control takes the focus
};

// Rules 1 to 11 and 13, in order; the first refusal, or nullopt.
std::optional<FalhaContrato> VerificaGravacaoContrato(db::Database& db, GravacaoContrato& g);

// DataAditivoInvalida: both amendment dates filled and the start after the end.
bool DataAditivoInvalida(const Contrato& c);
const QString& mensagemAditivoInvalido();

// The franchise roll-over of kind 8 "Por Meses" (rule 12), which the
// franchise unit installs: it runs inside the save's transaction, may write
// its history rows and adjust the record's hours, and answers the message to
// show after the commit (empty for none); throwing undoes the whole save.
using RolagemPorMeses = std::function<QString(db::Database& db, Contrato& contrato, const Contrato& mostrado)>;
void defineRolagemPorMeses(RolagemPorMeses rolagem);

struct ResultadoGravacao {
    std::optional<FalhaContrato> falha; // rule 14, or a database error (regra 0)
    QString mensagemRolagem;            // shown after the commit
    Contrato gravado;                   // the record as written
};

// Rules 14, 12 and 15 with the write, in one transaction: the client's row
// locked, the master rule, the roll-over (kind 8), the row, the audit rows.
// `mostrado` is the record as the screen last showed it (the franchise
// window the roll-over compares). A refusal or an error writes nothing.
ResultadoGravacao GravaContrato(db::Database& db, const GravacaoContrato& g, const Contrato& mostrado,
                                const QString& usuario);

// Rule 16: the deadlines a saved contract asks for; none when Dt_Fim equals
// `dtFimAntigo` and the responsible is unchanged, or Dt_Fim is empty.
struct OpcoesPrazoContrato {
    QDate dtFimAntigo;
    QString responsavelAntigo;
    QString comCopia;        // the "Com cópia" lawyer chosen
    QString codMov;          // Contrato_TipoMovPrazo when Contrato_MovPrazo, else "999"
    QString clienteExt;      // the party's corporate name
};
std::vector<core::PedidoPrazo> PrazosContrato(const Contrato& c, const OpcoesPrazoContrato& o);
// The movement code of the deadlines, from the settings row.
QString codMovPrazoContrato(db::Database& db);

} // namespace lavrix::contracts
