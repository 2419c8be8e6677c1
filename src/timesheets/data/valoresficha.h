#pragma once
// The reads the valuation and the checks of a time-sheet save make: the
// settings row's switches, the lawyer's hour for a client, the client's
// franchise, the minutes the client already used in a month, the folder's
// rules and its co-litigants.
#include "platform/db/database.h"
#include "platform/money/currency.h"

#include <QDate>
#include <QString>
#include <optional>

namespace lavrix::timesheets {

struct ConfiguracaoValorFicha {
    bool forcaContrato = false; // Forca_cumprimento_Contr
    double naoUtil = 0;         // Naoutil: percent added on non-working days
    int diaTravaFt = 0;         // dia_trava_ft
    int tempoMinFt = 0;         // TempoMinFT
    bool permiteSemPasta = false; // Permite_FT_NOID
    bool contaPorSetor = false;   // PRCONTA_SETOR
    bool obrigaUnidade = false;   // obriga_unidade
};
ConfiguracaoValorFicha LeConfiguracaoValorFicha(db::Database& db);

// HoraTrab of Rirod_Horas for (lawyer, client), else the lawyer's Hora, else 0.
Currency GetValorHora(db::Database& db, const QString& advogado, const QString& cliente);
// The service type's price; 0 without a type.
Currency GetValorTarefa(db::Database& db, const QString& tipo);

struct FranquiaCliente {
    int horas = 0;          // the client's Carencia (hours a month)
    int tipo = 0;           // TipoCarencia: 0 franchise, 1 maximum
    bool advogadoConta = false; // the lawyer's Carencia is 1
};
FranquiaCliente LeFranquiaCliente(db::Database& db, const QString& cliente, const QString& advogado);

// The billable minutes of the client's entries in status 0 in the month of
// `data`, leaving out the entry `numeroExcluido` (its own stored row); with
// `ponderaNaoUtil` each entry on a non-working day counts 1 + naoUtil/100
// times; truncated to whole minutes.
int MinutosUsadosNoMes(db::Database& db, const QString& cliente, const QDate& data, int numeroExcluido,
                       bool ponderaNaoUtil, double naoUtil);

struct RegrasPasta {
    QString cliente;
    bool litis = false;
    int geraFt = 0;
    QString contrato;
};
// What the client requires of an entry: an identifier account (PConta 1)
// and a requester (SolicitanteFT).
struct ExigenciasCliente {
    bool existe = false;
    bool conta = false;
    bool solicitante = false;
    QString status; // "Ativo", "Bloqueado", "Inativo" ...
};
ExigenciasCliente LeExigenciasCliente(db::Database& db, const QString& cliente);
// Whether the client has accounts for the sector (those of that sector or
// of none).
bool ClienteTemContasDoSetor(db::Database& db, const QString& cliente, const QString& setor);

struct MoedaContrato {
    bool existe = false;
    QString moeda;
    bool franquiaTeto = false; // FranquiaTetoFT
};
MoedaContrato LeMoedaContrato(db::Database& db, const QString& numero);

// Whether the cost sector is active; nullopt when it does not exist.
std::optional<bool> SetorAtivo(db::Database& db, const QString& setor);
// The requester of the client's account; nullopt when the account does not exist.
std::optional<QString> SolicitanteDaConta(db::Database& db, const QString& cliente, const QString& conta);
// The contract's kind (Tipo), trimmed; empty when none.
QString TipoContrato(db::Database& db, const QString& numero);

// The latest date among the client's invoiced entries (invalid: none).
QDate UltimaDataFaturada(db::Database& db, const QString& cliente);

std::optional<RegrasPasta> LeRegrasPasta(db::Database& db, const QString& pasta);
bool ClienteNoLitisconsorcio(db::Database& db, const QString& pasta, const QString& cliente);

} // namespace lavrix::timesheets
