#pragma once
// The deadline table's services: every writer of Rirod_agenda_table goes
// through ServicoPrazos (insert, update, delete, each in one transaction),
// and the history, price, e-mail and working-time lookups the agenda uses.
#include "core/routines/datas.h"
#include "platform/db/database.h"
#include "platform/money/currency.h"

#include <QDateTime>
#include <QString>
#include <QVariantMap>

namespace lavrix::agenda {

// Inserts, changes and deletes entries of Rirod_agenda_table. Values are
// keyed by column name (any case); a name that is not a column of the
// table is refused (std::invalid_argument).
class ServicoPrazos {
public:
    explicit ServicoPrazos(db::Database db) : m_db(std::move(db)) {}

    // Inserts the entry and answers its Ident. id_pasta is taken from the
    // folder whose Codigo_Comp is Pasta when the caller gives none; with the
    // parameter CheckConfCumprimento on, Prazo_Interm becomes 1.
    int insere(const QVariantMap& valores);
    // Changes the entry's columns; prazo_remarcado becomes 1 when
    // Data_Prazo or prazo_fatal changed. False when the entry does not exist.
    bool altera(int ident, const QVariantMap& valores);
    // Deletes the entry with its copy rows; false when it did not exist.
    bool apaga(int ident);

    // The table's columns as the services accept them.
    static const QStringList& colunas();

private:
    db::Database m_db;
};

// History line of an entry: line breaks of the text become blanks; nothing
// is written for an empty text. The user defaults to the session's login.
// A justification is appended to Obs ("-- em dd/mm/yyyy hh:mm:ss por
// <user> -> <justification>") when IncluiJustificativaEmObsPrazo is on.
void SP_Atualizar_Observacao_prazo(db::Database& db, int movimento, int ident, const QString& texto, int flag,
                                   const QString& usuario = {}, const QString& statusDesc = {},
                                   const QString& subStatusDesc = {}, const QString& justificativa = {});

// Delegation of an entry: the history line (as above) and Advogado,
// prazo_lido, Data_delegacao = now, SubStatus = 30, and Advogado_or when a
// new owner is given; one transaction.
void sp_atualizar_obs_delegacao_prazo(db::Database& db, int ident, const QString& texto, const QString& advogado,
                                      bool lido, const QString& novoDono, const QString& usuario);

// 1 unless the status is 2, the parameter BloquearConfirmacaoPrazo is on and
// the latest compliance line of the entry's history was written by usuario.
int PermiteConfirmarPrazo(db::Database& db, const QString& usuario, int ident, int status);

// A correspondent's price and e-mail for a service: the row of that state
// and district, else of that state with no district, else the generic row.
// The e-mail falls back to the lawyer's own E_mail. Empty service: 0 / "".
Currency RetornaValorServico(db::Database& db, const QString& correspondente, const QString& tipoServico,
                             const QString& uf, const QString& comarca);
QString RetornaEmailServico(db::Database& db, const QString& correspondente, const QString& tipoServico,
                            const QString& uf, const QString& comarca);

// Hours a correspondent has to accept (4 when empty) and working days to
// comply (1 when empty) for a movement code.
int PrazoAceiteCorresp(db::Database& db, const QString& codMov);
int PrazoCumprimentoCorresp(db::Database& db, const QString& codMov);

// Working hours (08:00 to 18:00 of working days) and working days between
// two moments, as the back office counts them.
int DiffHorasUteis(const QDateTime& inicio, const QDateTime& fim, const core::Feriados& feriados);
int DiffDiasUteis(const QDateTime& inicio, const QDateTime& fim, const core::Feriados& feriados);


// The back office's delegation columns of a listed order: working hours
// since the delegation (SubStatus 30) and working days since the
// correspondent's answer (SubStatus 50 or 80), with "Atrasado" / "Em Tempo"
// against the movement code's limits; blanks outside back-office mode and
// for other rows.
struct SituacaoDelegacao {
    QString horasUltDeleg = QStringLiteral(" "), sitPrazoDeleg = QStringLiteral(" ");
    QString diasUltDeleg = QStringLiteral(" "), sitPrazoCumprir = QStringLiteral(" ");
};
struct OrdemDelegada {
    bool backOffice = false;
    int subStatus = 0;
    QDateTime dataDelegacao, dataCorrespondente;
    int prazoAceitar = 4, prazoCumprir = 1;
};
SituacaoDelegacao CalculaSituacaoDelegacao(bool modoBackOffice, const OrdemDelegada& ordem, const QDateTime& agora,
                                           const core::Feriados& feriados);

} // namespace lavrix::agenda
