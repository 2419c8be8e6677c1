#pragma once
// The folder search query: the criteria of the search page, the user's
// profile rules, client binding and record security turned into one
// condition on the folder record's query (alias P), every value bound.
//
// The general condition (MontaWherePastas) collects the criteria in their
// fixed order; the lawsuit, object and movement sub-conditions
// (MontaFiltroDistribuicao, MontaFiltroObjetos, MontaJoinMovimentacoes) are
// sub-selects on the folder code. The final condition is
//   [form kind] AND (criteria [OR last inserted]) AND movements
//   AND client-profile rule AND record security
// and in the linked-folders mode the criteria select the matches, the
// principals of matching dependents and the dependents of matching
// principals. Texts are compared case- and accent-insensitively through
// fold(); "contains" and "starts with" are LIKE patterns whose typed "%",
// "_" and "\" are taken literally.
#include "folders/search/criteriospesquisa.h"
#include "platform/db/dialect.h"
#include "platform/db/sqlcondition.h"

#include <QPair>
#include <QString>
#include <functional>
#include <optional>
#include <stdexcept>

namespace lavrix::folders {

// A typed date that does not exist: the search stops, nothing runs.
class DataPesquisaInvalida : public std::runtime_error {
public:
    explicit DataPesquisaInvalida(const QString& texto);
    const QString& texto() const { return m_texto; }

private:
    QString m_texto;
};

// What the builder reads besides the criteria: the logged user and the
// settings, parameters and installation of the firm. contextoDaSessao()
// fills it from the program's session and data module.
struct ContextoPesquisa {
    QString usuario;
    QString advogado;         // the user's lawyer code
    QString clienteVinculado; // the client the user is bound to
    bool visitante = false;   // access "V1": lawyer and client fixed to the lawyer code
    bool acessoConfidencial = false; // access "P6"
    QString setorFixo;        // the lawyer's sector when access is limited by sector
    QString unidadeFixa;      // the user's unit when units are restricted
    QString instalacao;
    int idForm = 0;

    // Settings row and parameters.
    bool usaNovaDistribuicao = false;
    bool varaSeparada = false;
    bool usaPastaConfidencial = false;
    bool registrosPastasNiveis = false;
    bool retiraCaracteresProcesso = false;
    bool pastaParecerTema = false;

    // Profile rules (values of the rules marked to restrict the folder
    // search; nullopt: no rule), the client-profile rule and the record
    // security condition on alias P. Empty functions: no rules.
    std::function<std::optional<QStringList>(const QString& chave)> regraPerfil;
    std::function<std::optional<QPair<QStringList, bool>>()> regraCliente; // codes, refused list
    std::function<db::SqlCondition()> seguranca;
};

ContextoPesquisa contextoDaSessao();

struct ConsultaPastas {
    db::SqlCondition condicao;
    // The expression of CodigoM (the result tree's parent key).
    QString codigoM = QStringLiteral("P.Codigo_Comp");
    // The general condition holds no criterion (" 1 = 1 ").
    bool geralVazio = true;
    // Nor does the movement condition: nothing restricts the search.
    bool semCondicao = true;
    // The movement dates did not convert: the movement criteria were left
    // out (the movement-code profile rule stays).
    bool datasMovimentoInvalidas = false;
    // A typed client code is outside the client-profile rule: nothing is found.
    bool clienteForaDaRegra = false;
};

class MontaPesquisaPastas {
public:
    MontaPesquisaPastas(const CriteriosPesquisa& criterios, ContextoPesquisa contexto, db::Dialect dialect);

    // Throws DataPesquisaInvalida for a date that does not exist.
    ConsultaPastas monta() const;

    db::SqlCondition MontaWherePastas() const;
    db::SqlCondition MontaFiltroDistribuicao() const;
    db::SqlCondition MontaFiltroObjetos() const;
    // The movement condition; invalidas is set when the movement dates did
    // not convert (the typed criteria are then left out).
    db::SqlCondition MontaJoinMovimentacoes(bool* invalidas = nullptr) const;

private:
    db::SqlCondition regra(const QString& coluna, const char* chave) const;
    db::SqlCondition legislacaoEPareceres() const;

    const CriteriosPesquisa& c;
    ContextoPesquisa m_ctx;
    db::Dialect m_dialect;
};

// Helpers shared with the search page.
// The codes of a comma list, apostrophes and surrounding blanks removed,
// empty entries skipped.
QStringList codigosDaLista(const QString& lista);
// A date typed dd/mm/yyyy; nullopt for an empty box; throws
// DataPesquisaInvalida when it does not exist.
std::optional<QDate> dataDigitada(const QString& texto);

} // namespace lavrix::folders
