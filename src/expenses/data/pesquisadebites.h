#pragma once
// The expense screen's search: one statement over Rirod_Debite with the
// names of its lookups, built from the search panel, the logged user's
// access, the profile's sector and unit lists, the client profile and the
// folders' record-level security, every typed value bound.
#include "expenses/data/registrodebites.h"
#include "platform/db/sqlcondition.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace lavrix::expenses {

// The logged user and the settings the search reads.
struct UsuarioPesquisaDebite {
    QString instalacao;
    QString login;
    QString advogado;
    bool todosStatus = false;        // "R5P5D5E5"
    bool statusRestrito = false;     // "P4" (Mervot)
    bool veConfidenciais = false;    // "P6E6"
    bool usaPastaConfidencial = false; // settings row
    // The profile's codes restricting expense searches; nullopt: no
    // restriction; an empty list permits nothing (the rules could not be read).
    std::optional<QStringList> setoresPerfil;
    std::optional<QStringList> unidadesPerfil;
    db::SqlCondition condicaoCliente; // the client profile rule on D.Cliente
    db::SqlCondition segurancaPastas; // record-level security on D.Pasta
    QDate hoje;                       // the server date (the document cut-off)
    bool layoutIntegracao = false;    // DebiteCabIntegracao: "Banco:" names the integration bank
};

// Exactly one payment date given: the search does not run.
bool DatasPagamentoIncompletas(const FiltroRegistroDebites& f);

struct ConsultaPesquisaDebites {
    QString sql;
    db::Params params;
};
ConsultaPesquisaDebites MontaPesquisaDebites(const FiltroRegistroDebites& f, const UsuarioPesquisaDebite& u);

// The codes of the login's profile rules (ids as "3,7") that restrict the
// expense search for one kind ("setor_custo", "unidade"), group codes left
// out; nullopt when none; an empty list when the rules cannot be read.
std::optional<QStringList> CodigosRestritosPerfil(db::Database& db, const QString& tabela, const QString& idsRegra);

} // namespace lavrix::expenses
