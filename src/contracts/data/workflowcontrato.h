#pragma once
// What a contract's workflow rules read and write when a movement is
// recorded: the rules a movement code triggers, one rule with its
// dependencies, the folder and the movement they look at, the folder's
// earlier movements and deadlines, the lawyers they name, and the deadline
// copies, folder changes and mails they leave.
#include "platform/db/database.h"

#include <QDateTime>
#include <QList>
#include <QStringList>
#include <QVariant>
#include <optional>

namespace lavrix::contracts {

struct DependenciaRegraWorkflow {
    QString movimentacao;       // a movement code the folder must hold
    QString decisao;            // with that decision (empty: any)
};

// One lawyer role a rule may replace in the folder.
struct TrocaAdvogado {
    int idAdvogado = 0;         // Id_Advogado* (0: none)
    bool usaGrupo = false;      // UsaGrupo*: by the group's roulette
    int grupo = 0;              // SecG_ID* (0: none)
};

struct RegraWorkflowContrato {
    int ident = 0;
    QString contrato;
    QString disparo;            // movimentacao_disparo
    QString descricaoDisparo;   // its description (Rirod_CodMov)
    QString resultante;         // movimentacao_resultante
    int prazo = 0;
    int prazoTipo = 0;
    bool pelaDataMovimento = false; // calc_prazo_data_mov
    QString referencia;         // movimentacao_referencia
    int considerarReferencia = 0;
    int avisarAntes = 0;
    bool prazoFatal = false;
    int prazoFatalDias = 0;
    int tratamento = 0;         // tratamento_dependencia
    QString observacao;
    bool dispararPrazo = false;
    // Recipients
    QString advogado;
    QString grupoAdv;
    QString setorDisparo;
    int grupoUsuario = 0;       // 0: none
    bool respPasta = false, criadorMov = false, socioPasta = false, correspPasta = false;
    bool emailDestino = false, emailResponsavel = false, emailCliente = false;
    // Owner
    int donoPrazo = 3;
    QString donoUsuario;
    int grupoDono = 0;
    bool usaRoleta = false;
    // Conditions (empty, or polo -1: any)
    QString unidade, tipoProjeto, decisao, local, setor, fase, conta;
    int polo = -1;
    int estrategico = 0;
    // Execution
    QString faseProjeto, statusPasta, statusProcesso;
    bool alteraAdvogado = false;
    TrocaAdvogado responsavel, socio, correspondente;
    QList<DependenciaRegraWorkflow> dependencias;
};

// The folder as the rules look at it.
struct PastaWorkflow {
    QString codigo;
    QVariant idPasta;
    QString cliente, advogado, socio, correspondente;
    QString unidade, setor, tipoProjeto, fase, tribunal, conta;
    int polo = -1;
    bool estrategica = false;
};

struct MovimentoWorkflow {
    QString pasta;
    QString codMov;
    QDateTime data;
    QString decisao;            // Descisao
    QString advogado;
    QString descricao;
};

// The folder roles a rule may change.
enum class PapelPasta { Responsavel, Socio, Correspondente };
enum class ExecucaoPasta { Fase, Status, StatusProcesso };

namespace dados {

// The rules the movement code triggers: the contract's (none when the
// contract is empty) and the general ones, by descending dependency
// treatment, then key.
QList<int> regrasDisparadas(db::Database& db, const QString& contrato, const QString& codMov);
std::optional<RegraWorkflowContrato> regraWorkflow(db::Database& db, int ident);
std::optional<MovimentoWorkflow> movimentoWorkflow(db::Database& db, int ident);
std::optional<PastaWorkflow> pastaWorkflow(db::Database& db, const QString& codigo);
// The folder has a movement of that code (and decision, when given) other
// than the one excepted.
bool pastaTemMovimentacao(db::Database& db, const QString& pasta, const QString& codMov, const QString& decisao = {},
                          int exceto = 0);
// Appends a line to the movement's explanation.
void anotaMovimento(db::Database& db, int ident, const QString& nota);
// The earliest open deadline of the folder with that code after the moment
// (invalid when none).
QDateTime prazoReferencia(db::Database& db, const QString& pasta, const QString& codMov, const QDateTime& depois);
QString advogadoPorId(db::Database& db, int idAdvogado);
// The active lawyers of a lawyer group / of a cost sector, by code.
QStringList advogadosAtivosGrupo(db::Database& db, const QString& grupo);
QStringList advogadosAtivosSetor(db::Database& db, const QString& setor);
void insereCopiaPrazo(db::Database& db, int identAgenda, const QString& advogado);
void trocaAdvogadoPasta(db::Database& db, const QString& pasta, PapelPasta papel, const QString& advogado);
void executaNaPasta(db::Database& db, const QString& pasta, ExecucaoPasta coluna, const QString& valor);
QString emailAdvogado(db::Database& db, const QString& advogado);
QString emailCliente(db::Database& db, const QString& cliente);
QString descricaoCodMov(db::Database& db, const QString& codigo);
// The configuration of the active "alertaWorkFlow" sending (null when off).
QVariant configuracaoAlertaWorkflow(db::Database& db);

struct EmailWorkflow {
    QString destinatario, assunto, mensagem, usuario, identificacao;
    QDateTime agora;
    QVariant configuracao;
};
void enfileiraEmail(db::Database& db, const EmailWorkflow& e);

} // namespace dados
} // namespace lavrix::contracts
