/*
 * Gives screens and queries one entry point to record-level security by forwarding each call to
 * the installed SegurancaRegistro, looked up anew each time. Without a service, conditions come
 * back empty, edit tests do not refuse and the refresh calls do nothing. Blank folder codes and
 * document ids are settled here, before the service is asked.
 */
#include "core/services/segurancaregistro.h"

#include "core/serviceregistry.h"

namespace lavrix::core {

bool PodeMovimentarPasta(const QString& pasta, bool mensagem)
{
    // This test comes before the lookup, so a blank code is refused even while no service is
    // installed.
    if (pasta.trimmed().isEmpty()) return false;
    SegurancaRegistro* s = service<SegurancaRegistro>();
    return !s || s->PodeMovimentarPasta(pasta, mensagem);
}

void LimpaRegistraSemEditar()
{
    if (SegurancaRegistro* s = service<SegurancaRegistro>()) s->LimpaRegistraSemEditar();
}

db::SqlCondition CondicaoVisibilidadePastas(const QString& alias)
{
    SegurancaRegistro* s = service<SegurancaRegistro>();
    // Unless overridden, the member builds this from its own RetornaSegurancaSQL: alias "P"
    // compares P.Codigo_Comp, an empty alias Rirod_Pastas.Codigo_Comp.
    return s ? s->CondicaoVisibilidadePastas(alias) : db::SqlCondition();
}

db::SqlCondition RetornaSegurancaSQL(const QString& tabela, const QString& campo, const QString& tipoCampo,
                                     const QString& usuario, const QString& coluna, bool podemExibir)
{
    SegurancaRegistro* s = service<SegurancaRegistro>();
    return s ? s->RetornaSegurancaSQL(tabela, campo, tipoCampo, usuario, coluna, podemExibir) : db::SqlCondition();
}

db::SqlCondition RetornaSegurancaSQLGED(const QString& usuario, const QString& alias)
{
    SegurancaRegistro* s = service<SegurancaRegistro>();
    return s ? s->RetornaSegurancaSQLGED(usuario, alias) : db::SqlCondition();
}

db::SqlCondition RetornaSegurancaSQLGEDOrigem(const QString& usuario, const QString& codigo, const QString& alias,
                                              int origem)
{
    SegurancaRegistro* s = service<SegurancaRegistro>();
    return s ? s->RetornaSegurancaSQLGEDOrigem(usuario, codigo, alias, origem) : db::SqlCondition();
}

// The answer has three values, so compare it with RespostaEdicao: SemRegra is 2 and, like
// EdicaoPermitida, counts as true in a plain test.
int PodeMovimentarGED(const QString& idDoc, const QString& dono, bool mensagem)
{
    if (idDoc.trimmed().isEmpty()) return SemRegra;
    SegurancaRegistro* s = service<SegurancaRegistro>();
    return s ? s->PodeMovimentarGED(idDoc, dono, mensagem) : int(SemRegra);
}

db::SqlCondition WhereTipoGEDAcesso(const QString& alias)
{
    SegurancaRegistro* s = service<SegurancaRegistro>();
    return s ? s->WhereTipoGEDAcesso(alias) : db::SqlCondition();
}

void IniciaListaTipoGED()
{
    if (SegurancaRegistro* s = service<SegurancaRegistro>()) s->IniciaListaTipoGED();
}

} // namespace lavrix::core
