#pragma once
// The decisions of the Pirel configuration: the mandatory fields, the
// inputs the three lists ask for, which picker each field opens by the
// installation profile and settings, the lawsuit-status entries, and the
// saves with their outcomes.
#include "integrations/data/configpireldados.h"

#include <QString>
#include <QStringList>

namespace lavrix::integrations {

// The fixed lists (Pirel's own codes), their first entry empty.
const QStringList& ListaMediacaoErroPirel();
const QStringList& ListaStatusPirel();
const QStringList& ListaStatusPastaPirel();

// "" when the row may be saved, else the message of the missing fields.
QString ValidaConfiguracao(const ConfigPirel& c);

// The missing inputs of each list's "Inserir", "" when none.
QString FaltasMovimentoPirel(const QString& cod, const QString& descricao, const QString& codMov, bool mediacaoEscolhida);
QString FaltasAdicionalPirel(const QString& cod, const QString& historico, const QString& ged);
QString FaltasWorkflowPirel(const QString& status, const QString& descricao, const QString& statusWorkflow);

// The lawsuit-status entry whose first two characters are those of the
// stored code (upper case), "" when none.
QString EntradaStatusPirel(const QString& codigo);
// A typed choice counts as true only when it reads exactly "Sim".
inline bool EscolhaSimPirel(const QString& texto) { return texto == QLatin1String("Sim"); }

// The picker operations of the configuration tab.
struct SituacaoPirel {
    QString perfil;           // installation profile
    bool setorCustoInativo = false; // settings SetorCustoInativo is "1"
    bool apenasContasAtivas = false;
    bool iniciaContrato = false;    // parameter IniciaContrato
};
QString OperacaoClientePirel(const SituacaoPirel& s, bool jaInserindo);
QString OperacaoSetorPirel(const SituacaoPirel& s, bool inserindo, bool editando);
QString OperacaoContaPirel(const SituacaoPirel& s, bool inserindo);
QString OperacaoContratoPirel(const SituacaoPirel& s);

// The longest password whose scrambled form fits senha_ws (40 characters).
inline constexpr int kSenhaPirelMaxima = 19;

enum class ResultadoGravacaoPirel { Gravada, SenhaRecusada, Falhou };
// Saves the row: a blank password box keeps the stored password, a typed
// one is scrambled (refused when it would not come back exactly);
// cod_litis_consumidor and cod_litis_revenda keep their stored values.
ResultadoGravacaoPirel GravaConfiguracao(db::Database& db, ConfigPirel c, const QString& senhaDigitada);
QString MensagemSenhaPirelRecusada();

// The saves of the lists: true when saved; the database's text in erro.
bool GravaMovimentacao(db::Database& db, const QList<MovimentoPirel>& linhas, QString* erro = nullptr);
bool GravaConfigAdicional(db::Database& db, const QList<AdicionalPirel>& linhas, QString* erro = nullptr);
bool GravaWorkflow(db::Database& db, const QList<WorkflowPirel>& linhas, QString* erro = nullptr);

} // namespace lavrix::integrations
