#pragma once
// Compliance and confirmation of a deadline (CumprePrazo): the refusals in
// their order, the choice of the compliance or confirmation dialog, the new
// status and sub-status, and the write (deadline, history, correspondent
// history, the movement the compliance writes itself, its audit row, the
// document links and the audit rows) in one transaction. The read marks.
#include "agenda/rules/gravacaoprazo.h"
#include "platform/db/database.h"

#include <QDateTime>
#include <QString>
#include <functional>
#include <optional>

namespace lavrix::agenda {

enum class AcaoCumprimento { Nenhuma, Cumprir, CumprirInserirMov, Dispensar, EnviarRevisao };
enum class AcaoConfirmacao { Nenhuma, Confirmar, Devolver, ConfirmarInativar };

// What the compliance or the confirmation dialog shows: its caption and the
// texts and enabling of its three action buttons (cancel is always there).
struct DialogoCumprimento {
    QString titulo;
    QString confirmar, revisao, dispensar;
    bool confirmarHabilitado = true;
    bool revisaoHabilitado = true;
};

// The button pressed: 0 confirm, 1 dispense, 2 review, -1 cancel or closed;
// with the text typed in "Justificativa \ Comentário".
struct EscolhaCumprimento {
    int acao = -1;
    QString justificativa;
};

// The window's side of a compliance: the dialogs and the question on the
// movement the compliance writes (nullopt: No; else the free text).
struct InteracaoCumprimento {
    std::function<EscolhaCumprimento(const DialogoCumprimento&)> dialogo;
    std::function<std::optional<QString>(const QString& titulo, const QString& pergunta)> textoMovimentacao;
};

struct EntradaCumprimento {
    int ident = 0;
    QString codMov;        // the movement code the caller holds for the deadline
    bool silencioso = false; // the bulk run: no questions, messages left
    QDateTime data;        // the compliance date; invalid: now ("Agora")
};

struct OpcoesCumprimento {
    QString instalacao;
    UsuarioPrazo usuario;
    InteracaoCumprimento interacao;
};

struct ResultadoCumprimento {
    bool cumprido = false;          // written, with no confirmation step left pending
    bool gravado = false;           // the deadline was written
    int novoStatus = -1;            // Status as stored after the write
    bool inserirMovimentacao = false;
    bool pastaExiste = false;       // Pasta is a folder of Rirod_Pastas
    QString statusCliente;          // Status of P_Cliente in Rirod_CliFor
    QDateTime data;                 // the compliance date used
    int movimentacao = 0;           // Ident of the movement the compliance wrote
    QString mensagem;               // silent: the refusal left for the bulk run
    bool abandonaLote = false;      // silent: the whole bulk run stops
};

// Complies with or confirms one deadline. Messages and questions go to the
// prompt service (silent: only those that stop the bulk run).
ResultadoCumprimento CumprePrazo(db::Database& db, const EntradaCumprimento& entrada, const OpcoesCumprimento& opcoes);

// Whether the compliance dialog is showing (a second compliance does nothing).
bool DialogoCumprimentoAberto();

// RestricaoCumprimento of the movement code.
bool TemRestricaoCumprimento(db::Database& db, const QString& codMov);
// Justificativa_Dispensa_Prazo = 1 for the movement code.
bool ExigeJustificativa(db::Database& db, const QString& codMov);

// The date column of the search panel's "Usar data de fluxo de
// Providência" choice (0 "Data Criação" … 5 "Data Confirmação"); no
// choice gives data_criacao.
QString CampoDataBackOffice(int indice);

// The read marks ("Marcar como lido" / "Marcar como Nâo Lido"): the
// refusal (an error message) or nullopt when written with its audit row.
std::optional<QString> MarcaLeituraPrazo(db::Database& db, int ident, bool lido, const UsuarioPrazo& usuario,
                                         const QString& instalacao);

} // namespace lavrix::agenda
