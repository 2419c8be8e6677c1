#pragma once
// The approval steps of a payable/receivable (tab "Liberação"): how each
// step prepares the confirmation dialog, which status it moves a record
// from and to, the history line it appends, the directors' authorisation
// code and which of the tab's buttons the current record enables.
#include "platform/money/currency.h"

#include <QDateTime>
#include <QRandomGenerator>
#include <QString>
#include <optional>

namespace lavrix::payables {

enum class PassoLiberacao { Departamento, Diretoria, Rejeicao, Todas };

// How a step prepares TForm_Libera.
struct PreparoLiberacao {
    QString titulo;
    QString pergunta;
    QString rotulo;       // the reason's label
    bool motivoVisivel = false;
    bool subStatusVisivel = false;
    int alturaMotivo = 80; // the reason memo's height
};
PreparoLiberacao PreparaLiberacao(PassoLiberacao passo, bool subStatusCPR);

// The question "Liberar por faixa" asks first (the reject step asks none).
QString PerguntaFaixaLiberacao(PassoLiberacao passo);
inline constexpr const char* MensagemGradeAgrupada =
    "ATENÇÃO!\rDesfaça o agrupamento do Grid de consulta para realizar a liberação das faturas por faixa.";

// The status the step moves a record to, or nullopt when the record's
// status does not allow it (the record is left untouched).
std::optional<int> NovoStatusLiberacao(PassoLiberacao passo, int status, bool receber);

// Approve all needs the directors' level for a record in status 1 or whose
// value reaches a non-zero ValorMax; each record of a range is held to it
// as the single record's button is.
bool TodasPermitida(int status, const Currency& valor, const Currency& valorMax, bool diretoria);

// The history line of a step, after a carriage return; the reject line
// carries the reason and, when chosen, the sub-status's text.
QString LinhaHistoricoLiberacao(PassoLiberacao passo, bool faixa, const QDateTime& quando, const QString& usuario,
                                const QString& motivo = {}, const QString& subStatus = {});

// GeraNumeroAutorizacao: five decimal digits, each 0 to 8.
QString GeraNumeroAutorizacao(QRandomGenerator& gerador);
QString GeraNumeroAutorizacao();

// TForm_cpr.libera: the buttons of the tab by the record.
struct EntradaBotoesLiberacao {
    bool comRegistro = false;
    int status = 0;
    int statusEnvioPagFor = 0;
    Currency valor;
    Currency valorMax;
    bool acessoDiretoria = false; // "D7R7"/"D7M7"
    bool acessoFaixa = false;     // "D5R5"/"D5M5"
};
struct BotoesLiberacao {
    bool departamento = false, rejeitado = false, baixa = false, diretoria = false, todas = false, faixa = false,
         voltaDep = false, cambio = false, voltaLib = false, desbloqueioRemessa = false;
    bool operator==(const BotoesLiberacao&) const = default;
};
BotoesLiberacao EstadoBotoesLiberacao(const EntradaBotoesLiberacao& e);

} // namespace lavrix::payables
