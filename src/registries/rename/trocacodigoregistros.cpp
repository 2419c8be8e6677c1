/*
 * Ties each renaming procedure name to the code that carries it out. Most names share one generic
 * rename and differ just in table and key column; the client and the client's account have
 * functions of their own. The three functions for lawyer, sector and unit are not registered here:
 * they are called directly and repoint references without touching the registry row.
 */
#include "registries/rename/trocacodigoregistros.h"

#include "core/routines/trocacodigo.h"
#include "registries/rename/sp_rirod_troca_codigo_cliente.h"

namespace lavrix::registries {

namespace {

// The registries whose rename is the usual one: the registry row (with the
// table flag 1) and the columns Rirod_LinksRel lists for it. Their table and
// key column are those of the duplicate test of the code change; the names
// that have no duplicate test name theirs here.
constexpr const char* kProcedimentos[] = {
    "SP_Rirod_troca_Codigo_lanc",        "SP_Rirod_troca_Codigo_TFichat",      "SP_Rirod_Troca_Codigo_TipoDebite",
    "SP_Rirod_Troca_Codigo_GrupoFinanceiro", "SP_Rirod_troca_Codigo_Decisao",  "SP_Rirod_troca_Codigo_Objetos",
    "SP_Rirod_troca_Codigo_TipoP",       "SP_Rirod_troca_Codigo_FaseP",        "SP_Rirod_troca_Codigo_psucesso",
    "SP_Rirod_troca_Codigo_TipoD",       "SP_Rirod_Troca_Codigo_GrupoCLiente", "SP_Rirod_TrocaCodigoTipoDocumento",
    "SP_Rirod_troca_Codigo_Banco",       "SP_Rirod_Troca_GrupoAdvogados",      "SP_Rirod_troca_Codigo_Advogado",
    "SP_Rirod_troca_Codigo_Setor",
};

// Table and key column for a procedure that core::RegraTrocaCodigo is not asked about.
struct SemTesteDuplicidade {
    const char* procedimento;
    const char* tabela;
    const char* campo;
};

// The key is not always a code: contact types are identified by their Descricao, so there the old
// and new values are descriptions.
constexpr SemTesteDuplicidade kSemTeste[] = {
    {"SP_Rirod_Troca_TipoContato", "Rirod_Tipo_Contato", "Descricao"},
    {"SP_Rirod_Troca_Codigo_Instancia", "Rirod_Instancia", "Codigo"},
    {"SP_Rirod_Troca_Codigo_Varas", "rirod_varas", "Codigo"},
    {"SP_Rirod_troca_Codigo_Unidade", "Rirod_Unidade", "Codigo"},
};

// The service runs long after this function has returned, so the lambda holds its own copies of
// table and column.
void registra(const QString& procedimento, const QString& tabela, const QString& campo)
{
    core::RegistraServicoTroca(procedimento,
                               [tabela, campo](db::Database& db, const QString& antigo, const QString& novo, int flag) {
                                   core::RenomeiaCodigoRegistro(db, tabela, campo, antigo, novo, flag);
                               });
}

} // namespace

void SP_Rirod_Troca_Codigo_PRConta_Geral(db::Database& db, const QString& antigo, const QString& novo,
                                         const QString& cliente)
{
    // If either step throws, commit() is not reached and neither the account row nor its
    // references change.
    db::Transaction t(db);
    // An account code is unique only together with its client: renaming 10 to 20 for client A must
    // leave account 10 of client B alone. That is why the client is also passed to the reference
    // update below.
    db.exec(QStringLiteral("UPDATE Rirod_ProjetoConta SET Codigo = :n WHERE Codigo = :a AND Cliente = :c"),
            {{QStringLiteral("n"), novo}, {QStringLiteral("a"), antigo}, {QStringLiteral("c"), cliente}});
    core::RenomeiaReferencias(db, QStringLiteral("Rirod_ProjetoConta"), QStringLiteral("Codigo"), antigo, novo, cliente);
    t.commit();
}

// Opens no transaction itself. The caller's must already be open, or the references could be
// changed without the row they refer to; the same holds for the two functions below.
void Tr_Troca_Codigo_Advogado(db::Database& db, const QString& antigo, const QString& novo)
{
    core::RenomeiaReferencias(db, QStringLiteral("Rirod_Advogado"), QStringLiteral("Codigo"), antigo, novo);
}

void TG_TROCA_CODIGO_SETOR(db::Database& db, const QString& antigo, const QString& novo)
{
    core::RenomeiaReferencias(db, QStringLiteral("Rirod_Setor"), QStringLiteral("Codigo"), antigo, novo);
}

void TG_TROCA_CODIGO_UNIDADE(db::Database& db, const QString& antigo, const QString& novo)
{
    core::RenomeiaReferencias(db, QStringLiteral("Rirod_Unidade"), QStringLiteral("Codigo"), antigo, novo);
}

void registraServicosTroca()
{
    for (const char* p : kProcedimentos) {
        // The rule is looked up once, at registration, and its table and column are then fixed for
        // the service.
        const core::RegraTroca regra = core::RegraTrocaCodigo(QString::fromLatin1(p));
        registra(QString::fromLatin1(p), regra.tabela, regra.campo);
    }
    for (const SemTesteDuplicidade& r : kSemTeste)
        registra(QString::fromLatin1(r.procedimento), QString::fromLatin1(r.tabela), QString::fromLatin1(r.campo));
    // Registered directly, not through registra, because a client's row is copied and deleted
    // instead of being updated.
    core::RegistraServicoTroca(QStringLiteral("SP_Rirod_troca_Codigo_Cliente"), &SP_Rirod_troca_Codigo_Cliente);
    // The composite form also carries the client, which the plain service signature has no place
    // for.
    core::RegistraServicoTrocaComposto(QStringLiteral("SP_Rirod_Troca_Codigo_PRConta_Geral"),
                                       &SP_Rirod_Troca_Codigo_PRConta_Geral);
}

} // namespace lavrix::registries
