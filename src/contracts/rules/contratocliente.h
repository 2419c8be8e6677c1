#pragma once
// The rules of client contract instruments: the forecast in working days,
// the captions of a row, a new instrument's defaults, who may act, what an
// action changes, the save (row, sectors and every deadline in one
// transaction) and the automatic deadlines of a status; and the checks of
// the status registry, one path for every way a status is saved.
#include "contracts/data/contratocliente.h"
#include "core/routines/calendario.h"
#include "platform/ui/prompt.h"

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <optional>

namespace lavrix::contracts {

// What the rules need of the installation and the logged user.
struct ContextoContratoCliente {
    QString usuario;          // user code
    QString advogadoUsuario;  // the user's lawyer code
    QString perfil;           // installation profile
    QString coordenadorPadrao;           // CoordenadorPadraoContratoCliente
    QStringList controladores;           // ControladoresContratoCliente
    bool vinculoSetorInstrumento = false;  // VinculoEntreSetoreInstrumento
    bool novosCampos = false;              // ControleContratoNovosCampos
    QString codMovAviso;                   // CodMovContratoClienteAviso
    bool ehControlador() const;
    bool perfilOrvane() const;
};

// The logged user's context: the installation's profile and settings and
// the named parameters of the data module.
ContextoContratoCliente contextoContratoCliente();

// The forecast shown while typing: the arrival date moved `prazo` working
// days, as a date (prazo <= 0 leaves the arrival date).
QDateTime previsaoNaTela(const core::Calendario& cal, const QDateTime& entrada, int prazo);
// The forecast the save and the instrument kind give: one working day more
// when the instrument was registered at 18:00 or later; manterHora keeps the
// arrival's time (the save), otherwise a date.
QDateTime previsaoComCadastro(const core::Calendario& cal, const QDateTime& entrada, int prazo,
                              const QDateTime& cadastro, bool manterHora);

QString situacaoContratoCliente(const std::optional<int>& posicao, const QDateTime& previsao, const QDate& hoje);
QString faseContratoCliente(const std::optional<int>& posicao);
QString meioDevolucaoContratoCliente(const std::optional<int>& meio);

// A new instrument: opening status, coordinator, history, dates.
InstrumentoCliente novoInstrumentoCliente(db::Database& db, const ContextoContratoCliente& ctx, const QDateTime& agora);
// The status a kind chosen with VinculoEntreSetoreInstrumento gives (0 when
// the kind has no opening status).
int statusDoTipo(db::Database& db, int instrumento);

// Whether the user may act on an instrument in a status with these people:
// everyone when none is "Acesso".
bool podeAgir(const QList<PessoaStatus>& pessoas, const QString& usuario);
// Whether the user may insert instruments (profile Orvane: only "Acesso"
// people of an opening status).
bool podeInserirInstrumento(db::Database& db, const ContextoContratoCliente& ctx);
// The actions a status offers (its Mostra), in its order.
QList<StatusContratoCliente> acoesDoStatus(const StatusContratoCliente& atual, const QList<StatusContratoCliente>& todos);

QString momentoHistorico(const QDateTime& agora);
// Appends a history line ("* " + texto) on a new line.
void acrescentaHistorico(InstrumentoCliente& r, const QString& linha);

// What the user chose for an action.
struct EscolhasAcao {
    QString advogado;              // Finaliza 1
    std::optional<int> meio;       // Finaliza 5
    QString obsAcao;               // with the additional information
};
// The instrument after the action: status, history, position, message,
// lawyer or return.
void aplicaAcao(InstrumentoCliente& r, const StatusContratoCliente& acao, const EscolhasAcao& escolhas,
                const ContextoContratoCliente& ctx, const QDateTime& agora);

// Saving an instrument: the history line of an edit or an amendment, the
// coordinator, the forecast, then the row, its sectors, the price-adjustment
// deadline and the status deadlines in one transaction.
struct GravacaoInstrumento {
    InstrumentoCliente registro;
    std::optional<InstrumentoCliente> lido;  // the row as read; empty for a new one
    bool aditivo = false;    // "Aditivo Contratual" mode
    bool acao = false;       // an action's save: no edit line, status deadlines
    std::optional<QStringList> setores;  // replaced when given
};

struct ResultadoGravacaoInstrumento {
    bool gravado = false;
    int ident = 0;
    QString mensagem;  // the refusal or failure
    InstrumentoCliente registro;  // as written
};

// The first required field left empty, as the user reads it ("O campo … é
// obrigatório. Favor verificar."), or empty.
QString campoObrigatorioContratoCliente(const InstrumentoCliente& r);
// The required fields, in the order they are checked; the first one empty.
enum class CampoObrigatorioContrato { Cliente, Chegada, Responsavel };
std::optional<CampoObrigatorioContrato> campoObrigatorioVazioContrato(const InstrumentoCliente& r);

ResultadoGravacaoInstrumento gravaInstrumento(db::Database& db, const ContextoContratoCliente& ctx,
                                              const core::Calendario& cal, GravacaoInstrumento g);

// The automatic deadlines of the status the instrument is in, inside the
// caller's transaction. Answers how many were made.
int geraPrazosStatus(db::Database& db, const InstrumentoCliente& r, const ContextoContratoCliente& ctx,
                     const QDateTime& agora);

// The status registry's checks, in order; empty when the status may be saved.
struct FalhaStatus {
    QString mensagem;
    ui::PromptKind tipo = ui::PromptKind::Warning;
};
std::optional<FalhaStatus> verificaStatus(db::Database& db, const StatusContratoCliente& st);
// Checks, then saves; answers the ID_F (0 when refused, with the failure).
int gravaStatusVerificado(db::Database& db, const StatusContratoCliente& st, std::optional<FalhaStatus>* falha);

} // namespace lavrix::contracts
